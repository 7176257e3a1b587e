// Writes a C++ source that holds the built-in pictures as byte arrays and
// registers them with the asset store under their file stems.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: kz-embed OUT.cpp FILE...\n");
    return 2;
  }
  std::ofstream out(argv[1]);
  out << "// Generated at build time from the built-in pictures.\n#include <cstdint>\n#include \"shell/builtins.h\"\n#include \"toolkit/assets.h\"\n\n"
         "namespace {\n";
  std::vector<std::pair<std::string, bool>> names;
  for (int i = 2; i < argc; ++i) {
    std::string path = argv[i];
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "kz-embed: cannot read %s\n", path.c_str());
      return 1;
    }
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string base = path.substr(path.find_last_of('/') + 1);
    std::string stem = base.substr(0, base.find('.'));
    bool jpeg = base.size() > 4 && base.substr(base.size() - 4) == ".jpg";
    out << "const std::uint8_t k" << stem << "[] = {";
    for (std::size_t k = 0; k < bytes.size(); ++k) {
      if (k % 24 == 0) out << "\n";
      out << static_cast<int>(bytes[k]) << ",";
    }
    // A final zero keeps an empty file a valid array; it is not part of the data.
    out << "0};\n";
    names.emplace_back(stem, jpeg);
  }
  out << "}  // namespace\n\nnamespace kz {\nvoid registerBuiltins(AssetStore& a) {\n";
  for (auto& [stem, jpeg] : names)
    out << "  a.addBuiltin(\"" << stem << "\", {k" << stem << ", sizeof k" << stem << " - 1}, " << (jpeg ? "true" : "false")
        << ");\n";
  out << "}\n}  // namespace kz\n";
  return out ? 0 : 1;
}
