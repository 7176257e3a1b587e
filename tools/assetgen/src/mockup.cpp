// Mock-ups of the game's screens for the contact sheet: the pictures laid at
// their window places in the game's stacking order, with stand-ins for the
// labels and buttons the game draws itself, so the art can be judged
// together.
#include <cmath>
#include <cstdio>
#include <string>

#include "buses.h"
#include "canvas.h"
#include "draw.h"
#include "fonts.h"
#include "land.h"
#include "palette.h"
#include "sheet.h"
#include "texts.h"

namespace ag {
namespace {

// One window of 800 x 600 pixels. Each call paints over the earlier ones, so the order of calls is
// the stacking order. Pictures that cannot be found are gathered and named in the title by done(),
// which ends the drawing.
class Screen {
 public:
  // The index is kept by reference and must outlive the screen. The black ground shows wherever no
  // picture is laid.
  Screen(const PictureIndex& pictures) : pics_(pictures), cv_(800, 600, false) {
    setColor(cv_.cr(), pal::kBlack);
    cairo_paint(cv_.cr());
  }
  cairo_t* cr() { return cv_.cr(); }

  // A picture control: its picture at x, y, cut to w x h (0: the picture's size).
  void picture(const std::string& key, double x, double y, double w = 0, double h = 0) {
    auto it = pics_.find(key);
    if (it == pics_.end()) {
      // A missing picture does not stop the mock-up. Its key is noted at each request, so a road
      // tile laid twice is listed twice.
      missing_ += key + " ";
      return;
    }
    const Picture& p = *it->second;
    cairo_surface_t* s = toSurface(p);
    cairo_t* cr = cv_.cr();
    cairo_save(cr);
    // The size cuts and never stretches: a picture smaller than w x h leaves the rest of its frame
    // as it was, and a larger one loses its right and bottom.
    rect(cr, x, y, w > 0 ? w : p.width, h > 0 ? h : p.height);
    cairo_clip(cr);
    cairo_set_source_surface(cr, s, x, y);
    cairo_paint(cr);
    cairo_restore(cr);
    // Cairo keeps its own reference while it needs the surface, so this gives up just the one held
    // here.
    cairo_surface_destroy(s);
  }

  // A label: its text with the top of the line box at y.
  void label(double x, double y, const std::string& s, Face f, double px, Rgb c, const Rgb* back = nullptr) {
    cairo_t* cr = cv_.cr();
    useFont(cr, f, px);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    if (back) {
      rect(cr, x, y, textWidth(cr, s), fe.height);
      setColor(cr, *back);
      cairo_fill(cr);
    }
    setColor(cr, c);
    text(cr, x, y + fe.ascent, s);
  }

  // A bitmap button with its glyph centred on a silver face.
  void button(double x, double y, double w, double h, const std::string& glyph) {
    cairo_t* cr = cv_.cr();
    rect(cr, x, y, w, h);
    setColor(cr, hex(0xC0C0C0));
    cairo_fill(cr);
    // The half-pixel offsets make one-pixel strokes fill whole pixels. White at the left and top
    // and dark at the right and bottom make the button look raised; the dark lines come second and
    // win at the shared corners.
    line(cr, x + 0.5, y + h, x + 0.5, y + 0.5);
    line(cr, x + 0.5, y + 0.5, x + w, y + 0.5);
    stroke(cr, pal::kWhite, 1);
    line(cr, x + w - 0.5, y, x + w - 0.5, y + h - 0.5);
    line(cr, x + w - 0.5, y + h - 0.5, x, y + h - 0.5);
    stroke(cr, hex(0x404040), 1);
    // The glyph is looked up here because its size is needed for centring. One that is not found
    // leaves a bare face and is not added to the missing list.
    auto it = pics_.find(glyph);
    if (it != pics_.end()) {
      const Picture& p = *it->second;
      // Rounded down to whole pixels so the bitmap stays sharp: a 17 wide glyph on a 64 wide
      // button moves in by 23, not 23.5.
      picture(glyph, std::floor(x + (w - p.width) / 2), std::floor(y + (h - p.height) / 2), 0, 0);
    }
  }

  // Call this last, as it finishes the canvas. The title is taken by value so that the missing
  // keys can be added to it.
  Mockup done(std::string title) {
    if (!missing_.empty()) title += "  (missing: " + missing_ + ")";
    return Mockup{std::move(title), cv_.finish()};
  }

