// Stand-in used only while the art generator is being written: writes empty
// built-in pictures so the build can link.
#include <cstdio>
#include <filesystem>
#include <fstream>
int main(int argc, char** argv) {
  if (argc < 3) return 2;
  std::filesystem::create_directories(argv[1]);
  std::filesystem::create_directories(argv[2]);
  const char* names[] = {"Vlak.bmp","Krizovatka.bmp","Chodec.bmp","Chodec4.bmp","Semafor.bmp","Oznaceni.bmp","Znacka.bmp","Auto.bmp","Dvere.bmp","Kolo.bmp","Kampan.jpg","Image3.bmp","Image4.bmp","Image5.jpg","Image6.jpg","Image7.jpg","Image8.jpg","Image9.jpg","GlyphKonec.bmp","GlyphMenu.bmp","GlyphKurs.bmp","GlyphMapa.bmp","GlyphLevel1.bmp","GlyphLevel2.bmp","GlyphLevel3.bmp","GlyphLevel4.bmp","GlyphLevel5.bmp","GlyphLevel6.bmp","GlyphLevel7.bmp","GlyphLevel8.bmp","GlyphLevel9.bmp","GlyphZpet.bmp"};
  for (const char* n : names) std::ofstream(std::string(argv[2]) + "/" + n) << "";
  return 0;
}
