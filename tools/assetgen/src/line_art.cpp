#include "line_art.h"

#include "toolkit/assets.h"
#include "toolkit/errors.h"

namespace kz {
// Written from lines/20.txt by the build.
extern const std::string_view kAssetgenLine20;
}  // namespace kz

namespace ag {

LineArt readLine(const std::string& file) {
  // The store's reading rules (a regular file of a sane size, never a pipe
  // waited on); the bytes read once are both parsed and copied.
  const auto bytes = kz::AssetStore().readFile(file);
  if (!bytes) throw kz::GameError("Cannot open file " + file);
  std::string text(bytes->begin(), bytes->end());
  return {kz::parseLineFile(file, text), file, std::move(text)};
}

LineArt builtinLine20() {
  return {kz::parseLineFile("lines/20.txt", kz::kAssetgenLine20), "lines/20.txt", std::string(kz::kAssetgenLine20)};
}

}  // namespace ag
