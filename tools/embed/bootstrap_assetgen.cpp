// Stand-in used only while the art generator is being written: writes small
// plain pictures, silent sounds and texts at every path the game reads.
#include <cstddef>
#include <cstdio>
// jpeglib.h needs size_t and FILE first.
#include <jpeglib.h>

#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

// Fills two directory trees with tiny placeholder files, using one helper per file kind. main
// takes the game data root and the built-in picture directory from the command line, then walks
// fixed lists and number ranges to form each path. Every helper creates the parent directories of
// its path first, so the order of the calls does not matter and existing directories do no harm.
// The helpers share no state.
static void bmp(const std::string& path, int w, int h) {
  fs::create_directories(fs::path(path).parent_path());
  // Bitmap rows are padded to a multiple of four bytes: a width of 4 needs 12 bytes and stays at
  // 12, while a width of 5 needs 15 and becomes 16.
  int stride = (w * 3 + 3) & ~3;
  std::uint32_t size = 54 + stride * h;
  std::vector<std::uint8_t> b(size, 0);
  auto put32 = [&](int o, std::uint32_t v) { for (int i = 0; i < 4; ++i) b[o + i] = (v >> (8 * i)) & 0xFF; };
  // The pixels start at offset 54, after a 14 byte file header and a 40 byte info header. Fields
  // not set here stay zero from the vector, which includes the compression field, where zero means
  // uncompressed.
  b[0] = 'B'; b[1] = 'M'; put32(2, size); put32(10, 54); put32(14, 40); put32(18, w); put32(22, h);
  b[26] = 1; b[28] = 24;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = &b[54 + y * stride + x * 3];
      bool edge = y == 0;  // bottom row (the see-through colour) is magenta
      // Bytes are stored in blue, green, red order, so the plain colour is red 160, green 120,
      // blue 80.
      p[0] = edge ? 255 : 80; p[1] = edge ? 0 : 120; p[2] = edge ? 255 : 160;
    }
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), b.size());
}

static void jpeg(const std::string& path, int w, int h) {
  fs::create_directories(fs::path(path).parent_path());
  jpeg_compress_struct c;
  jpeg_error_mgr err;
  // The error handler must be in place before the compressor is created, because creation can
  // already report errors through it.
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  unsigned char* buf = nullptr;
  unsigned long size = 0;
  // Starting from a null buffer makes libjpeg allocate the memory itself and grow it as needed.
  // The caller owns it afterwards, hence the free at the end.
  jpeg_mem_dest(&c, &buf, &size);
  c.image_width = w;
  c.image_height = h;
  c.input_components = 3;
  c.in_color_space = JCS_RGB;
  // The defaults depend on the input colour space, so that has to be set before this call.
  jpeg_set_defaults(&c);
  jpeg_start_compress(&c, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(w) * 3, 90);
  JSAMPROW r = row.data();
  // The same grey row, 90 in every channel, is written h times; libjpeg needs all the rows before
  // it can finish.
  for (int y = 0; y < h; ++y) jpeg_write_scanlines(&c, &r, 1);
  jpeg_finish_compress(&c);
  // The buffer and its size are complete only once compression has finished.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(buf), static_cast<std::streamsize>(size));
  jpeg_destroy_compress(&c);
  std::free(buf);
}

static void wav(const std::string& path) {
  fs::create_directories(fs::path(path).parent_path());
  // The sizes are fixed by hand: 4 data bytes, which are two silent samples, and 40 for the RIFF
  // size, which is 36 plus 4. The rate bytes 0x22, 0x56 read as 22050, and the byte rate is twice
  // that, 44100.
  std::vector<std::uint8_t> b = {'R','I','F','F',40,0,0,0,'W','A','V','E','f','m','t',' ',16,0,0,0,1,0,1,0,
                                 0x22,0x56,0,0,0x44,0xAC,0,0,2,0,16,0,'d','a','t','a',4,0,0,0,0,0,0,0};
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), b.size());
}

