// The one asset store: paths relative to the current directory, each picture
// decoded once and shared; a file that fails is reported on every request but
// never decoded again.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/sprite.h"

namespace kz {

class AssetStore {
 public:
  // What decoded pictures may hold in all. The game's own take about 70 MB.
  static constexpr std::size_t kDefaultBudget = std::size_t{256} << 20;

  // `root` is prefixed to every path ("" = the current directory).
  explicit AssetStore(std::string root = "", std::size_t budget = kDefaultBudget)
      : root_(std::move(root)), budget_(budget) {}

  // A doubled slash is an ordinary separator.
  static std::string normalize(std::string_view path);

  // Raises GameError("Cannot open file PATH") or the decoder's message. A
  // picture is kept while it is in use; when a new one would take the store
  // past its budget, those no longer in use make room, and if that is not
  // enough the new one is refused.
  SpriteRef picture(std::string_view path);
  // A text keeps this many lines at most: a memo shows a few dozen, and a file
  // of bare line ends would otherwise cost 32 bytes of lines for each byte.
  static constexpr std::size_t kMaxTextLines = 10000;
  // The lines of a code-page-1250 text file, as UTF-8; the first
  // kMaxTextLines of them.
  std::vector<std::string> textLines(std::string_view path);

  // Pictures built into the executable, decoded on first use.
  void addBuiltin(std::string name, std::span<const std::uint8_t> bytes, bool jpeg);
  SpriteRef builtin(std::string_view name);

  // The whole file, or nothing when it cannot be opened as a regular file.
  // Never blocks: a named pipe or a device in its place is refused, not
  // waited on. `why`, when given, gets the reason (ENOENT: there is no file).
  std::optional<std::vector<std::uint8_t>> readFile(std::string_view path, int* why = nullptr) const;
  std::string resolve(std::string_view path) const;
  // The names of the regular files in folder `path` of the tree, sorted; none
  // when it is no folder. Links to regular files count as files.
  std::vector<std::string> listFolder(std::string_view path) const;

  std::size_t decodedCount() const { return decodes_; }
  // Bytes the decoded pictures hold now.
  std::size_t heldBytes() const { return held_; }

 private:
  struct Entry {
    SpriteRef sprite;
    std::string error;
    std::size_t bytes = 0;
  };
  Entry decode(std::span<const std::uint8_t> bytes, bool jpeg, std::string_view path);
  // Drops pictures no control holds until `bytes` more fit the budget.
  bool makeRoom(std::size_t bytes);

  std::string root_;
  std::map<std::string, Entry, std::less<>> pictures_;
  struct Builtin {
    std::span<const std::uint8_t> bytes;
    bool jpeg;
    std::optional<Entry> entry;
  };
  std::map<std::string, Builtin, std::less<>> builtins_;
  std::size_t budget_;
  std::size_t held_ = 0;
  std::size_t decodes_ = 0;
};

}  // namespace kz
