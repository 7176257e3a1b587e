#include "shell/savefile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "shell/game.h"
#include "toolkit/codec.h"

namespace kz {

std::optional<std::string> readSaveText(const AssetStore& assets, const std::string& path) {
  auto data = assets.readFile(path);
  if (!data) return std::nullopt;
  return codec::firstLine(*data);
}

bool replaceFile(const std::string& full, std::string_view bytes) {
  const std::string tmp = full + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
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
  if (!ok) ::unlink(tmp.c_str());
  return ok;
}

void writeSaveText(const AssetStore& assets, const std::string& path, const std::string& text) {
  std::string bytes = codec::encode1250(text);
  if (!bytes.empty()) bytes += "\r\n";
  if (!replaceFile(assets.resolve(path), bytes)) throw GameError("Cannot create file " + path);
}

void saveGame(Game& g) { writeSaveText(g.assets, g.savePath, g.c.editSave->caption()); }

}  // namespace kz
