#include "shell/savefile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "shell/game.h"
#include "toolkit/codec.h"

namespace kz {

std::optional<std::string> readSaveText(const AssetStore& assets, const std::string& path, int* why) {
  int err = 0;
  auto data = assets.readFile(path, &err);
  if (data) return codec::firstLine(*data);
  if (err == ENOENT) return std::nullopt;
  if (why) *why = err;
  throw GameError("Cannot open file " + path);
}

namespace {
std::string folderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return path.substr(0, slash == std::string::npos ? 0 : slash + 1);
}
}  // namespace

std::string lineSavePath(const std::string& savePath, int line) {
  if (line == 20) return savePath;
  return folderOf(savePath) + "Data-linka" + std::to_string(line) + ".dll";
}

namespace {
// Creates a new file beside `full` for writing, never opening a name that is
// already there (a planted link or pipe included): "FILE.tmp", or when that
// is taken "FILE.tmp.PID.N". The descriptor, or -1.
int createTemporary(const std::string& full, std::string& tmp) {
  constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
  const std::string base = full + ".tmp", unique = base + '.' + std::to_string(::getpid()) + '.';
  for (int n = 0; n < 100; ++n) {
    tmp = n == 0 ? base : unique + std::to_string(n);
    int fd = ::open(tmp.c_str(), kFlags, 0644);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}
}  // namespace

bool replaceFile(const std::string& full, std::string_view bytes) {
  std::string tmp;
  int fd = createTemporary(full, tmp);
  bool ok = fd >= 0;
  std::size_t done = 0;
  while (ok && done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0)
      ok = false;
    else
      done += static_cast<std::size_t>(n);
  }
  if (ok) ok = ::fsync(fd) == 0;
  if (fd >= 0 && ::close(fd) != 0) ok = false;
  if (ok) ok = std::rename(tmp.c_str(), full.c_str()) == 0;
  if (!ok && fd >= 0) ::unlink(tmp.c_str());  // only the file made here
  return ok;
}

void writeSaveText(const AssetStore& assets, const std::string& path, const std::string& text) {
  std::string bytes = codec::encode1250(text);
  if (!bytes.empty()) bytes += "\r\n";
  if (!replaceFile(assets.resolve(path), bytes)) throw GameError("Cannot create file " + path);
}

std::string levelToKeep(const AssetStore& assets, const std::string& path, const std::string& mine) {
  const std::optional<std::string> now = readSaveText(assets, path);
  const std::optional<std::int32_t> theirs = now ? tryParseInteger(*now) : std::nullopt;
  if (!theirs || *theirs < 1 || *theirs > 9) return mine;
  const std::optional<std::int32_t> own = tryParseInteger(mine);
  return own && *own >= *theirs ? mine : std::to_string(*theirs);
}

void saveGame(Game& g) {
  if (g.keepSaveFile) return;
  // Mended: the file is read again first, so that a second game that closes
  // later never takes back a level the other one unlocked meanwhile.
  saveLevel(g.assets, g.savePath, g.c.editSave->caption());
}

void saveLevel(const AssetStore& assets, const std::string& path, const std::string& text) {
  writeSaveText(assets, path, levelToKeep(assets, path, text));
}

}  // namespace kz
