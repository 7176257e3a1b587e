/*
 * Draws the mock-ups and then the gallery's pictures onto one PNG of fixed width, each with two
 * lines of text beneath. A first pass measures the texts on a throwaway canvas and gives each item
 * a place in a row. Only then is the sheet's height known, so the real canvas is made after it and
 * filled by a second pass. Items borrow their pictures by pointer, so the mock-ups and the gallery
 * must stay in place until the drawing ends.
 */
#include "sheet.h"

#include <algorithm>
#include <stdexcept>

#include "canvas.h"
#include "draw.h"
#include "fonts.h"

namespace ag {
namespace {

constexpr int kSheetWidth = 2480, kMargin = 14, kLabel = 28;

struct Item {
  std::string title, detail;  // two lines under the picture
  const Picture* picture;
  double scale;
  int x = 0, y = 0;
};

void checker(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  rect(cr, x, y, w, h);
  cairo_clip(cr);
  setColor(cr, hex(0xD9DCE1));
  cairo_paint(cr);
  setColor(cr, hex(0xC3C7CE));
  // Odd rows start one tile in, which makes the squares alternate; the clip trims those that
  // overhang.
  for (int j = 0; j * 8 < h; ++j)
    for (int i = (j % 2); i * 8 < w; i += 2) rect(cr, x + i * 8, y + j * 8, 8, 8);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

void writeSheet(const std::string& file, const Gallery& gallery, const std::vector<LineArt>& lines) {
  PictureIndex index(gallery.begin(), gallery.end());
  std::vector<Mockup> mockups = makeMockups(index, lines);
  std::vector<Item> items;
  for (const Mockup& m : mockups) items.push_back({"mock-up", m.title, &m.picture, 1.0});
  for (const auto& [key, p] : gallery) {
    // Shrinks only what exceeds the 2452 usable pixels: a width of 4904 gets 0.5, a smaller
    // picture keeps 1.0.
    double scale = p->width > kSheetWidth - 2 * kMargin ? double(kSheetWidth - 2 * kMargin) / p->width : 1.0;
    // Without a slash, npos + 1 wraps to 0, so title and detail both carry the whole key.
    std::size_t slash = key.rfind('/');
    items.push_back({key.substr(slash + 1),
                     key.substr(0, slash) + "  " + std::to_string(p->width) + "x" + std::to_string(p->height) +
                         (p->seeThrough ? "  see-through" : ""),
                     p, scale});
  }
  // Flow the items into rows.
  Canvas measure(1, 1, false);
  int x = kMargin, y = kMargin + 30, rowH = 0;
  for (Item& it : items) {
    int w = static_cast<int>(it.picture->width * it.scale), h = static_cast<int>(it.picture->height * it.scale);
    useFont(measure.cr(), Face::SansBold, 10.5);
    double labelW = textWidth(measure.cr(), it.title);
    useFont(measure.cr(), Face::Sans, 9);
    // The detail widens a cell to 260 pixels at most, while the title counts in full.
    labelW = std::max(labelW, std::min(260.0, textWidth(measure.cr(), it.detail)));
    int cell = std::max(w, static_cast<int>(labelW) + 4);
    // A cell of 2452 still fits at the left margin, as 14 + 2452 is not above 2466.
    if (x + cell > kSheetWidth - kMargin) {
      x = kMargin;
      y += rowH + kLabel + kMargin;
      rowH = 0;
    }
    it.x = x;
    it.y = y;
    x += cell + kMargin;
    rowH = std::max(rowH, h);
  }
  // The loop adds a row's height only on wrapping, so the last row is added here.
  const int height = y + rowH + kLabel + kMargin;
  Canvas cv(kSheetWidth, height, false);
  cairo_t* cr = cv.cr();
  setColor(cr, hex(0x2B2F36));
  cairo_paint(cr);
  useFont(cr, Face::SansBold, 18);
  setColor(cr, hex(0xF2F2F2));
  text(cr, kMargin, kMargin + 16, "Kurzovka – every picture of the game");
  for (const Item& it : items) {
    const Picture& p = *it.picture;
    double w = p.width * it.scale, h = p.height * it.scale;
    if (p.seeThrough) checker(cr, it.x, it.y, w, h);
    cairo_surface_t* s = toSurface(p);
    cairo_save(cr);
    cairo_translate(cr, it.x, it.y);
    cairo_scale(cr, it.scale, it.scale);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(s);
    useFont(cr, Face::SansBold, 10.5);
    setColor(cr, hex(0xF2F2F2));
    text(cr, it.x, it.y + h + 12, it.title);
    useFont(cr, Face::Sans, 9);
    setColor(cr, hex(0xA8B0BA));
    cairo_save(cr);
    // Cuts a long detail before it runs into the next cell.
    rect(cr, it.x, it.y + h, std::max(w, 262.0), kLabel);
    cairo_clip(cr);
    text(cr, it.x, it.y + h + 24, it.detail);
    cairo_restore(cr);
  }
  cairo_surface_flush(cv.surface());
  if (cairo_surface_write_to_png(cv.surface(), file.c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write the contact sheet " + file);
}

}  // namespace ag