static void text(const std::string& path, const std::string& s) {
  fs::create_directories(fs::path(path).parent_path());
  // Binary mode keeps the explicit line endings in the string as they are on every platform.
  std::ofstream(path, std::ios::binary) << s;
}

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  std::string d = argv[1], bi = argv[2];
  auto P = [&](const std::string& rel, int w = 4, int h = 4) { bmp(d + "/" + rel, w, h); };
  for (auto s : {"PanelHorni", "PanelDolni", "MainMenu", "Mapa"}) P(std::string("Textures/") + s + ".bmp", 8, 8);
  P("JizdniRady/20a.bmp");
  for (int i = 1; i <= 4; ++i) P("Textures/Vozy/Kolo" + std::to_string(i) + ".bmp");
  const char* stems[] = {"KarosaB731/KarosaB731a", "KarosaB732/KarosaB732a", "Renault/KarosaRenaulta",
                         "KarosaB951E/KarosaB951Ea", "Citelis/Citelisa"};
  // Five stems with suffixes 0 to 4 give 25 pictures, such as KarosaB731a0.bmp.
  for (auto s : stems) for (int i = 0; i <= 4; ++i) P(std::string("Textures/Vozy/") + s + std::to_string(i) + ".bmp");
  for (int i = 1; i <= 13; ++i) {
    P("Textures/Vozy/KarosaB732/KarosaB732Dvere" + std::to_string(i) + ".bmp");
    P("Textures/Vozy/Renault/RenaultDvere" + std::to_string(i) + ".bmp");
  }
  for (auto s : {"KarosaB732/KarosaB732DvereOtevreno", "KarosaB732/KarosaB732DvereAlarm", "Renault/RenaultDvereOtevreno",
                 "Renault/RenaultDvereAlarm"}) P(std::string("Textures/Vozy/") + s + ".bmp");
  for (int i = 1; i <= 24; ++i) P("Maps/Map" + std::to_string(i) + ".bmp");
  for (auto s : {"Les1", "Les2", "Strom"}) P(std::string("Maps/") + s + ".bmp");
  for (int i = 1; i <= 6; ++i) P("Silnice/Silnice" + std::to_string(i) + ".bmp");
  for (auto s : {"Znacka30", "Znacka50", "Znacka80", "Znacka100", "Krizovatka", "Semafor1a", "Semafor1b", "Semafor1c",
                 "Semafor2a", "Semafor2b", "Semafor2c"}) P(std::string("Silnice/") + s + ".bmp");
  for (int i = 1; i <= 3; ++i) {
    P("Zastavka/Stanice" + std::to_string(i) + ".bmp");
    P("Zastavka/Stanice" + std::to_string(i) + "a.bmp");
  }
  for (int i = 0; i <= 39; ++i) P("Zastavka/People" + std::to_string(i) + ".bmp");
  for (int i = 1; i <= 5; ++i)
    for (auto s : {"Vlevo", "Vpravo"}) {
      P(std::string("Chodci/Chodec") + s + std::to_string(i) + ".bmp");
      P(std::string("Chodci/Chodec") + s + std::to_string(i) + "a.bmp");
    }
  for (int i = 1; i <= 8; ++i) P("Doprava/Auto" + std::to_string(i) + ".bmp");
  for (int i = 1; i <= 5; ++i) P("Doprava/AutobusMHD" + std::to_string(i) + ".bmp");
  P("Doprava/AutoP.bmp");
  for (auto s : {"Troubeni1", "Troubeni2", "Troubeni3", "Zvony1", "Zvony2", "Ptaci1", "Ptaci2", "Ptaci3", "Vrtani",
                 "KarosaOpen", "KarosaClose", "Potlesk", "KarosaAlarm", "RenaultAlarm", "Auta1", "Auta2", "Autobus1",
                 "Policie", "Tlacitko"}) wav(d + "/Zvuky/" + s + ".wav");
  for (int i = 1; i <= 9; ++i) text(d + "/Data/LEVEL" + std::to_string(i) + ".txt", "Mise " + std::to_string(i) + "\r\n");
  text(d + "/Data/Data.dll", "1\r\n");
  for (int i = 1; i <= 9; ++i) jpeg(d + "/Textures/Mise/00" + std::to_string(i) + ".jpg", 16, 16);
  fs::create_directories(bi);
  // These go straight into the second directory with no subfolders, so a name must not repeat.
  const char* names[] = {"Vlak.bmp","Krizovatka.bmp","Chodec.bmp","Chodec4.bmp","Semafor.bmp","Oznaceni.bmp","Znacka.bmp","Auto.bmp","Dvere.bmp","Kolo.bmp","Image3.bmp","Image4.bmp","GlyphKonec.bmp","GlyphMenu.bmp","GlyphKurs.bmp","GlyphMapa.bmp","GlyphLevel1.bmp","GlyphLevel2.bmp","GlyphLevel3.bmp","GlyphLevel4.bmp","GlyphLevel5.bmp","GlyphLevel6.bmp","GlyphLevel7.bmp","GlyphLevel8.bmp","GlyphLevel9.bmp","GlyphZpet.bmp"};
  for (const char* n : names) bmp(bi + "/" + n, 8, 8);
  for (auto n : {"Kampan.jpg", "Image5.jpg", "Image6.jpg", "Image7.jpg", "Image8.jpg", "Image9.jpg"}) jpeg(bi + "/" + n, 8, 8);
  return 0;
}
