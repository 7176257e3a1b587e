// The controls of the game window with their design values, in creation
// order (which is also their stacking order within each parent).
#include "shell/scene_table.h"

#include "shell/game.h"
#include "shell/guide.h"
#include "shell/handlers.h"

namespace kz {

namespace {

// Colours are written 0xRRGGBB, red in the high byte, as kRed and kNavy show. The top byte stays
// zero in each of them, which keeps every real colour distinct from kInherit below.
constexpr std::uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kRed = 0xFF0000, kLime = 0x00FF00,
                        kYellow = 0xFFFF00, kAqua = 0x00FFFF, kSilver = 0xC0C0C0, kGrey = 0x808080,
                        kNavy = 0x000080, kMaroon = 0x800000, kPaleGreen = 0xC0DCC0;

// It has to be constexpr, because kWindow is a constexpr table and calls it in its rows. The
// arguments go straight into FontSpec in its member order, so a change of that order must be made
// here too.
constexpr FontSpec font(const char* face, int px, bool bold, std::uint32_t color) { return {face, px, bold, color}; }
// The font of each row that names none: btnDvere and Button2 get their 11 px black caption from
// here through Def's default. Changing it therefore restyles rows that never mention it.
constexpr FontSpec kSans = font("MS Sans Serif", 11, false, kBlack);

// A mark and not a colour: its top byte is set, which no 0xRRGGBB value has. buildScene swaps it
// for a real fill before calling setColor, so the mark itself doesn't get as far as a control.
constexpr std::uint32_t kInherit = 0xFFFFFFFFu;

// The handlers of the tables; they become the toolkit's Handler when bound.
using GameHandler = void (*)(Game&);

// Ours: the dark display of the live delay, the report's ground, its pale
// captions and its fonts.
constexpr std::uint32_t kDisplay = 0x161A22, kReport = 0x141C2C, kPale = 0xB8C0D0;
// Shared by the nine labRekord labels, so that the results beside the shift buttons keep one look.
// Those labels take their size from caption and font, so a larger size here makes each of them
// wider and taller; their rows stand 32 px apart.
constexpr FontSpec kRecordFont = font("Verdana", 12, true, kYellow);
// Ours: the faces of the buttons that lead on, and the note of a refusal.
constexpr std::uint32_t kGoFace = 0x2E8B3E, kAmberFace = 0xF2B632, kNoteYellow = 0xFFE680;
// kReportRow serves the four memos that together form the stop table. fillStopRows gives each memo
// one line per stop, so a stop reads straight across only while all four share the same font and
// the same top of 70. kReportHead is for their headings at 54, and kReportLine for the summary
// labels set 18 px apart, at 366, 384, 402 and 420.
constexpr FontSpec kReportHead = font("Tahoma", 11, true, kPale), kReportRow = font("Tahoma", 11, false, kWhite),
                   kReportLine = font("Tahoma", 12, false, kWhite);

// One row of kWindow, read once by buildScene. The rows use designated initialisers, which C++
// requires in the order of declaration: moving a field here breaks rows that name it, and a field
// a row leaves out takes the default written here. A new field with a default needs no change to
// the existing rows, but does nothing until buildScene passes it on.
struct Def {
  // The key for every lookup: a child's `parent` refers to it, and the binding at the end of
  // buildScene searches for it. It has to be unique and spelled exactly like the entry in
  // KZ_CONTROLS.
  const char* name;
  // Besides choosing what is created, Kind::Label changes two steps in buildScene: the default
  // fill comes from the parent, and the control sizes itself to its caption.
  Kind kind = Kind::Picture;
  // In pixels, measured from the parent's corner: labZpozdeni has top 3 inside panZpozdeni at 557,
  // so it stands at 560 in the window. Labels may leave width and height at 0, since their size
  // comes from the caption.
  int left = 0, top = 0, width = 0, height = 0;
  // The row named here must stand higher in the table, because the lookup sees only the controls
  // already made.
  const char* parent = nullptr;  // nullptr: the window
  // Empty and not null by default, because buildScene hands it to setCaption without a test,
  // unlike the picture and glyph names. The five switch buttons of the pause panel, btnPomoc to
  // btnDuch, leave it empty: their text names a state that the table can't know.
  const char* caption = "";
  FontSpec font = kSans;
  std::uint32_t color = kInherit;  // fill; by default a label's is its parent's, others silver
  bool transparent = false;
  // The control's own flag, apart from its parent's. The labels of panVykaz stay visible in a
  // hidden panel, so showShiftReport brings them all up with one show() of the panel.
  // btnVykazZaznam is hidden on its own as well and needs its own call.
  bool visible = true;
  // Button1 is the one row that starts disabled. The shift buttons start enabled here even though
  // they carry a glyph for the locked state.
  bool enabled = true;
  // Switched off for panels meant to lie flat, such as panZpozdeni and the tab panDalsi, which
  // touch: the tab ends at 540 + 17 = 557, just where the box begins.
  bool bevel = true;
  // A name for the asset store, not a path. Picture rows without one, such as MainAutobus and the
  // Krajina pieces, are created with no picture at all and must be given one elsewhere.
  const char* builtin = nullptr;  // built-in picture
  // Looked up in the same store as `builtin`. No row sets both a glyph and a caption, so a button
  // shows either its drawn text or its typed one.
  const char* glyph = nullptr;    // bitmap button glyph
  // Image3 is the one row that sets them. Its bounds stay 457 x 105 while the drawing is held to
  // 276 x 103, so it ends no further than 224 + 276 = 500 across and 296 + 103 = 399 down the
  // campaign panel.
  int fitW = 0, fitH = 0;         // a picture shown shrunk into this box; 0: as it is
  // Not for buttons alone: the menu words Label2, Label4 and Label6 are labels that carry a click
  // handler.
  GameHandler click = nullptr;
  // Set only by those same three menu words.
  GameHandler move = nullptr;
  // Set by the nine shift buttons, each with its own instance of lockedShiftClick, so the shift
  // number is fixed at compile time and the handler needs no argument besides the game.
  GameHandler refused = nullptr;        // a click while disabled
  // Goes together with `refused`: the nine shift buttons set both. A new shift button needs the
  // two of them to look locked and to answer a click while it is.
  const char* lockedGlyph = nullptr;    // the glyph shown while disabled
};

// Fills the first six fields of a row and turns the bare name into its string, so PIC(Kolo1, 335,
// 438, 41, 41) gives .name = "Kolo1", .left = 335 and so on. Because of the declaration order,
// whatever a row adds after the macro must be a field that follows `height` in Def.
#define PIC(n, l, t, w, h) .name = #n, .kind = Kind::Picture, .left = l, .top = t, .width = w, .height = h
// The last two arguments are the design's size only. buildScene makes each label size itself,
// which is why many rows simply pass 0, 0.
#define LAB(n, l, t, w, h) .name = #n, .kind = Kind::Label, .left = l, .top = t, .width = w, .height = h
// Makes a BitBtn. Button1 and Button2 are of the plain Kind::Button, so their rows are written out
// in full, as are those of panels, memos and the other kinds without a macro.
#define BTN(n, l, t, w, h) .name = #n, .kind = Kind::BitBtn, .left = l, .top = t, .width = w, .height = h

// The place of a row matters twice. A later sibling lies over an earlier one: Dvere1 and Kolo1
// come after MainAutobus, and moved before it they would vanish behind the bus. A parent must also
// come before its children, or its name isn't found. Some positions depend on each other too:
// panDalsi and panProtiRekordu both end at 557, the top of panZpozdeni, and showLiveDelay later
// changes only their left edge and width, so a new height for the box must be carried into those
// rows by hand.
constexpr Def kWindow[] = {
    {PIC(Krajina5, 232, 56, 57, 265)},
    {PIC(Krajina3, 120, 56, 57, 265)},
    {PIC(Krajina1, 8, 56, 57, 265)},
    {PIC(Krajina6, 288, 56, 57, 265), .transparent = true},
    {PIC(Krajina4, 176, 56, 57, 265), .transparent = true},
    {PIC(Krajina2, 64, 56, 57, 265), .transparent = true},
    {PIC(imgVlak, 8, 272, 900, 60), .transparent = true, .builtin = "Vlak"},
    {PIC(imgPanelDolni, 0, 556, 809, 41)},
    {PIC(imgPanelHorni, 0, 0, 617, 57)},
    {PIC(Silnice2, 8, 256, 57, 300), .transparent = true},
    {PIC(Silnice1, 64, 256, 737, 300), .transparent = true},
    {PIC(Krizovatka, 552, 256, 217, 300), .transparent = true, .builtin = "Krizovatka"},
    // Ours: the junction's stop line in the bus's lane, where the front of
    // the bus driven begins the red-light window; it moves with the junction.
    {PIC(imgStopCara, 900, 452, 8, 38), .visible = false, .builtin = "StopCara"},
    {PIC(Chodec1, 72, 288, 25, 73), .transparent = true, .builtin = "Chodec"},
    {PIC(Chodec2, 184, 288, 25, 73), .transparent = true, .builtin = "Chodec"},
    {PIC(Chodec3, 288, 288, 25, 73), .transparent = true, .builtin = "Chodec"},
    {PIC(Chodec4, 392, 288, 33, 73), .transparent = true, .builtin = "Chodec4"},
    {PIC(Chodec5, 480, 288, 25, 73), .transparent = true, .builtin = "Chodec"},
    {PIC(Chodec6, 608, 288, 25, 73), .transparent = true, .builtin = "Chodec"},
    {PIC(Zastavka2, 288, 256, 289, 133), .transparent = true},
    {PIC(Chodec7, 760, 288, 25, 73), .transparent = true, .builtin = "Chodec"},
    {PIC(Semafor2, 736, 336, 25, 57), .transparent = true, .builtin = "Semafor"},
    {PIC(Semafor1, 504, 480, 17, 57), .transparent = true, .builtin = "Semafor"},
    {LAB(labVzdalenost, 168, 600, 20, 37), .caption = "0", .font = font("MS Sans Serif", 32, true, kRed), .transparent = true},
    {LAB(labAkcelerace, 384, 608, 12, 24), .caption = "0", .font = font("MS Sans Serif", 19, true, kYellow), .transparent = true},
    {PIC(Oznaceni1, 840, 407, 417, 33), .builtin = "Oznaceni"},
    {PIC(Oznaceni2, 840, 444, 417, 33), .builtin = "Oznaceni"},
    {LAB(labTachometr, 432, 550, 24, 50), .caption = "0", .font = font("Arial Black", 35, true, kLime), .transparent = true},
    {PIC(imgZnacka, 696, 480, 33, 65), .transparent = true, .builtin = "Znacka"},
    {PIC(imgAuto1, 440, 376, 105, 65), .transparent = true, .builtin = "Auto"},
    {PIC(imgAuto2, 480, 376, 129, 65), .transparent = true, .builtin = "Auto"},
    {PIC(imgAuto3, 584, 376, 121, 65), .transparent = true, .builtin = "Auto"},
    {PIC(imgAuto4, 528, 376, 129, 65), .transparent = true, .builtin = "Auto"},
    {PIC(imgAuto5, 648, 376, 121, 65), .transparent = true, .builtin = "Auto"},
    // Ours: the best run's bus, translucent, under our own.
    {PIC(imgDuch, 8, 360, 457, 110), .transparent = true, .visible = false},
    {PIC(MainAutobus, 8, 360, 457, 110), .transparent = true},
    {PIC(Dvere1, 382, 382, 92, 81), .transparent = true, .builtin = "Dvere"},
    {PIC(Kolo1, 335, 438, 41, 41), .transparent = true, .builtin = "Kolo"},
    {PIC(Dvere2, 215, 382, 92, 81), .transparent = true, .builtin = "Dvere"},
    {PIC(Kolo2, 111, 438, 41, 41), .transparent = true, .builtin = "Kolo"},
    {PIC(Dvere3, 47, 382, 92, 81), .transparent = true, .builtin = "Dvere"},
    {LAB(labCekajicich, 354, 557, 19, 38), .caption = "0", .font = font("Arial Black", 27, true, kLime), .transparent = true, .visible = false},
    // Ours: a stop's door zone, painted on the near kerb under the people.
    {PIC(imgZonaDveri, 900, 490, 499, 9), .visible = false, .builtin = "ZonaDveri"},
    {PIC(imgPeople, 336, 472, 281, 73), .transparent = true},
    {PIC(Zastavka1, 392, 416, 289, 133), .transparent = true},
    {LAB(labVystupujici, 274, 557, 19, 38), .caption = "0", .font = font("Arial Black", 27, true, kRed), .transparent = true, .visible = false},
    {LAB(labPasazeru, 80, 556, 19, 38), .caption = "0", .font = font("Arial Black", 27, true, kSilver), .transparent = true},
    {PIC(Chodec8, 40, 480, 25, 73), .transparent = true, .builtin = "Chodec"},
    {PIC(Chodec9, 136, 480, 25, 73), .transparent = true, .builtin = "Chodec"},
    {PIC(Chodec10, 192, 480, 25, 73), .transparent = true, .builtin = "Chodec"},
    {PIC(Chodec11, 256, 480, 25, 73), .transparent = true, .builtin = "Chodec"},
    {PIC(Chodec12, 304, 480, 25, 73), .transparent = true, .builtin = "Chodec"},
    {PIC(Chodec13, 736, 480, 25, 73), .transparent = true, .builtin = "Chodec"},
    {PIC(Chodec14, 768, 480, 25, 73), .transparent = true, .builtin = "Chodec"},
    {LAB(labNazev, 336, 520, 236, 32), .caption = "Názvy zastávek", .font = font("Verdana", 27, true, kYellow), .color = kNavy},
    {LAB(labHodiny, 456, 5, 40, 41), .caption = "02", .font = font("Arial Black", 29, true, kRed), .transparent = true},
    {LAB(labMinuty, 506, 5, 40, 41), .caption = "00", .font = font("Arial Black", 29, true, kRed), .transparent = true},
    {LAB(labSekundy, 556, 5, 40, 41), .caption = "00", .font = font("Arial Black", 29, true, kRed), .transparent = true},
    {LAB(labTecka, 496, 11, 9, 33), .caption = ".", .font = font("Arial Black", 24, true, kRed), .transparent = true},
    {LAB(labDvojtecka, 546, 11, 9, 33), .caption = ":", .font = font("Arial Black", 24, true, kRed), .transparent = true},
    {LAB(labLinka, 24, 5, 40, 41), .caption = "20", .font = font("Arial Black", 29, true, kRed), .transparent = true},
    {LAB(labInformace, 112, 5, 87, 41), .caption = "Zdiby", .font = font("Arial Black", 29, false, kRed), .transparent = true},
    {LAB(dzk, 652, 4, 35, 23), .caption = "Vůz", .font = font("Tahoma", 19, true, kGrey), .transparent = true},
    {LAB(labVuz, 636, 28, 76, 16), .caption = "Irisbus Citelis", .font = font("Tahoma", 13, false, kSilver), .transparent = true},
    {.name = "CGauge1", .kind = Kind::Gauge, .left = 120, .top = 564, .width = 113, .height = 25, .color = kGrey},
    {PIC(imgJizdniRad, 0, 0, 393, 489), .visible = false},
    {BTN(btnClose, 728, 4, 64, 22), .glyph = "GlyphKonec", .click = btnCloseClick},
    {BTN(btnMenu, 728, 28, 64, 22), .glyph = "GlyphMenu", .click = btnMenuClick},
    {BTN(BitBtn3, 672, 564, 64, 22), .glyph = "GlyphMapa", .click = BitBtn3Click},
    {BTN(BitBtn2, 592, 564, 64, 22), .glyph = "GlyphKurs", .click = BitBtn2Click},
    {BTN(btnDvere, 8, 608, 75, 25), .caption = "&Dvere", .click = btnDvereClick},
    {BTN(btnAlarm, 88, 608, 75, 25), .caption = "&Alarm", .click = btnAlarmClick},
    {BTN(btnPlyn, 648, 608, 75, 25), .caption = "&Plyn", .click = btnPlynClick},
    {BTN(btnBrzda, 728, 608, 75, 25), .caption = "&Brzda", .click = btnBrzdaClick},
    // Ours: the help lamps, the door lamp over its pocket at the lower strip's
    // left end and the junction ahead beside the clock. Under the main menu.
    {PIC(imgLampaDvere, 0, 556, 48, 41), .visible = false, .builtin = "LampaDvere"},
    {PIC(imgLampaSemafor, 618, 2, 18, 53), .visible = false, .builtin = "LampaSemaforA"},
    // Ours: the drive aids. The limit in force in the speedometer's pocket;
    // the post where the bus's front would stand with the brake held, over
    // the road; the hints and the reasons for a refused door press in the
    // sky, clear of the dashboard, below them the fast key's line while
    // passengers get off and on, and beside them the rate of the game clock
    // when it runs faster.
    {PIC(imgLimit, 496, 558, 36, 37), .visible = false, .builtin = "Limit80"},
    {PIC(imgStani, 900, 430, 17, 60), .transparent = true, .visible = false, .builtin = "StaniVZone"},
    {.name = "panRada", .kind = Kind::Panel, .left = 90, .top = 64, .width = 620, .height = 28, .font = font("Tahoma", 13, true, kYellow), .color = kDisplay, .visible = false},
    {.name = "panZrychleni", .kind = Kind::Panel, .left = 250, .top = 96, .width = 300, .height = 22, .font = font("Tahoma", 12, true, kWhite), .color = kDisplay, .visible = false},
    {.name = "panTempo", .kind = Kind::Panel, .left = 716, .top = 64, .width = 78, .height = 28, .font = font("Tahoma", 13, true, kPale), .color = kDisplay, .visible = false},
    // Ours: the live delay in the free corner of the lower dashboard, and the
    // shift report left of the evaluation panel. Made before the main menu,
    // which covers them as it covers the dashboard.
    {.name = "panZpozdeni", .kind = Kind::Panel, .left = 737, .top = 557, .width = 62, .height = 39, .color = kDisplay, .bevel = false},
    {LAB(labZpozdeni, 0, 3, 0, 0), .parent = "panZpozdeni", .caption = "–:––", .font = font("Verdana", 15, true, kPale), .transparent = true},
    {LAB(labPresnost, 0, 22, 0, 0), .parent = "panZpozdeni", .caption = "jízdní řád", .font = font("Verdana", 10, true, kPale), .transparent = true},
    // The next stop by the timetable, on a tab above the box.
    {.name = "panDalsi", .kind = Kind::Panel, .left = 737, .top = 540, .width = 62, .height = 17, .color = kDisplay, .bevel = false},
    {LAB(labDalsiPlan, 0, 2, 0, 0), .parent = "panDalsi", .font = font("Verdana", 10, true, kPale), .transparent = true},
    // Ours: the gap to the best run at the stop left last, on a tab of its own.
    {.name = "panProtiRekordu", .kind = Kind::Panel, .left = 637, .top = 540, .width = 100, .height = 17, .color = kDisplay, .visible = false, .bevel = false},
    {LAB(labProtiRekordu, 5, 2, 0, 0), .parent = "panProtiRekordu", .font = font("Verdana", 10, true, kPale), .transparent = true},
    {.name = "panVykaz", .kind = Kind::Panel, .left = 4, .top = 60, .width = 472, .height = 492, .color = kReport, .visible = false},
    {LAB(labVykaz, 10, 6, 0, 0), .parent = "panVykaz", .font = font("Verdana", 17, true, kWhite), .transparent = true},
    {LAB(labVykazPrijezd, 10, 32, 0, 0), .parent = "panVykaz", .font = font("Tahoma", 11, false, kWhite), .transparent = true},
    {LAB(labVykazHlavicka1, 10, 54, 0, 0), .parent = "panVykaz", .caption = "zastávka", .font = kReportHead, .transparent = true},
    {LAB(labVykazHlavicka2, 176, 54, 0, 0), .parent = "panVykaz", .caption = "plán", .font = kReportHead, .transparent = true},
    {LAB(labVykazHlavicka3, 226, 54, 0, 0), .parent = "panVykaz", .caption = "odjezd", .font = kReportHead, .transparent = true},
    {LAB(labVykazHlavicka4, 300, 54, 0, 0), .parent = "panVykaz", .caption = "odchylka", .font = kReportHead, .transparent = true},
    {.name = "memoVykazZastavky", .kind = Kind::Memo, .left = 8, .top = 70, .width = 166, .height = 290, .parent = "panVykaz", .font = kReportRow, .color = kReport},
    {.name = "memoVykazPlan", .kind = Kind::Memo, .left = 174, .top = 70, .width = 50, .height = 290, .parent = "panVykaz", .font = kReportRow, .color = kReport},
    {.name = "memoVykazOdjezd", .kind = Kind::Memo, .left = 224, .top = 70, .width = 74, .height = 290, .parent = "panVykaz", .font = kReportRow, .color = kReport},
    {.name = "memoVykazOdchylka", .kind = Kind::Memo, .left = 298, .top = 70, .width = 166, .height = 290, .parent = "panVykaz", .font = kReportRow, .color = kReport},
    {LAB(labVykazCestujici, 10, 366, 0, 0), .parent = "panVykaz", .font = kReportLine, .transparent = true},
    {LAB(labVykazVcas, 10, 384, 0, 0), .parent = "panVykaz", .font = kReportLine, .transparent = true},
    {LAB(labVykazRychlost, 10, 402, 0, 0), .parent = "panVykaz", .font = kReportLine, .transparent = true},
    {LAB(labVykazBrzdeni, 10, 420, 0, 0), .parent = "panVykaz", .font = kReportLine, .transparent = true},
    {LAB(labVykazSkore, 10, 444, 0, 0), .parent = "panVykaz", .font = font("Verdana", 20, true, kYellow), .transparent = true},
    {LAB(labVykazHvezdy, 240, 440, 0, 0), .parent = "panVykaz", .font = font("Verdana", 24, false, kYellow), .transparent = true},
    {LAB(labVykazRekord, 10, 470, 0, 0), .parent = "panVykaz", .font = font("Verdana", 13, true, kWhite), .transparent = true},
    // Ours: the way on from the report, the same as the evaluation's button,
    // and the same shift once more.
    {BTN(btnVykazDalsi, 262, 362, 202, 36), .parent = "panVykaz", .caption = "Pokračovat ▶ další směna", .font = font("Tahoma", 13, true, kWhite), .color = kGoFace, .click = btnVykazDalsiClick},
    {BTN(btnVykazZnovu, 330, 404, 134, 26), .parent = "panVykaz", .caption = "Znovu tuto směnu", .font = font("Tahoma", 12, true, kBlack), .click = btnVykazZnovuClick},
    // Ours: the drive just driven, watched again (shown when it was kept).
    {BTN(btnVykazZaznam, 330, 6, 134, 26), .parent = "panVykaz", .caption = "▶ Záznam jízdy", .font = font("Tahoma", 12, true, kBlack), .visible = false, .click = btnVykazZaznamClick},
    {.name = "MainMenu", .kind = Kind::Panel, .left = 120, .top = 656, .width = 849, .height = 705, .caption = "MainMenu", .color = kMaroon},
    {.name = "imgMainMenu", .kind = Kind::Picture, .left = 440, .top = 320, .width = 800, .height = 605, .parent = "MainMenu"},
    {LAB(Label2, 48, 480, 76, 38), .parent = "MainMenu", .caption = "Play", .font = font("Verdana", 32, true, kBlack), .color = kSilver, .click = Label2Click, .move = Label2MouseMove},
    {LAB(Label4, 48, 576, 69, 38), .parent = "MainMenu", .caption = "Exit", .font = font("Verdana", 32, true, kBlack), .color = kSilver, .click = Label4Click, .move = Label4MouseMove},
    {LAB(Label6, 48, 528, 127, 38), .parent = "MainMenu", .caption = "Credits", .font = font("Verdana", 32, true, kBlack), .color = kSilver, .click = Label6Click, .move = Label6MouseMove},
    {.name = "Kampan", .kind = Kind::Panel, .left = 180, .top = 208, .width = 541, .height = 521, .parent = "MainMenu", .caption = "Kampan", .color = kGrey, .visible = false},
    {.name = "imgKampan", .kind = Kind::Picture, .left = 0, .top = 0, .width = 505, .height = 401, .parent = "Kampan", .builtin = "Kampan"},
    {LAB(Label5, 16, 8, 131, 39), .parent = "Kampan", .caption = "Kampaň", .font = font("Tahoma", 32, true, kBlack), .transparent = true},
    {LAB(Label8, 18, 10, 131, 39), .parent = "Kampan", .caption = "Kampaň", .font = font("Tahoma", 32, true, kYellow), .transparent = true},
    // Mended: the campaign panel shows only the left 276 x 103 of the livery
    // preview, so it is drawn shrunk into that part and the whole bus is seen;
    // the picture itself, which mission set-up hands on to the bus, stays whole.
    {.name = "Image3", .kind = Kind::Picture, .left = 224, .top = 296, .width = 457, .height = 105, .parent = "Kampan", .transparent = true, .builtin = "Image3", .fitW = 276, .fitH = 103},
    {LAB(Label1, 318, 279, 108, 20), .parent = "Kampan", .caption = "Vyber vzhled", .font = font("MS Sans Serif", 16, true, kYellow), .color = kBlack},
    {BTN(btnMise7, 16, 248, 78, 22), .parent = "Kampan", .glyph = "GlyphLevel7", .click = btnMise7Click, .refused = lockedShiftClick<7>, .lockedGlyph = "GlyphLevel7Zamceno"},
    {BTN(btnMise6, 16, 216, 78, 22), .parent = "Kampan", .glyph = "GlyphLevel6", .click = btnMise6Click, .refused = lockedShiftClick<6>, .lockedGlyph = "GlyphLevel6Zamceno"},
    {BTN(btnMise1, 16, 56, 78, 22), .parent = "Kampan", .glyph = "GlyphLevel1", .click = btnMise1Click, .refused = lockedShiftClick<1>, .lockedGlyph = "GlyphLevel1Zamceno"},
    {BTN(btnMise4, 16, 152, 78, 22), .parent = "Kampan", .glyph = "GlyphLevel4", .click = btnMise4Click, .refused = lockedShiftClick<4>, .lockedGlyph = "GlyphLevel4Zamceno"},
    {BTN(btnMise2, 16, 88, 78, 22), .parent = "Kampan", .glyph = "GlyphLevel2", .click = btnMise2Click, .refused = lockedShiftClick<2>, .lockedGlyph = "GlyphLevel2Zamceno"},
    {BTN(btnMise3, 16, 120, 78, 22), .parent = "Kampan", .glyph = "GlyphLevel3", .click = btnMise3Click, .refused = lockedShiftClick<3>, .lockedGlyph = "GlyphLevel3Zamceno"},
    {BTN(btnMise5, 16, 184, 78, 22), .parent = "Kampan", .glyph = "GlyphLevel5", .click = btnMise5Click, .refused = lockedShiftClick<5>, .lockedGlyph = "GlyphLevel5Zamceno"},
    {BTN(btnMise8, 16, 280, 78, 22), .parent = "Kampan", .glyph = "GlyphLevel8", .click = btnMise8Click, .refused = lockedShiftClick<8>, .lockedGlyph = "GlyphLevel8Zamceno"},
    {.name = "Button1", .kind = Kind::Button, .left = 16, .top = 344, .width = 81, .height = 31, .parent = "Kampan", .caption = "OK", .font = font("MS Sans Serif", 13, true, kBlack), .enabled = false, .click = Button1Click},
    {BTN(btnMise9, 16, 312, 78, 22), .parent = "Kampan", .glyph = "GlyphLevel9", .click = btnMise9Click, .refused = lockedShiftClick<9>, .lockedGlyph = "GlyphLevel9Zamceno"},
    // Ours: the chosen shift's best drive, watched (shown when one is kept).
    {BTN(btnZaznamRekordu, 236, 234, 140, 24), .parent = "Kampan", .caption = "▶ Záznam rekordu", .font = font("Tahoma", 12, true, kBlack), .visible = false, .click = btnZaznamRekorduClick},
    {.name = "Memo1", .kind = Kind::Memo, .left = 104, .top = 56, .width = 113, .height = 321, .parent = "Kampan", .font = font("MS Sans Serif", 11, false, kYellow), .color = 0x1C2340},
    {BTN(BitBtn1, 432, 276, 57, 25), .parent = "Kampan", .caption = ">>>", .font = font("MS Sans Serif", 19, true, kBlack), .click = BitBtn1Click},
    {.name = "panPoznamka", .kind = Kind::Panel, .left = 32, .top = 216, .width = 753, .height = 41, .parent = "MainMenu", .caption = "Jedete příliš rychle nebo nerespektujete světelnou signalizaci !!!", .font = font("MS Sans Serif", 16, true, kYellow), .color = kMaroon, .visible = false},
    {.name = "Button2", .kind = Kind::Button, .left = 16, .top = 8, .width = 75, .height = 25, .parent = "panPoznamka", .caption = "OK", .click = Button2Click},
    {.name = "Vyhodnoceni", .kind = Kind::Panel, .left = 480, .top = 56, .width = 321, .height = 105, .caption = "Vyhodnoceni", .color = kBlack, .visible = false, .bevel = false},
    {LAB(Label9, 8, 4, 305, 37), .parent = "Vyhodnoceni", .caption = "Vyhodnocení směny", .font = font("MS Sans Serif", 32, true, kSilver), .transparent = true},
    {LAB(Label10, 8, 44, 155, 20), .parent = "Vyhodnoceni", .caption = "Plánovaný příjezd:", .font = font("MS Sans Serif", 16, true, kWhite), .transparent = true},
    {LAB(labHodinyPlan, 195, 38, 24, 27), .parent = "Vyhodnoceni", .caption = "08", .font = font("LiquidCrystal", 21, true, kRed), .transparent = true},
    {LAB(labMinutyPlan, 235, 38, 24, 27), .parent = "Vyhodnoceni", .caption = "00", .font = font("LiquidCrystal", 21, true, kRed), .transparent = true},
    {LAB(labSekundyPlan, 275, 38, 24, 27), .parent = "Vyhodnoceni", .caption = "00", .font = font("LiquidCrystal", 21, true, kRed), .transparent = true},
    {LAB(Label19, 225, 38, 5, 27), .parent = "Vyhodnoceni", .caption = ".", .font = font("LiquidCrystal", 21, true, kRed), .transparent = true},
    {LAB(Label20, 265, 38, 5, 27), .parent = "Vyhodnoceni", .caption = ":", .font = font("LiquidCrystal", 21, true, kRed), .transparent = true},
    // Ours: the face and the bold caption, so that the bar reads as the button it is.
    {BTN(BitBtn13, 8, 72, 299, 25), .parent = "Vyhodnoceni", .caption = "Byl odemknut nový LEVEL", .font = font("MS Sans Serif", 13, true, kBlack), .color = kAmberFace, .click = BitBtn13Click},
    {.name = "panMapa", .kind = Kind::Panel, .left = 592, .top = 656, .width = 609, .height = 513, .color = kPaleGreen, .visible = false},
    {.name = "imgMapa", .kind = Kind::Picture, .left = 147, .top = 89, .width = 505, .height = 401, .parent = "panMapa"},
    {.name = "Shape1", .kind = Kind::Shape, .left = 369, .top = 267, .width = 20, .height = 12, .parent = "panMapa", .color = kYellow},
    {.name = "memoSave", .kind = Kind::Memo, .left = 8, .top = 56, .width = 25, .height = 25, .color = kWhite, .visible = false},
    {.name = "editSave", .kind = Kind::Edit, .left = 40, .top = 56, .width = 25, .height = 21, .caption = "0", .color = kWhite, .visible = false},
    {.name = "panCredits", .kind = Kind::Panel, .left = -336, .top = 656, .width = 815, .height = 615, .color = kBlack, .visible = false},
    // The credits are one page on the axis of ZPĚT and the two headings (x 387):
    // the leading spaces of the lines of our own set each on it.
    {LAB(Label3, 320, 8, 162, 29), .parent = "panCredits", .caption = "Developed by", .font = font("MS Sans Serif", 23, true, kAqua)},
    {.name = "Image4", .kind = Kind::Picture, .left = 304, .top = 232, .width = 177, .height = 177, .parent = "panCredits", .builtin = "Image4"},
    {.name = "Image5", .kind = Kind::Picture, .left = 0, .top = 40, .width = 801, .height = 97, .parent = "panCredits", .builtin = "Image5"},
    {LAB(Label11, 320, 216, 148, 29), .parent = "panCredits", .caption = "Produced by", .font = font("MS Sans Serif", 23, true, kRed), .transparent = true},
    {LAB(Label12, 264, 152, 266, 20), .parent = "panCredits", .caption = "Hru pro vás připravil Tým Kurzovky", .font = font("MS Sans Serif", 16, true, kAqua)},
    {LAB(Label13, 312, 176, 179, 20), .parent = "panCredits", .caption = " kód, obrázky i zvuky", .font = font("MS Sans Serif", 16, true, kAqua)},
    {LAB(Label14, 328, 392, 123, 20), .parent = "panCredits", .caption = "Linka 20 vás veze", .font = font("MS Sans Serif", 16, true, kRed)},
    {LAB(Label15, 240, 416, 319, 20), .parent = "panCredits", .caption = "   Příměstská linka 20 ze Zdib do Klutovel", .font = font("MS Sans Serif", 16, true, kRed)},
    {LAB(Label16, 208, 464, 371, 20), .parent = "panCredits", .caption = "      Dvacet zastávek, devět směn, jeden řidič: vy!", .font = font("MS Sans Serif", 16, true, kRed)},
    {LAB(Label17, 240, 496, 270, 29), .parent = "panCredits", .caption = " Šťastnou cestu, pane řidiči!", .font = font("MS Sans Serif", 23, true, kRed)},
    {LAB(Label18, 192, 440, 412, 20), .parent = "panCredits", .caption = "       Nastupujte, vystupujte, dveře se zavírají, pozor!", .font = font("MS Sans Serif", 16, true, kRed)},
    {.name = "Image6", .kind = Kind::Picture, .left = 8, .top = 424, .width = 169, .height = 153, .parent = "panCredits", .builtin = "Image6"},
    {.name = "Image7", .kind = Kind::Picture, .left = 552, .top = 232, .width = 225, .height = 153, .parent = "panCredits", .builtin = "Image7"},
    {.name = "Image8", .kind = Kind::Picture, .left = 8, .top = 232, .width = 225, .height = 153, .parent = "panCredits", .builtin = "Image8"},
    {.name = "Image9", .kind = Kind::Picture, .left = 616, .top = 424, .width = 169, .height = 153, .parent = "panCredits", .builtin = "Image9"},
    {BTN(BitBtn4, 312, 544, 150, 30), .parent = "panCredits", .font = font("MS Sans Serif", 16, true, kBlack), .glyph = "GlyphZpet", .click = BitBtn4Click},
    // Ours: the line under the warning that says which rule ended the drive.
    {.name = "panPricina", .kind = Kind::Panel, .left = 32, .top = 257, .width = 753, .height = 26, .parent = "MainMenu", .font = font("MS Sans Serif", 13, true, kYellow), .color = kMaroon, .visible = false},
    // Ours: the way on. The line behind the menus while the evaluation waits,
    // the best result beside each shift's button (right-aligned to the left
    // of the campaign panel), why a locked shift is locked, the retry under
    // the warning, over a drive why the throttle is dead, and over everything
    // but the pause the volume just set.
    {.name = "panCekaMenu", .kind = Kind::Panel, .left = 24, .top = 646, .width = 800, .height = 30, .parent = "MainMenu", .caption = "Směna ještě není potvrzená: klikni vpravo nahoře na „Byl odemknut nový LEVEL“", .font = font("MS Sans Serif", 14, true, kYellow), .color = kReport, .visible = false},
    {LAB(labRekord1, 0, 299, 0, 0), .parent = "MainMenu", .font = kRecordFont, .color = kDisplay, .visible = false},
    {LAB(labRekord2, 0, 331, 0, 0), .parent = "MainMenu", .font = kRecordFont, .color = kDisplay, .visible = false},
    {LAB(labRekord3, 0, 363, 0, 0), .parent = "MainMenu", .font = kRecordFont, .color = kDisplay, .visible = false},
    {LAB(labRekord4, 0, 395, 0, 0), .parent = "MainMenu", .font = kRecordFont, .color = kDisplay, .visible = false},
    {LAB(labRekord5, 0, 427, 0, 0), .parent = "MainMenu", .font = kRecordFont, .color = kDisplay, .visible = false},
    {LAB(labRekord6, 0, 459, 0, 0), .parent = "MainMenu", .font = kRecordFont, .color = kDisplay, .visible = false},
    {LAB(labRekord7, 0, 491, 0, 0), .parent = "MainMenu", .font = kRecordFont, .color = kDisplay, .visible = false},
    {LAB(labRekord8, 0, 523, 0, 0), .parent = "MainMenu", .font = kRecordFont, .color = kDisplay, .visible = false},
    {LAB(labRekord9, 0, 555, 0, 0), .parent = "MainMenu", .font = kRecordFont, .color = kDisplay, .visible = false},
    {.name = "memoZamceno", .kind = Kind::Memo, .left = 104, .top = 52, .width = 113, .height = 50, .parent = "Kampan", .font = font("Verdana", 12, true, kBlack), .color = kNoteYellow, .visible = false},
    {BTN(btnZnovu, 629, 288, 156, 28), .parent = "MainMenu", .caption = "Znovu tuto směnu", .font = font("MS Sans Serif", 14, true, kBlack), .visible = false, .click = btnZnovuClick},
    {.name = "panPlynCeka", .kind = Kind::Panel, .left = 480, .top = 163, .width = 320, .height = 40, .color = kReport, .visible = false, .bevel = false},
    {LAB(labPlynCeka1, 8, 3, 0, 0), .parent = "panPlynCeka", .caption = "▲ Plyn nejede: směna ještě není potvrzená.", .font = font("Verdana", 12, true, kYellow), .transparent = true},
    {LAB(labPlynCeka2, 8, 21, 0, 0), .parent = "panPlynCeka", .caption = "Klikni nahoře na „Byl odemknut nový LEVEL“.", .font = font("Verdana", 12, false, kWhite), .transparent = true},
    {.name = "panHlasitost", .kind = Kind::Panel, .left = 310, .top = 500, .width = 180, .height = 36, .caption = "", .font = font("Verdana", 17, true, kWhite), .color = kReport, .visible = false},
    // Ours: the pause panel, over everything, in the evaluation panel's look.
    {.name = "panPauza", .kind = Kind::Panel, .left = 100, .top = 100, .width = 600, .height = 356, .color = kBlack, .visible = false},
    {LAB(labPauza, 16, 8, 100, 37), .parent = "panPauza", .caption = "Pauza", .font = font("MS Sans Serif", 32, true, kSilver), .transparent = true},
    {LAB(labPauza1, 24, 56, 300, 20), .parent = "panPauza", .caption = "P – plyn, každý stisk přidá", .font = font("MS Sans Serif", 16, true, kWhite), .transparent = true},
    {LAB(labPauza2, 24, 80, 300, 20), .parent = "panPauza", .caption = "B – brzda", .font = font("MS Sans Serif", 16, true, kWhite), .transparent = true},
    {LAB(labPauza3, 24, 104, 300, 20), .parent = "panPauza", .caption = "D – dveře na zastávce", .font = font("MS Sans Serif", 16, true, kWhite), .transparent = true},
    {LAB(labPauza4, 24, 128, 300, 20), .parent = "panPauza", .caption = "A – alarm dveří", .font = font("MS Sans Serif", 16, true, kWhite), .transparent = true},
    {LAB(labPauza5, 24, 152, 300, 20), .parent = "panPauza", .caption = "MAPA – mapa trasy", .font = font("MS Sans Serif", 16, true, kWhite), .transparent = true},
    {LAB(labPauza6, 24, 176, 300, 20), .parent = "panPauza", .caption = "KURS – jízdní řád", .font = font("MS Sans Serif", 16, true, kWhite), .transparent = true},
    {LAB(labPauza7, 24, 200, 300, 20), .parent = "panPauza", .caption = "F11 – celá obrazovka nebo okno", .font = font("MS Sans Serif", 16, true, kWhite), .transparent = true},
    {LAB(labPauza8, 24, 224, 300, 20), .parent = "panPauza", .caption = "Esc – pauza a zase dál", .font = font("MS Sans Serif", 16, true, kWhite), .transparent = true},
    {LAB(labPauza9, 24, 248, 312, 20), .parent = "panPauza", .caption = "F5–F10 – hlasitost motoru, hlášení a zvuků", .font = font("MS Sans Serif", 16, true, kWhite), .transparent = true},
    {BTN(btnPokracovat, 16, 308, 156, 30), .parent = "panPauza", .caption = "Pokračovat", .font = font("MS Sans Serif", 16, true, kBlack), .click = btnPokracovatClick},
    {BTN(btnHlavniMenu, 188, 308, 156, 30), .parent = "panPauza", .caption = "Hlavní menu", .font = font("MS Sans Serif", 16, true, kBlack), .click = btnHlavniMenuClick},
    // Ours: the switches of the drive aids, kept in the settings; each button
    // names its setting and its state.
    {LAB(labNastaveni, 348, 56, 236, 20), .parent = "panPauza", .caption = "Nastavení", .font = font("MS Sans Serif", 16, true, kSilver), .transparent = true},
    {BTN(btnPomoc, 348, 80, 236, 26), .parent = "panPauza", .font = font("MS Sans Serif", 13, true, kBlack), .click = btnPomocClick},
    {BTN(btnRady, 348, 112, 236, 26), .parent = "panPauza", .font = font("MS Sans Serif", 13, true, kBlack), .click = btnRadyClick},
    {BTN(btnModerni, 348, 144, 236, 26), .parent = "panPauza", .font = font("MS Sans Serif", 13, true, kBlack), .click = btnModerniClick},
    {BTN(btnZrychleni, 348, 176, 236, 26), .parent = "panPauza", .font = font("MS Sans Serif", 13, true, kBlack), .click = btnZrychleniClick},
    {LAB(labPauza10, 24, 272, 312, 20), .parent = "panPauza", .caption = "Z (drž) – na zastávce 4× rychleji", .font = font("MS Sans Serif", 16, true, kWhite), .transparent = true},
    {BTN(btnDuch, 348, 208, 236, 26), .parent = "panPauza", .font = font("MS Sans Serif", 13, true, kBlack), .click = btnDuchClick},
};

#undef PIC
#undef LAB
#undef BTN

// The welcome text Memo1 is created with; seen only when the first level text
// cannot be loaded.
const char* const kWelcome[] = {
    "Vítejte v Kurzovce! ", "Čeká vás linka 20 ", "ze Zdib až na ", "konečnou Klutovely. ", "", "Vyberte směnu ",
    "vlevo, podívejte se ", "na její popis ", "a vzhled autobusu ", "a stiskněte OK. ", "", "Plyn: klávesa P ",
    "Brzda: klávesa B ", "Dveře: klávesa D ", "Alarm: klávesa A ", "", "Dodržujte rychlost ", "a světelnou ",
    "signalizaci. ", "", "Mapa: tlačítko MAPA ", "Jízdní řád: KURS ", "", "Šťastnou cestu! ",
};

// One timer of the game. The rows below are positional, without field names, so two fields can't
// change places here without changing every row.
struct TimerDef {
  // Must match the name in KZ_TIMERS, since the binding at the end of buildScene finds the timer
  // by this text.
  const char* name;
  // Counted on the scheduler's clock, which the road sound also reads in milliseconds:
  // tZpomalovani with 500 comes round twice a second, tNastup with 900 a little more than once.
  int interval;
  // Whether the timer runs from the start. Four do: tKontrola1, tKrajina, tZpomalovani and
  // tVystraha. tJedem must not, because followRoad takes its enabled state to mean that the bus is
  // moving and lets the engine sound follow the throttle on that basis.
  bool enabled;
  // Handed to the scheduler without a test, so every row has to name one.
  GameHandler handler;
};
// Adding a timer takes a row here and an entry in KZ_TIMERS. With the row alone the timer exists
// and can run, but g.t has no member through which other code could switch it.
constexpr TimerDef kTimerDefs[] = {
    {"tJedem", 100, false, tJedemTimer},       {"tKontrola1", 1, true, tKontrola1Timer},
    {"tKrajina", 1, true, tKrajinaTimer},      {"tDvere", 150, false, tDvereTimer},
    {"tZpomalovani", 500, true, tZpomalovaniTimer}, {"tAuta", 20, false, tAutaTimer},
    {"tNastup", 900, false, tNastupTimer},     {"tVystup", 600, false, tVystupTimer},
    {"tVystraha", 1000, true, tVystrahaTimer}, {"tVlak", 1, false, tVlakTimer},
};

}  // namespace

void buildScene(Game& g) {
  Scene& s = g.scene;
  Control& w = s.window();
  // The design size of the window. Some panels begin mostly outside it: MainMenu has its top at
  // 656, so only 702 - 656 = 46 of its 705 rows lie inside until its position is changed.
  w.setBounds(0, 0, 913, 702);
  w.setColor(0x0A246A);  // the title-bar colour the window is created in
  // Goes strictly in table order, finishing each control before the next is made. A child can
  // therefore rely on its parent being there with its final colour.
  for (const Def& d : kWindow) {
    // Only rows already handled can be found here. A null parent stands for the window itself, so
    // a top-level row skips the search.
    Control* parent = d.parent ? s.find(d.parent) : nullptr;
    // The setters below work on the control inside the scene through this reference; nothing has
    // to be stored back afterwards.
    Control& c = s.add(parent, d.name, d.kind);
    // For a label the position is what lasts; its width and height give way to the size of the
    // caption.
    c.setBounds(d.left, d.top, d.width, d.height);
    // Set ahead of the caption, so that a label which measures itself already has the face and
    // size it is to be measured in.
    c.setFont(d.font);
    std::uint32_t fill = d.color;
    // A label without a colour blends into its parent: Label3 isn't transparent and takes the
    // black of panCredits. This reads the parent's resolved colour, which is there because the
    // parent's row came first. A label directly on the window gets black, not the window's own
    // blue, and any other kind, such as btnDvere, gets silver.
    if (fill == kInherit) fill = d.kind == Kind::Label ? (parent ? parent->color() : kBlack) : kSilver;
    c.setColor(fill);
    c.setTransparent(d.transparent);
    c.setBevel(d.bevel);
    // Hiding a panel here doesn't touch its children, whose own flags are set from their own rows.
    c.setVisible(d.visible);
    c.setEnabled(d.enabled);
    // A label takes the size of its caption in its font from the start.
    c.setAutoSize(d.kind == Kind::Label);
    // Comes after the font and the auto-size switch, so the text arrives when both things that
    // decide a label's size are settled.
    c.setCaption(d.caption);
    // Called for every row, with 0, 0 for all but Image3, which leaves a picture at its own size.
    c.setFitBox(d.fitW, d.fitH);
    // The test keeps rows without a name from asking the store for a null one. Such a control
    // keeps no picture for now.
    if (d.builtin) c.setPicture(g.assets.builtin(d.builtin), "builtin");
    // A button without a glyph is left with its caption.
    if (d.glyph) c.setGlyph(g.assets.builtin(d.glyph));
    // Kept beside the normal glyph and not in place of it, so locking or unlocking a shift needs
    // only a change of the enabled flag, with no picture to swap.
    if (d.lockedGlyph) c.setDisabledGlyph(g.assets.builtin(d.lockedGlyph));
    // The three handlers are assigned without a test: a row that names none passes on the null
    // pointer, which leaves the event without a handler.
    c.onClick = d.click;
    c.onMouseMove = d.move;
    // Kept apart from onClick so that a disabled button can still answer, here with the reason why
    // the shift is locked, without any risk of starting it.
    c.onRefusedClick = d.refused;
  }
  // Centring and the sunken edge have no field in Def, since so few controls need them. They are
  // set here by name, which works only after the loop has made the control.
  Control& memo = *s.find("Memo1");
  memo.setCentred(true);
  memo.setSunken(true);
  // The braces hold a pair of iterators, from which a list of strings is built, one line for each
  // entry of kWelcome; an empty entry gives a blank line. This replaces nothing from the table,
  // whose row for Memo1 has no text.
  memo.setLines({std::begin(kWelcome), std::end(kWelcome)});
  // This note has the left edge and width of Memo1 and comes later in the table, so when shown it
  // covers the upper lines of the shift's description, from 52 to 102 in the panel. Centring it
  // makes the two match.
  s.find("memoZamceno")->setCentred(true);
  // The same starting value as the caption of editSave, the text saveGame writes. A 0 there can't
  // lower a stored level: levelToKeep compares it with the file, and if the file holds 4, then 0
  // >= 4 fails and 4 is written back.
  s.find("memoSave")->setLines({"0"});
  Control& gauge = *s.find("CGauge1");
  // Def has one colour per row, and for the gauge that is the grey ground from the table. The bar
  // drawn over it needs this second colour.
  gauge.setForeColor(kLime);
  // Four of these timers are added already running, tKontrola1 and tKrajina with an interval of 1,
  // while g.c and g.t are still unfilled. The scheduler must therefore not be advanced until this
  // function has returned.
  for (const TimerDef& t : kTimerDefs) s.scheduler().add(t.name, t.interval, t.enabled, t.handler);

// KZ_CONTROLS applies this to each name in its list, so labVuz becomes g.c.labVuz =
// s.find("labVuz"). Member and lookup text come from one word and can't drift apart, but the link
// to the table is only text: a control renamed there and not in the list still compiles and goes
// wrong at run time. The macro is undefined after use so that the timers can take the same name
// with g.t as the target.
#define KZ_BIND(n) g.c.n = s.find(#n);
  // Runs after the loop because it can find only controls that exist. Other code dereferences
  // these pointers without a test, as showLiveDelay does with labZpozdeni, so every name in the
  // list needs its row in kWindow.
  KZ_CONTROLS(KZ_BIND)
#undef KZ_BIND
#define KZ_BIND(n) g.t.n = s.scheduler().find(#n);
  KZ_TIMERS(KZ_BIND)
#undef KZ_BIND
}

}  // namespace kz
