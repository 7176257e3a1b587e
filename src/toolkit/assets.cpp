/*
 * Turns paths into file bytes, text lines and shared sprites, keeping decoded pictures within a
 * memory budget. A picture request looks in pictures_ first and goes on to readFile, decode and
 * makeRoom only when no usable entry is there. The entry keeps either the sprite or the error
 * text, so a failed path fails again without another read. Built-in pictures share decode and the
 * held_ total, but makeRoom never evicts them.
 */
#include "toolkit/assets.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <memory>
#include <new>

#include "toolkit/codec.h"
#include "toolkit/errors.h"

namespace kz {

namespace {
// Past what any accepted picture or sound can take (a 4-megapixel 32-bit
// bitmap is 16 MB), so a huge file is refused before it is read.
constexpr std::size_t kMaxFileBytes = std::size_t{32} << 20;

bool endsWithNoCase(std::string_view s, std::string_view suffix) {
  if (s.size() < suffix.size()) return false;
  return std::equal(suffix.begin(), suffix.end(), s.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                    [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}
}  // namespace

// Runs of slashes shrink to one, so "Zvuky//KarosaOpen.wav" and "Zvuky/KarosaOpen.wav" name the
// same file and picture entry. Nothing else in the path changes.
std::string AssetStore::normalize(std::string_view path) {
  std::string out;
  out.reserve(path.size());
  for (char ch : path) {
    if (ch == '/' && !out.empty() && out.back() == '/') continue;
    out.push_back(ch);
  }
  return out;
}

std::string AssetStore::resolve(std::string_view path) const {
  std::string p = normalize(path);
  // An absolute path passes by the root, as does every path when no root is set.
  if (root_.empty() || (!p.empty() && p.front() == '/')) return p;
  return root_ + "/" + p;
}

std::optional<std::vector<std::uint8_t>> AssetStore::readFile(std::string_view path, int* why) const {
  const std::string full = resolve(path);
  auto fail = [why](int err) -> std::optional<std::vector<std::uint8_t>> {
    if (why) *why = err;
    return std::nullopt;
  };
  // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
  int fd = ::open(full.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return fail(errno);
  struct stat st {};
  // The checks use the opened descriptor, so they hold for the very file that is read. Folders,
  // devices and oversized files all come out as EINVAL.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<std::size_t>(st.st_size) > kMaxFileBytes) {
    ::close(fd);
    return fail(EINVAL);
  }
  std::vector<std::uint8_t> data(static_cast<std::size_t>(st.st_size));
  std::size_t got = 0;
  int err = 0;
  // One read may return less than asked, so the loop goes on until the size seen by fstat is
  // filled. An interrupted read is tried again; a file that has shrunk meanwhile ends the loop
  // early, and the resize below cuts off the unread tail.
  while (got < data.size()) {
    ssize_t n = ::read(fd, data.data() + got, data.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) err = errno;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (err != 0) return fail(err);  // a file that exists but cannot be read is not an empty one
  data.resize(got);
  return data;
}

std::vector<std::string> AssetStore::listFolder(std::string_view path) const {
  std::vector<std::string> names;
  const std::string full = resolve(path);
  DIR* dir = ::opendir(full.empty() ? "." : full.c_str());
  if (!dir) return names;
  while (const dirent* e = ::readdir(dir)) {
    const std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    struct stat st {};
    if (::stat((full + "/" + name).c_str(), &st) == 0 && S_ISREG(st.st_mode)) names.push_back(name);
  }
  ::closedir(dir);
  // readdir promises no order, so sorting gives callers the same list on each run.
  std::sort(names.begin(), names.end());
  return names;
}

namespace {
// Counts the pixel and run data, not the Sprite object itself. decode adds this figure to held_
// and makeRoom takes the same figure off again.
std::size_t bytesOf(const Sprite& s) {
  return s.image.pixels.size() * sizeof(std::uint32_t) + s.rowRuns.size() * sizeof(std::uint32_t) +
         s.runs.size() * sizeof(Sprite::Run) + s.solid.size() * sizeof(Sprite::Block);
}
}  // namespace

// Evicts pictures only until `bytes` more would fit; a use count of 1 means the store alone holds
// the sprite. Entries are blanked, not erased, because picture() keeps an iterator into pictures_
// while decode calls this. When false is returned, the pictures already evicted stay evicted.
bool AssetStore::makeRoom(std::size_t bytes) {
  for (auto it = pictures_.begin(); it != pictures_.end() && held_ + bytes > budget_; ++it) {
    Entry& e = it->second;
    if (!e.sprite || e.sprite.use_count() > 1) continue;  // a control still shows it
    held_ -= e.bytes;
    e = Entry{};  // an empty entry: decoded again when asked for
  }
  return held_ + bytes <= budget_;
}

AssetStore::Entry AssetStore::decode(std::span<const std::uint8_t> bytes, bool jpeg, std::string_view path) {
  Entry e;
  try {
    Image img = jpeg ? codec::decodeJpeg(bytes) : codec::decodeBmp(bytes);
    auto sprite = std::make_shared<const Sprite>(std::move(img));
    const std::size_t size = bytesOf(*sprite);
    // The size is known only after decoding, so the new sprite is briefly in memory on top of the
    // budget. held_ grows only once room has been found.
    if (!makeRoom(size)) {
      e.error = "Not enough memory for the picture " + std::string(path);
      return e;
    }
    held_ += size;
    e.bytes = size;
    e.sprite = std::move(sprite);
  } catch (const DecodeError& err) {
    e.error = err.what();
  } catch (const std::bad_alloc&) {
    e.error = "Not enough memory for the picture " + std::string(path);
  }
  return e;
}

SpriteRef AssetStore::picture(std::string_view path) {
  // The common case, a path already seen, costs one lookup and no allocation.
  auto it = path.find("//") == std::string_view::npos ? pictures_.find(path) : pictures_.end();
  if (it != pictures_.end() && it->second.sprite) return it->second.sprite;
  std::string key = normalize(path);
  if (it == pictures_.end()) it = pictures_.find(key);
  // An entry with neither sprite nor error was evicted and is decoded again; one with an error is
  // left alone and leads to the throw below.
  if (it == pictures_.end() || (!it->second.sprite && it->second.error.empty())) {
    Entry e;
    bool jpeg = endsWithNoCase(key, ".jpg") || endsWithNoCase(key, ".jpeg");
    bool bmp = endsWithNoCase(key, ".bmp");
    if (!jpeg && !bmp) {
      auto dot = key.find_last_of('.');
      e.error = "Unknown picture file extension (" + (dot == std::string::npos ? std::string() : key.substr(dot)) + ")";
    } else if (auto data = readFile(key)) {
      ++decodes_;
      e = decode(*data, jpeg, path);
    } else {
      e.error = "Cannot open file " + std::string(path);
    }
    if (it == pictures_.end())
      it = pictures_.emplace(std::move(key), std::move(e)).first;
    else
      it->second = std::move(e);
  }
  if (!it->second.sprite) {
    // The message names the path as this caller passed it.
    if (it->second.error.rfind("Cannot open file ", 0) == 0) throw GameError("Cannot open file " + std::string(path));
    throw GameError(it->second.error);
  }
  return it->second.sprite;
}

std::vector<std::string> AssetStore::textLines(std::string_view path) {
  auto data = readFile(path);
  if (!data) throw GameError("Cannot open file " + std::string(path));
  try {
    return codec::decodeText1250(*data, kMaxTextLines);
  } catch (const std::bad_alloc&) {
    throw GameError("Not enough memory for the text " + std::string(path));
  }
}

void AssetStore::addBuiltin(std::string name, std::span<const std::uint8_t> bytes, bool jpeg) {
  builtins_[std::move(name)] = Builtin{bytes, jpeg, std::nullopt};
}

SpriteRef AssetStore::builtin(std::string_view name) {
  auto it = builtins_.find(name);
  if (it == builtins_.end()) return nullptr;
  // Decoded at the first request, and a failure is kept too. The caller then gets a null sprite,
  // as for an unknown name, where picture() would throw.
  if (!it->second.entry) {
    ++decodes_;
    it->second.entry = decode(it->second.bytes, it->second.jpeg, it->first);
  }
  return it->second.entry->sprite;
}

}  // namespace kz
