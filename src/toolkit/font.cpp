#include "toolkit/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <climits>
#include <cstring>
#include <map>

#include "toolkit/codec.h"
#include "toolkit/font_files.h"

namespace kz {

namespace {

// The installed families that stand in for the design's faces, best first.
// Each is checked against the file the platform really finds for it.
struct FaceMap {
  const char* design;
  const char* families[3];
  FontWeight weightPlain;  // without bold
  FontWeight weightBold;
  int percent = 100;  // of the design's character height: a wider face is set smaller
  // The design face's ascent and descent in 1/2048 em, where the stand-in's
  // own would put the figures elsewhere in their labels; 0: the stand-in's.
  int ascent2048 = 0, descent2048 = 0;
};
constexpr FaceMap kFaces[] = {
    // A touch smaller than the design's height: the bitmap face it stands in for
    // is narrower, and the captions were laid out for it.
    {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans", nullptr}, FontWeight::Regular, FontWeight::Bold, 95},
    // Lato's line box is a third lower than Arial Black's: with its own ascent
    // the dashboard figures would ride up out of their display windows.
    {"Arial Black", {"Lato", "DejaVu Sans", nullptr}, FontWeight::Black, FontWeight::Black, 100, 2254, 634},
    {"Verdana", {"DejaVu Sans", "Liberation Sans", nullptr}, FontWeight::Regular, FontWeight::Bold},
    {"Tahoma", {"DejaVu Sans", "Liberation Sans", nullptr}, FontWeight::Regular, FontWeight::Bold},
    // The segment face is far wider than the design's: set it smaller so two
    // digits keep to their label's width and clear the dot and colon beside them.
    {"LiquidCrystal", {"DSEG7 Classic", "DejaVu Sans Mono", nullptr}, FontWeight::Regular, FontWeight::Bold, 70},
};

const FaceMap& mapFor(const char* design) {
  for (const FaceMap& f : kFaces)
    if (std::strcmp(f.design, design) == 0) return f;
  return kFaces[0];
}

}  // namespace

struct FontSystem::Face {
  FT_Face ft = nullptr;
  std::string family;
  int px = 0;
  int ascent = 0, height = 0;
  struct Glyph {
    int advance = 0, left = 0, top = 0, w = 0, h = 0;
    std::vector<std::uint8_t> bits;
  };
  std::unordered_map<char32_t, Glyph> glyphs;
  const Glyph& glyph(char32_t cp) {
    auto it = glyphs.find(cp);
    if (it != glyphs.end()) return it->second;
    Glyph g;
    if (ft) {
      FT_UInt index = FT_Get_Char_Index(ft, cp);
      if (index == 0 && cp != U' ') index = FT_Get_Char_Index(ft, U'?');
      if (FT_Load_Glyph(ft, index, FT_LOAD_DEFAULT) == 0 && FT_Render_Glyph(ft->glyph, FT_RENDER_MODE_NORMAL) == 0) {
        FT_GlyphSlot s = ft->glyph;
        g.advance = static_cast<int>((s->advance.x + 32) >> 6);
        g.left = s->bitmap_left;
        g.top = s->bitmap_top;
        g.w = static_cast<int>(s->bitmap.width);
        g.h = static_cast<int>(s->bitmap.rows);
        g.bits.resize(static_cast<std::size_t>(g.w) * g.h);
        for (int y = 0; y < g.h; ++y)
          std::memcpy(&g.bits[static_cast<std::size_t>(y) * g.w], s->bitmap.buffer + y * s->bitmap.pitch, g.w);
      }
    }
    return glyphs.emplace(cp, std::move(g)).first->second;
  }
};

struct FontSystem::Impl {
  FT_Library lib = nullptr;
  std::map<std::string, std::unique_ptr<Face>> faces;
  std::unordered_map<std::string, TextMask> masks;
  std::size_t maskBytes = 0;
  TextMask wide;  // the last part of a line too wide to keep
};

FontSystem::FontSystem() : impl_(std::make_unique<Impl>()) { FT_Init_FreeType(&impl_->lib); }

FontSystem::~FontSystem() {
  for (auto& [k, f] : impl_->faces)
    if (f->ft) FT_Done_Face(f->ft);
  impl_->faces.clear();
  if (impl_->lib) FT_Done_FreeType(impl_->lib);
}

FontSystem::Face& FontSystem::face(const FontSpec& font) {
  std::string key = std::string(font.face) + (font.bold ? "|b|" : "|r|") + std::to_string(font.px);
  auto it = impl_->faces.find(key);
  if (it != impl_->faces.end()) return *it->second;
  auto f = std::make_unique<Face>();
  f->px = font.px;
  const FaceMap& m = mapFor(font.face);
  const FontWeight weight = font.bold ? m.weightBold : m.weightPlain;
  for (const char* fam : m.families) {
    if (!fam) break;
    const std::optional<FontFile> file = findFontFile(fam, weight);
    if (!file) continue;
    if (FT_New_Face(impl_->lib, file->path.c_str(), file->index, &f->ft) == 0) {
      f->family = fam;
      break;
    }
    f->ft = nullptr;
  }
  if (f->ft) {
    FT_Set_Pixel_Sizes(f->ft, 0, static_cast<FT_UInt>(std::max(1, font.px * m.percent / 100)));
    f->ascent = static_cast<int>((f->ft->size->metrics.ascender + 63) >> 6);
    f->height = f->ascent + static_cast<int>((-f->ft->size->metrics.descender + 63) >> 6);
    if (m.ascent2048 > 0) {
      f->ascent = (font.px * m.ascent2048 + 1024) / 2048;
      f->height = f->ascent + (font.px * m.descent2048 + 1024) / 2048;
    }
  } else {
    f->ascent = font.px;
    f->height = font.px + font.px / 4;
  }
  return *impl_->faces.emplace(std::move(key), std::move(f)).first->second;
}

std::string FontSystem::familyFor(const FontSpec& font) { return face(font).family; }

namespace {
// The code points of `text`, decoded in place: a long text costs no copy of
// itself.
template <typename Fn>
void forEachCodePoint(std::string_view text, Fn&& fn) {
  for (std::size_t i = 0; i < text.size();) fn(codec::nextUtf8(text, i));
}
}  // namespace

void FontSystem::measure(const FontSpec& font, std::string_view text, int& w, int& h) {
  Face& f = face(font);
  long x = 0;
  forEachCodePoint(text, [&](char32_t cp) { x += f.glyph(cp).advance; });
  w = static_cast<int>(std::min<long>(x, INT_MAX));
  h = f.height;
}

const TextMask& FontSystem::render(const FontSpec& font, std::string_view text, bool mnemonic, int from, int to) {
  std::string key = std::string(font.face) + (font.bold ? "|b|" : "|r|") + std::to_string(font.px) +
                    (mnemonic ? "|m|" : "|-|") + std::string(text);
  auto it = impl_->masks.find(key);
  if (it != impl_->masks.end()) return it->second;

  // The glyphs as drawn: with `mnemonic` "&&" is one "&" and the first lone
  // "&" marks the next glyph for underlining.
  Face& f = face(font);
  auto eachGlyph = [&](auto&& fn) {
    bool pending = false, marked = false;
    forEachCodePoint(text, [&](char32_t cp) {
      if (mnemonic && pending) {
        pending = false;
        if (cp == U'&') return fn(cp, false);  // "&&" is one "&"
        fn(cp, !marked);
        marked = true;
        return;
      }
      if (mnemonic && cp == U'&') {
        pending = true;
        return;
      }
      fn(cp, false);
    });
  };
  long width = 0;
  eachGlyph([&](char32_t cp, bool) { width += f.glyph(cp).advance; });
  TextMask m;
  m.advance = static_cast<int>(std::min<long>(width, INT_MAX));
  m.height = f.height;
  const bool whole = width <= kWholeLine;
  int x0 = 0, x1 = m.advance;
  if (!whole) {
    x0 = std::clamp(from, 0, m.advance);
    x1 = std::clamp(to, x0, m.advance);
    x1 = std::min(x1, x0 + kWholeLine);
  }
  m.x0 = x0;
  m.width = x1 - x0;
  m.alpha.assign(static_cast<std::size_t>(m.width) * m.height, 0);
  long pen = 0;
  eachGlyph([&](char32_t cp, bool underline) {
    const Face::Glyph& g = f.glyph(cp);
    const long at = pen - x0;
    pen += g.advance;
    if (underline) {
      m.underlineX = static_cast<int>(std::clamp<long>(at, 0, m.width));
      m.underlineW = static_cast<int>(std::clamp<long>(at + g.advance, 0, m.width)) - m.underlineX;
      m.underlineY = std::min(m.height - 1, f.ascent + 1);
    }
    if (at + g.left + g.w <= 0 || at + g.left >= m.width) return;  // no ink in the mask
    for (int y = 0; y < g.h; ++y) {
      int ty = f.ascent - g.top + y;
      if (ty < 0 || ty >= m.height) continue;
      for (int x = 0; x < g.w; ++x) {
        const long tx = at + g.left + x;
        if (tx < 0 || tx >= m.width) continue;
        std::uint8_t& dst = m.alpha[static_cast<std::size_t>(ty) * m.width + static_cast<std::size_t>(tx)];
        dst = std::max(dst, g.bits[static_cast<std::size_t>(y) * g.w + x]);
      }
    }
  });
  if (m.underlineX >= 0)
    for (int x = m.underlineX; x < m.underlineX + m.underlineW && x < m.width; ++x)
      m.alpha[static_cast<std::size_t>(m.underlineY) * m.width + x] = 255;
  m.inkFrom.assign(static_cast<std::size_t>(m.height), 0);
  m.inkTo.assign(static_cast<std::size_t>(m.height), 0);
  for (int y = 0; y < m.height; ++y) {
    const std::uint8_t* row = &m.alpha[static_cast<std::size_t>(y) * m.width];
    int a = 0, b = m.width;
    while (a < b && row[a] == 0) ++a;
    while (b > a && row[b - 1] == 0) --b;
    m.inkFrom[static_cast<std::size_t>(y)] = static_cast<std::uint16_t>(a);
    m.inkTo[static_cast<std::size_t>(y)] = static_cast<std::uint16_t>(b);
  }
  if (!whole) return impl_->wide = std::move(m);
  // Kept while they stay few and small: each may be up to kWholeLine wide.
  if (impl_->masks.size() > 4096 || impl_->maskBytes > (std::size_t{64} << 20)) {
    impl_->masks.clear();
    impl_->maskBytes = 0;
  }
  impl_->maskBytes += m.alpha.size() + key.size();
  return impl_->masks.emplace(std::move(key), std::move(m)).first->second;
}

}  // namespace kz