 private:
  const PictureIndex& pics_;
  Canvas cv_;
  std::string missing_;
};

std::string data(const std::string& p) { return "data/" + p; }

void landscape(Screen& s, const kz::LineFile& line, double distance) {
  // The backdrop moves in steps of two pixels for every 5 units of distance: 8700 gives 3480, and
  // 8003 gives 3200, the same as 8000.
  const double scroll = 2 * std::floor(distance / 5);
  // The first pass lays the pieces whose map() is true and the second the others, so these stand
  // in front whatever their order in the list.
  for (int pass = 0; pass < 2; ++pass)
    for (const land::Placed& p : land::backdrop(line)) {
      double x = p.globalX - scroll;
      // Pieces wholly outside the window are skipped before the lookup, so they are not reported
      // as missing.
      if ((pass == 0) != p.map() || x > 800 || x + p.width < 0) continue;
      s.picture(data(p.path), x, 56, p.width, 265);
    }
}

// The clock is made of separate labels at fixed places. The caller chooses just the hour; minutes
// and seconds are always 04 and 37.
void upperDashboard(Screen& s, const std::string& line, const std::string& next, const std::string& bus,
                    const char* hh) {
  s.picture(data("Textures/PanelHorni.bmp"), 0, 0);
  const Rgb red = hex(0xFF0000);
  s.label(24, 5, line, Face::Black, 29, red);
  s.label(112, 5, next, Face::Black, 29, red);
  s.label(456, 5, hh, Face::Black, 29, red);
  s.label(496, 11, ".", Face::Black, 24, red);
  s.label(506, 5, "04", Face::Black, 29, red);
  s.label(546, 11, ":", Face::Black, 24, red);
  s.label(556, 5, "37", Face::Black, 29, red);
  s.label(652, 4, "Vůz", Face::SansBold, 15, hex(0x808080));
  s.label(636, 28, bus, Face::Sans, 10.5, hex(0xC0C0C0));
  s.button(728, 4, 64, 22, "builtin/GlyphKonec.bmp");
  s.button(728, 28, 64, 22, "builtin/GlyphMenu.bmp");
}

void lowerDashboard(Screen& s, int onBoard, int off, int waiting, int speed) {
  s.picture(data("Textures/PanelDolni.bmp"), 0, 556);
  s.label(432, 550, std::to_string(speed), Face::Black, 35, hex(0x00FF00));
  s.label(80, 556, std::to_string(onBoard), Face::Black, 27, hex(0xC0C0C0));
  s.label(274, 557, std::to_string(off), Face::Black, 27, hex(0xFF0000));
  s.label(354, 557, std::to_string(waiting), Face::Black, 27, hex(0x00FF00));
  cairo_t* cr = s.cr();
  rect(cr, 120.5, 564.5, 112, 24);
  setColor(cr, hex(0x808080));
  cairo_fill_preserve(cr);
  stroke(cr, pal::kBlack, 1);
  // The bar is full at 70 on board: 23 people fill about 36 of its 111 pixels. More than 70 would
  // run past the frame.
  rect(cr, 121, 565, 111.0 * onBoard / 70, 23);
  setColor(cr, hex(0x73C832));
  cairo_fill(cr);
  s.button(592, 564, 64, 22, "builtin/GlyphKurs.bmp");
  s.button(672, 564, 64, 22, "builtin/GlyphMapa.bmp");
}

// What one driving scene shows. makeMockups fills it by position, so a field added or moved here
// means changing the lists there. Places are window pixels, except distance, which is the way
// along the route.
struct Drive {
  double distance;
  std::string road;
  int model, livery;
  double stopX;  // -1000: no stop in view
  int stopStyle, people;
  const char* stopName;
  double junctionX;  // -1000: none
  // A letter that ends the traffic lights' file names: 'c' picks Semafor1c and Semafor2c.
  char aspect;
  double signX;
  const char* sign;
  double trainX;
  bool doorsOpen;
  const char* next;
  const char* line;
};

// Lays a scene from back to front: country, train, dashboards, road, far pavement, traffic, the
// bus, then the people and walkers on the near side. Moving a call changes what covers what.
void drive(Screen& s, const kz::LineFile& line, const Drive& d) {
  landscape(s, line, d.distance);
  if (d.trainX > -900) s.picture("builtin/Vlak.bmp", d.trainX, 272);
  // Open doors stand for a bus at a stop: speed 0, three getting off and the stop's people
  // waiting. With closed doors it drives at 38 and both counts are 0.
  lowerDashboard(s, 23, d.doorsOpen ? 3 : 0, d.doorsOpen ? d.people : 0, d.doorsOpen ? 0 : 38);
  upperDashboard(s, d.line, d.next, kBusModels[static_cast<std::size_t>(d.model)].name, "08");
  // The road repeats every 900 pixels, and two tiles cover the window at any distance: at 8700
  // they start at -600 and 300 and reach 1200. It moves one pixel per unit against the backdrop's
  // 0.4, which gives depth.
  const double roadX = -std::fmod(d.distance, 900.0);
  s.picture(data("Silnice/" + d.road + ".bmp"), roadX, 256, 900, 300);
  s.picture(data("Silnice/" + d.road + ".bmp"), roadX + 900, 256, 900, 300);
  if (d.junctionX > -999) s.picture(data("Silnice/Krizovatka.bmp"), d.junctionX, 256, 217, 300);
  const std::string walkL = "Chodci/ChodecVlevo", walkR = "Chodci/ChodecVpravo";
  s.picture(data(walkL + "1a.bmp"), 72, 288, 25, 73);
  s.picture(data(walkL + "2.bmp"), 184, 288, 25, 73);
  s.picture(data(walkR + "3a.bmp"), 300, 288, 25, 73);
  s.picture("builtin/Chodec4.bmp", 420, 288, 33, 73);
  s.picture(data(walkR + "4.bmp"), 520, 288, 25, 73);
  const std::string st = std::to_string(d.stopStyle);
  // The stop comes in two pictures. This one goes behind the bus, and its partner with the "a"
  // ending is laid after the bus, in front of it.
  if (d.stopX > -999) s.picture(data("Zastavka/Stanice" + st + ".bmp"), d.stopX, 256, 289, 133);
  s.picture(data(walkL + "2a.bmp"), 760, 288, 25, 73);
  if (d.junctionX > -999) {
    std::string a(1, d.aspect);
    // The far light stands at the junction's right edge and the near one, lower in the window,
    // just left of it. Both show the same aspect.
    s.picture(data("Silnice/Semafor2" + a + ".bmp"), d.junctionX + 216, 336, 25, 57);
    s.picture(data("Silnice/Semafor1" + a + ".bmp"), d.junctionX - 16, 480, 17, 57);
  }
  // Stops of style 2 get no road markings.
  if (d.stopX > -999 && d.stopStyle != 2) {
    s.picture("builtin/Oznaceni.bmp", d.stopX, 407, 417, 33);
    s.picture("builtin/Oznaceni.bmp", d.stopX - 80, 444, 417, 33);
  }
  if (d.signX > -999) s.picture(data(std::string("Silnice/Znacka") + d.sign + ".bmp"), d.signX, 480, 33, 65);
  s.picture(data("Doprava/Auto3.bmp"), 60, 375, 120, 65);
  s.picture(data("Doprava/AutobusMHD2.bmp"), 330, 320, 405, 120);
  s.picture(data("Doprava/AutoP.bmp"), 760, 375, 120, 65);
  const BusModel& m = kBusModels[static_cast<std::size_t>(d.model)];
  // The body's corner at 8, 360 is the origin for the doors and wheels below, whose places in the
  // model are measured from it.
  s.picture(data(m.liveryStem + std::to_string(d.livery) + ".bmp"), 8, 360, 457, 110);
  const bool karosa = m.doors == DoorFamily::Karosa;
  const std::string door =
      karosa ? data("Textures/Vozy/KarosaB732/KarosaB732Dvere") : data("Textures/Vozy/Renault/RenaultDvere");
  const std::string frame = door + (d.doorsOpen ? "Otevreno" : "1") + ".bmp";
  // The two door families have pictures of different widths, so the cut must follow the family.
  const double dw = karosa ? 92 : 57;
  s.picture(frame, 8 + m.doorX[0], 360 + m.doorY[0], dw, 81);
  // 20.5 is half of the 41 pixel wheel, so the model's wheelX and wheelY mark its centre.
  s.picture(data("Textures/Vozy/Kolo2.bmp"), 8 + m.wheelX[0] - 20.5, 360 + m.wheelY - 20.5, 41, 41);
  s.picture(frame, 8 + m.doorX[1], 360 + m.doorY[1], dw, 81);
  s.picture(data("Textures/Vozy/Kolo3.bmp"), 8 + m.wheelX[1] - 20.5, 360 + m.wheelY - 20.5, 41, 41);
  s.picture(frame, 8 + m.doorX[2], 360 + m.doorY[2], dw, 81);
  if (d.stopX > -999) {
    // The number of people is part of the file name, so a scene with 26 waiting needs a picture
    // People26.bmp.
    s.picture(data("Zastavka/People" + std::to_string(d.people) + ".bmp"), d.stopX, 472, 281, 73);
    s.picture(data("Zastavka/Stanice" + st + "a.bmp"), d.stopX, 416, 289, 133);
  }
  s.picture(data(walkR + "1a.bmp"), 40, 480, 25, 73);
  s.picture(data(walkL + "3a.bmp"), 192, 480, 25, 73);
  s.picture(data(walkR + "5.bmp"), 600, 480, 25, 73);
  s.picture(data(walkL + "5a.bmp"), 736, 480, 25, 73);
  if (d.stopX > -999) {
    Rgb navy = pal::kNavy;
    s.label(d.stopX, 520, d.stopName, Face::SansBold, 22, hex(0xFFFF00), &navy);
  }
}

// Makes a whole mock-up from one scene. The overload above draws on a screen it is given, so
// mapOverlay can lay more on top.
Mockup drive(const PictureIndex& pics, const kz::LineFile& line, const Drive& d, const std::string& title) {
  Screen s(pics);
  drive(s, line, d);
  return s.done(title);
}

// A panel with the raised one-pixel bevel of the toolkit.
void panel(Screen& s, double x, double y, double w, double h, Rgb c) {
  // The bevel shades are worked out from the panel's own colour, so it looks raised in any colour.
  cairo_t* cr = s.cr();
  rect(cr, x, y, w, h);
  setColor(cr, c);
  cairo_fill(cr);
  line(cr, x + 0.5, y + h, x + 0.5, y + 0.5);
  line(cr, x + 0.5, y + 0.5, x + w, y + 0.5);
  stroke(cr, lighter(c, 0.6), 1);
  line(cr, x + w - 0.5, y, x + w - 0.5, y + h - 0.5);
  line(cr, x + w - 0.5, y + h - 0.5, x, y + h - 0.5);
  stroke(cr, darker(c, 0.5), 1);
}

// The item whose index equals hover turns blue; a value outside 0..2 leaves all three black. The
// rows are 48 pixels apart, at 400, 448 and 496.
void menuItems(Screen& s, int hover) {
  const Rgb silver = hex(0xC0C0C0);
  const char* items[] = {"Play", "Credits", "Exit"};
  for (int k = 0; k < 3; ++k)
    s.label(24, 400 + 48 * k, items[k], Face::SansBold, 26, k == hover ? hex(0x0000FF) : pal::kBlack, &silver);
}

Mockup mainMenu(const PictureIndex& pics) {
  Screen s(pics);
  // The picture is 605 high and the window 600, so its last five rows fall off the bottom.
  s.picture(data("Textures/MainMenu.bmp"), 0, 0, 800, 605);
  menuItems(s, 0);
  return s.done("the main menu (Play under the mouse)");
}

Mockup campaign(const PictureIndex& pics, const kz::LineFile& line, int shift) {
  Screen s(pics);
  s.picture(data("Textures/MainMenu.bmp"), 0, 0, 800, 605);
  menuItems(s, 0);
  const double kx = 260, ky = 160;
  cairo_t* cr = s.cr();
  cairo_save(cr);
  rect(cr, kx, ky, 500, 399);
  // The panel cuts what it holds: the picture's 505 x 401 frame is larger than the panel, and the
  // bus starts at 224 and would run to 681, far past its 500 pixels.
  cairo_clip(cr);
  panel(s, kx, ky, 500, 399, hex(0x808080));
  char jpg[32];
  // shift counts from 1. It names the file here and picks entry shift - 1 of the line's list
  // below, so the two agree when shifts are numbered in list order.
  std::snprintf(jpg, sizeof jpg, "Textures/Mise/%03d.jpg", shift);
  s.picture(data(jpg), kx, ky, 505, 401);
  // Black first, then yellow two pixels right and down, so the black shows as an edge at the upper
  // left.
  s.label(kx + 16, ky + 8, "Kampaň", Face::SansBold, 26, pal::kBlack);
  s.label(kx + 18, ky + 10, "Kampaň", Face::SansBold, 26, pal::kYellow);
  const BusModel& m = kBusModels[static_cast<std::size_t>(line.shifts[static_cast<std::size_t>(shift - 1)].model)];
  s.picture(data(m.liveryStem + std::string("2.bmp")), kx + 224, ky + 296, 457, 105);
  const Rgb black = pal::kBlack;
  s.label(kx + 318, ky + 279, "Vyber vzhled", Face::ArialBold, 13, pal::kYellow, &black);
  s.button(kx + 432, ky + 276, 57, 25, "");
  s.label(kx + 446, ky + 278, ">>>", Face::ArialBold, 15, pal::kBlack);
  const int tops[9] = {56, 88, 120, 152, 184, 216, 248, 280, 312};
  for (int k = 0; k < 9; ++k)
    s.button(kx + 16, ky + tops[k], 78, 22, "builtin/GlyphLevel" + std::to_string(k + 1) + ".bmp");
  s.button(kx + 16, ky + 344, 81, 31, "");
  s.label(kx + 45, ky + 351, "OK", Face::ArialBold, 13, pal::kBlack);
  // The memo: yellow text centred, on the picture.
  rect(cr, kx + 104.5, ky + 56.5, 112, 320);
  stroke(cr, hex(0x404040), 1);
  useFont(cr, Face::Arial, 11);
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  // The first baseline lies one ascent below the memo's top. Rounding the line height up keeps the
  // rows at whole-pixel steps.
  double y = ky + 58 + fe.ascent;
  setColor(cr, pal::kYellow);
  for (const std::string& row : levelLines(line, line.shifts[static_cast<std::size_t>(shift - 1)])) {
    text(cr, kx + 104 + 56.5, y, row, Align::Centre);
    y += std::ceil(fe.height);
  }
  cairo_restore(cr);
  return s.done("the campaign screen, shift " + std::to_string(shift));
}

Mockup mapOverlay(const PictureIndex& pics, const kz::LineFile& line, const Drive& d, int markerLeft, int markerTop) {
  Screen s(pics);
  // The scene is drawn in full first, so whatever the timetable and map leave uncovered still
  // shows the drive.
  drive(s, line, d);
  s.picture(data("JizdniRady/20a.bmp"), 0, 0);
  panel(s, 0, 56, 505, 401, hex(0xC0DCC0));
  s.picture(data("Textures/Mapa.bmp"), 3, 57, 505, 401);
  cairo_t* cr = s.cr();
  // The marker's place is given from the corner of the map's panel, 56 down the window. Its centre
  // is 10, 6 further in: 169, 282 puts it at 179, 344.
  ellipse(cr, markerLeft + 10, 56 + markerTop + 6, 9.5, 5.5);
  setColor(cr, pal::kYellow);
  cairo_fill_preserve(cr);
  stroke(cr, pal::kBlack, 1);
  return s.done("the map over the timetable, the marker at Hypernova");
}

Mockup credits(const PictureIndex& pics) {
  Screen s(pics);
  // Places below are given in the panel and shifted by this offset, so the banner starts 5 pixels
  // left of the window.
  const double ox = -5, oy = -5;  // the panel's place in the window
  const Rgb aqua = hex(0x00FFFF), red = hex(0xFF0000);
  s.label(ox + 320, oy + 8, "Developed by", Face::ArialBold, 19, aqua);
  s.picture("builtin/Image5.jpg", ox + 0, oy + 40, 801, 97);
  s.label(ox + 264, oy + 152, "(the team's line)", Face::ArialBold, 13, aqua);
  s.picture("builtin/Image4.bmp", ox + 304, oy + 232, 177, 177);
  s.label(ox + 320, oy + 216, "Produced by", Face::ArialBold, 19, red);
  s.label(ox + 328, oy + 392, "(the project)", Face::ArialBold, 13, red);
  s.picture("builtin/Image6.jpg", ox + 8, oy + 424, 169, 153);
  s.picture("builtin/Image7.jpg", ox + 552, oy + 232, 225, 153);
  s.picture("builtin/Image8.jpg", ox + 8, oy + 232, 225, 153);
  // Image9 is 225 wide but its frame here is 169, so just its left part shows.
  s.picture("builtin/Image9.jpg", ox + 616, oy + 424, 169, 153);
  s.button(ox + 312, oy + 544, 150, 30, "builtin/GlyphZpet.bmp");
  return s.done("the credits (texts are the game's)");
}

// The whole backdrop as the route lays it, at half size, cut into strips.
std::vector<Mockup> backdrop(const PictureIndex& pics, const kz::LineFile& line) {
  const std::vector<land::Placed> pieces = land::backdrop(line);
  // The length is read from the last piece, so the list must not be empty and its last piece must
  // reach furthest right. A strip covers 3440 route pixels, 1720 at half size; a route of 8000
  // gives three strips.
  const double total = pieces.back().globalX + pieces.back().width, stripW = 3440;
  std::vector<Mockup> out;
  for (double x0 = 0; x0 < total; x0 += stripW) {
    // 133 is half of the backdrop's 265 pixels, rounded up so that no row is lost.
    Canvas cv(static_cast<int>(stripW / 2), 133, false);
    cairo_t* cr = cv.cr();
    cairo_scale(cr, 0.5, 0.5);
    for (int pass = 0; pass < 2; ++pass)
      for (const land::Placed& p : pieces) {
        // A piece that crosses a cut passes this test for both strips and is drawn in each, so the
        // strips join without a gap.
        if ((pass == 0) != p.map() || p.globalX > x0 + stripW || p.globalX + p.width < x0) continue;
        auto it = pics.find(data(p.path));
        // Here a missing piece is left out without a note, unlike in Screen::picture.
        if (it == pics.end()) continue;
        cairo_surface_t* surf = toSurface(*it->second);
        cairo_set_source_surface(cr, surf, p.globalX - x0, 0);
        cairo_paint(cr);
        cairo_surface_destroy(surf);
      }
    out.push_back({"line " + std::to_string(line.number) + ", the backdrop from " + std::to_string(static_cast<int>(x0)) +
                       " (half size)",
                   cv.finish()});
  }
  return out;
}

}  // namespace

// Builds the mock-ups in the order of the sheet: driving scenes, menu, campaign, map and credits
// for the first line, then the backdrops of all lines. The list must not be empty, and its first
// line needs at least nine shifts.
std::vector<Mockup> makeMockups(const PictureIndex& pics, const std::vector<LineArt>& lines) {
  const kz::LineFile& line20 = lines.front().file;
  std::vector<Mockup> out;
  // At Hradbařov (stop 3, a shelter) with the doors open.
  out.push_back(drive(pics, line20,
                      {8000 + 700, "Silnice1", 0, 0, 200, 1, 7, "Hradbařov", -1000, 'a', -1000, "50", -1000, true,
                       "SMĚR: Klutovely", "20X"},
                      "at the stop Hradbařov, doors open (Karosa B731, livery 0)"));
  // A junction in the town centre with the lights at red.
  out.push_back(drive(pics, line20,
                      {37600, "Silnice5", 4, 1, -1000, 3, 0, "", 430, 'c', 120, "50", -1000, false, "U divadla", "20"},
                      "a junction in the town centre at red (Citelis, livery 1)"));
  // The train behind the low wall near Zdiby.
  out.push_back(
      drive(pics, line20, {2600, "Silnice2", 2, 3, 560, 2, 3, "Šimice", -1000, 'a', 80, "100", -120, false, "Šimice", "20N"},
            "the train passes near Šimice (Renault, livery 3)"));
  // Kept in a variable because it is used twice: as a scene of its own and as the view beneath the
  // map.
  const Drive nabrezi{45800 + 650, "Silnice6",        3,    4, 250, 1, 26, "Nábřeží", -1000, 'a', -1000, "50", -1000,
                      true,        "SMĚR: Klutovely", "20o"};
  out.push_back(drive(pics, line20, nabrezi, "Nábřeží, doors open (Karosa B951, livery 4)"));
  out.push_back(mainMenu(pics));
  out.push_back(campaign(pics, line20, 1));
  out.push_back(campaign(pics, line20, 9));
  out.push_back(mapOverlay(pics, line20, nabrezi, 169, 282));
  out.push_back(credits(pics));
  for (const LineArt& line : lines)
    for (Mockup& m : backdrop(pics, line.file)) out.push_back(std::move(m));
  return out;
}

}  // namespace ag
