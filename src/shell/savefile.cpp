#include "shell/savefile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "shell/game.h"
#include "toolkit/codec.h"

namespace kz {

std::optional<std::string> readSaveText(const AssetStore& assets, const std::string& path) {
  if (path.empty()) return std::nullopt;  // a game that keeps no files
  int why = 0;
  auto data = assets.readFile(path, &why);
  if (data) return codec::firstLine(*data);
  if (why == ENOENT) return std::nullopt;
  throw GameError("Cannot open file " + path);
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

void saveGame(Game& g) {
  if (g.keepSaveFile || g.savePath.empty()) return;
  writeSaveText(g.assets, g.savePath, g.c.editSave->caption());
}

}  // namespace kz
