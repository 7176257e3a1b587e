/*
 * Most setters drop a value that is already set, then pass the assignment to touch(), which tests
 * onScreen() before and after it and, if either test passes, bumps the version and marks the scene
 * dirty. That test walks up the parents for visibility and, through absLeft() and absTop(), for
 * position. A child's place on the window therefore depends on adopt() having linked it first.
 */
#include "toolkit/control.h"

#include <algorithm>
#include <cctype>

#include "toolkit/scene.h"

namespace kz {

bool ownsSurface(Kind k) {
  switch (k) {
    case Kind::Panel:
    case Kind::BitBtn:
    case Kind::Button:
    case Kind::Memo:
    case Kind::Edit:
      return true;
    default:
      return false;
  }
}

void Control::adopt(Control* child) {
  child->parent_ = this;
  children_.push_back(child);
}

bool Control::shown() const {
  for (const Control* c = this; c; c = c->parent_)
    if (!c->visible_) return false;
  return true;
}

bool Control::usable() const {
  for (const Control* c = this; c; c = c->parent_)
    if (!c->visible_ || !c->enabled_) return false;
  return true;
}

void Control::changed() {
  ++version_;
  scene_.markDirty();
}

bool Control::onScreen() const {
  if (!shown()) return false;
  // Widened to 64 bits because absLeft() may be INT_MAX, where adding a width would overflow.
  // Edges that merely touch don't count: left -20 with width 20 gives 0, so the control is off
  // screen.
  const std::int64_t x = absLeft(), y = absTop();
  const Control& w = scene_.window();
  return x < w.width() && y < w.height() && x + width_ > 0 && y + height_ > 0;
}

// Runs `change` and marks the frame dirty when the control was or is now on
// screen: controls parked out of sight may move freely without a redraw.
template <class F>
void Control::touch(F&& change) {
  // Sampled first, since a control that is hidden or moved out of sight must still cause a redraw
  // to erase it from its old place.
  bool before = onScreen();
  change();
  if (before || onScreen()) changed();
}

void Control::setLeft(int v) {
  if (v != left_) touch([&] { left_ = v; });
}
void Control::setTop(int v) {
  if (v != top_) touch([&] { top_ = v; });
}
void Control::setWidth(int v) {
  if (v != width_) touch([&] { width_ = v; });
}
void Control::setHeight(int v) {
  if (v != height_) touch([&] { height_ = v; });
}
void Control::setBounds(int l, int t, int w, int h) {
  touch([&] {
    left_ = l;
    top_ = t;
    width_ = w;
    height_ = h;
  });
}
void Control::setVisible(bool v) {
  if (v != visible_) touch([&] { visible_ = v; });
}
void Control::setEnabled(bool v) {
  if (v != enabled_) touch([&] { enabled_ = v; });
}

void Control::setCaption(std::string_view text) {
  if (text == caption_) return;
  touch([&] {
    caption_.assign(text);
    // Fitted inside touch() so that its second onScreen() test sees the new size.
    if (autoSize_) fitCaption();
  });
}

void Control::fitCaption() {
  if (TextMetrics* m = scene_.metrics()) {
    int w = 0, h = 0;
    m->measure(font_, caption_, w, h);
    width_ = w;
    height_ = h;
  }
}

char Control::mnemonic() const {
  for (std::size_t i = 0; i + 1 < caption_.size(); ++i) {
    if (caption_[i] != '&') continue;
    if (caption_[i + 1] == '&') {
      // Steps over the second "&" so that it can't start a mnemonic: "A && &B" gives 'b', and "A
      // && B" gives 0.
      ++i;
      continue;
    }
    return static_cast<char>(std::tolower(static_cast<unsigned char>(caption_[i + 1])));
  }
  return 0;
}

// No equality test, so each call redraws an on-screen control. An auto-sized caption keeps its
// size until setCaption() changes the text.
void Control::setFont(const FontSpec& f) {
  touch([&] { font_ = f; });
}
void Control::setFontColor(std::uint32_t rgb) {
  if (font_.color != rgb) touch([&] { font_.color = rgb; });
}
void Control::setColor(std::uint32_t rgb) {
  if (color_ != rgb) touch([&] { color_ = rgb; });
}

void Control::setPicture(SpriteRef img, std::string_view source) {
  // Reloading the same decoded picture changes nothing on screen.
  if (img == picture_ && source == pictureSource_) return;
  touch([&] {
    picture_ = std::move(img);
    pictureSource_.assign(source);
    // Needs the new picture_ already in place. Null makes shownPicture() fall back to the full
    // picture.
    shown_ = fitW_ > 0 ? shrunkToFit(picture_, fitW_, fitH_) : nullptr;
  });
}

void Control::setFitBox(int w, int h) {
  if (w == fitW_ && h == fitH_) return;
  touch([&] {
    fitW_ = w, fitH_ = h;
    shown_ = fitW_ > 0 ? shrunkToFit(picture_, fitW_, fitH_) : nullptr;
  });
}

void Control::setTransparent(bool t) {
  if (t != transparent_) touch([&] { transparent_ = t; });
}
void Control::setBevel(bool b) {
  if (b != bevel_) touch([&] { bevel_ = b; });
}
void Control::setDisabledGlyph(SpriteRef img) {
  if (img != disabledGlyph_) touch([&] { disabledGlyph_ = std::move(img); });
}

void Control::setGlyph(SpriteRef img) {
  if (img != glyph_) touch([&] { glyph_ = std::move(img); });
}
void Control::setCentred(bool c) {
  if (c != centred_) touch([&] { centred_ = c; });
}
void Control::setSunken(bool s) {
  if (s != sunken_) touch([&] { sunken_ = s; });
}

void Control::setLines(std::vector<std::string> lines) {
  touch([&] { lines_ = std::move(lines); });
}

void Control::setValue(int v) {
  // Clamped before the comparison, so 150 on a full gauge counts as 100 and causes no redraw.
  v = std::clamp(v, 0, 100);
  if (v != value_) touch([&] { value_ = v; });
}
void Control::setForeColor(std::uint32_t rgb) {
  if (foreColor_ != rgb) touch([&] { foreColor_ = rgb; });
}

// Stops at the window, whose own left isn't part of window coordinates. Clamping only the final
// sum keeps it exact: 2147483647 + 10 - 20 gives 2147483637.
int Control::absLeft() const {
  std::int64_t x = 0;
  for (const Control* c = this; c && c->kind_ != Kind::Window; c = c->parent_) x += c->left_;
  return clampToInt(x);
}
int Control::absTop() const {
  std::int64_t y = 0;
  for (const Control* c = this; c && c->kind_ != Kind::Window; c = c->parent_) y += c->top_;
  return clampToInt(y);
}

}  // namespace kz
