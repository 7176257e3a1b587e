#include "toolkit/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstring>
#include <map>

#include "toolkit/font_files.h"

namespace kz {

std::u32string decodeUtf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size();) {
    auto b = static_cast<unsigned char>(s[i]);
    char32_t cp;
    int extra;
    if (b < 0x80) {
      cp = b, extra = 0;
    } else if ((b & 0xE0) == 0xC0) {
      cp = b & 0x1F, extra = 1;
    } else if ((b & 0xF0) == 0xE0) {
      cp = b & 0x0F, extra = 2;
    } else if ((b & 0xF8) == 0xF0) {
      cp = b & 0x07, extra = 3;
    } else {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += extra + 1;
  }
  return out;
}

namespace {

// The installed families that stand in for the design's faces, best first.
// Each is checked against the file the platform really finds for it.
struct FaceMap {
  const char* design;
  const char* families[3];
  FontWeight weightPlain;  // without bold
  FontWeight weightBold;
  int percent = 100;  // of the design's character height: a wider face is set smaller
};
constexpr FaceMap kFaces[] = {
    // A touch smaller than the design's height: the bitmap face it stands in for
    // is narrower, and the captions were laid out for it.
    {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans", nullptr}, FontWeight::Regular, FontWeight::Bold, 95},
    {"Arial Black", {"Lato", "DejaVu Sans", nullptr}, FontWeight::Black, FontWeight::Black},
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
  } else {
    f->ascent = font.px;
    f->height = font.px + font.px / 4;
  }
  return *impl_->faces.emplace(std::move(key), std::move(f)).first->second;
}

std::string FontSystem::familyFor(const FontSpec& font) { return face(font).family; }

void FontSystem::measure(const FontSpec& font, std::string_view text, int& w, int& h) {
  Face& f = face(font);
  int x = 0;
  for (char32_t cp : decodeUtf8(text)) x += f.glyph(cp).advance;
  w = x;
  h = f.height;
}

const TextMask& FontSystem::render(const FontSpec& font, std::string_view text, bool mnemonic) {
  std::string key = std::string(font.face) + (font.bold ? "|b|" : "|r|") + std::to_string(font.px) +
                    (mnemonic ? "|m|" : "|-|") + std::string(text);
  auto it = impl_->masks.find(key);
  if (it != impl_->masks.end()) return it->second;
  if (impl_->masks.size() > 4096) impl_->masks.clear();

  Face& f = face(font);
  std::u32string cps = decodeUtf8(text);
  TextMask m;
  std::vector<char32_t> drawn;
  int underlineIndex = -1;
  for (std::size_t i = 0; i < cps.size(); ++i) {
    if (mnemonic && cps[i] == U'&') {
      if (i + 1 < cps.size() && cps[i + 1] == U'&') {
        drawn.push_back(U'&');
        ++i;
      } else if (underlineIndex < 0) {
        underlineIndex = static_cast<int>(drawn.size());
      }
      continue;
    }
    drawn.push_back(cps[i]);
  }
  int width = 0;
  for (char32_t cp : drawn) width += f.glyph(cp).advance;
  m.width = width;
  m.height = f.height;
  m.alpha.assign(static_cast<std::size_t>(m.width) * m.height, 0);
  int pen = 0;
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const Face::Glyph& g = f.glyph(drawn[i]);
    if (static_cast<int>(i) == underlineIndex) {
      m.underlineX = pen;
      m.underlineW = g.advance;
      m.underlineY = std::min(m.height - 1, f.ascent + 1);
    }
    for (int y = 0; y < g.h; ++y) {
      int ty = f.ascent - g.top + y;
      if (ty < 0 || ty >= m.height) continue;
      for (int x = 0; x < g.w; ++x) {
        int tx = pen + g.left + x;
        if (tx < 0 || tx >= m.width) continue;
        std::uint8_t& dst = m.alpha[static_cast<std::size_t>(ty) * m.width + tx];
        dst = std::max(dst, g.bits[static_cast<std::size_t>(y) * g.w + x]);
      }
    }
    pen += g.advance;
  }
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
  return impl_->masks.emplace(std::move(key), std::move(m)).first->second;
}

}  // namespace kz
