// One control of the game window: its kind, geometry, looks and events.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/handler.h"
#include "toolkit/sprite.h"

namespace kz {

class Scene;

enum class Kind : std::uint8_t { Window, Picture, Label, Shape, Gauge, Panel, BitBtn, Button, Memo, Edit };

// A position or size may be any int, and so may a game variable (the runner
// sets any): sums of them are worked out in 64 bits and brought back to the
// nearest int.
inline int clampToInt(std::int64_t v) {
  return static_cast<int>(
      std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// True for the kinds that own a surface of their own and so lie above every
// control drawn on their parent.
bool ownsSurface(Kind k);

struct FontSpec {
  const char* face = "MS Sans Serif";
  int px = 11;
  bool bold = false;
  std::uint32_t color = 0x000000;
};

class Control {
 public:
  Control(Scene& scene, std::string name, Kind kind) : scene_(scene), name_(std::move(name)), kind_(kind) {}
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const std::string& name() const { return name_; }
  Kind kind() const { return kind_; }
  Control* parent() const { return parent_; }
  const std::vector<Control*>& children() const { return children_; }
  void adopt(Control* child);

  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  bool visible() const { return visible_; }
  bool enabled() const { return enabled_; }
  // Visible itself and through every parent.
  bool shown() const;
  // Visible and enabled itself and through every parent.
  bool usable() const;

  void setLeft(int v);
  void setTop(int v);
  void setWidth(int v);
  void setHeight(int v);
  void setBounds(int l, int t, int w, int h);
  void moveBy(int dx) { setLeft(clampToInt(std::int64_t{left_} + dx)); }
  void setVisible(bool v);
  void setEnabled(bool v);
  void show() { setVisible(true); }
  void hide() { setVisible(false); }

  // Labels, panels, buttons and the edit.
  const std::string& caption() const { return caption_; }
  void setCaption(std::string_view text);
  // The keyboard letter of an "&" caption, lower case, or 0.
  char mnemonic() const;

  const FontSpec& font() const { return font_; }
  void setFont(const FontSpec& f);
  void setFontColor(std::uint32_t rgb);
  std::uint32_t color() const { return color_; }
  void setColor(std::uint32_t rgb);
  bool transparent() const { return transparent_; }
  void setTransparent(bool t);
  bool bevel() const { return bevel_; }
  void setBevel(bool b);
  bool autoSize() const { return autoSize_; }
  void setAutoSize(bool a) { autoSize_ = a; }

  // Pictures: the image and the source it came from ("builtin", a path, or "").
  const SpriteRef& picture() const { return picture_; }
  const std::string& pictureSource() const { return pictureSource_; }
  void setPicture(SpriteRef img, std::string_view source);
  // A picture larger than w x h is shown shrunk to fit that box at the
  // control's top-left (see shrunkToFit); 0 x 0 shows pictures as they are.
  void setFitBox(int w, int h);
  // What is drawn: the picture, or its shrunk copy.
  const SpriteRef& shownPicture() const { return shown_ ? shown_ : picture_; }
  // Bitmap buttons.
  const SpriteRef& glyph() const { return glyph_; }
  void setGlyph(SpriteRef img);
  // Shown instead of the glyph while the button is disabled; none: the glyph
  // dimmed.
  const SpriteRef& disabledGlyph() const { return disabledGlyph_; }
  void setDisabledGlyph(SpriteRef img);

  // Memos.
  const std::vector<std::string>& lines() const { return lines_; }
  void setLines(std::vector<std::string> lines);
  bool centred() const { return centred_; }
  void setCentred(bool c);
  bool sunken() const { return sunken_; }
  void setSunken(bool s);

  // The gauge.
  int value() const { return value_; }
  void setValue(int v);
  std::uint32_t foreColor() const { return foreColor_; }
  void setForeColor(std::uint32_t rgb);

  Handler onClick = nullptr;
  Handler onMouseMove = nullptr;
  // A click on the control while it is shown but disabled, so that a refusal
  // can say why.
  Handler onRefusedClick = nullptr;

  // Shown and at least partly inside the window's visible area.
  bool onScreen() const;
  // Counts the changes of how the control looks, so that the compositor can
  // tell what to draw again.
  std::uint32_t version() const { return version_; }
  // Window coordinates of the top-left corner (the nearest int).
  int absLeft() const;
  int absTop() const;

 private:
  void changed();
  template <class F>
  void touch(F&& change);
  void fitCaption();

  Scene& scene_;
  std::string name_;
  Kind kind_;
  Control* parent_ = nullptr;
  std::vector<Control*> children_;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true, enabled_ = true;
  std::string caption_;
  FontSpec font_;
  std::uint32_t color_ = 0xC0C0C0;
  bool transparent_ = false, bevel_ = true, autoSize_ = false;
  SpriteRef picture_, glyph_, disabledGlyph_, shown_;
  int fitW_ = 0, fitH_ = 0;
  std::string pictureSource_;
  std::vector<std::string> lines_;
  bool centred_ = false, sunken_ = false;
  int value_ = 0;
  std::uint32_t foreColor_ = 0x000000;
  std::uint32_t version_ = 0;
};

}  // namespace kz
