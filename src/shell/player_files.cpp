#include "shell/player_files.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "shell/savefile.h"

namespace kz {

namespace {

bool isDir(const std::string& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// $VAR when it is an absolute path (the XDG rule), else the home + fallback;
// "" when there is neither.
std::string xdgDir(const EnvLookup& env, const char* var, const std::string& home, const char* fallback) {
  const char* v = env(var);
  if (v && v[0] == '/') return std::string(v) + "/kurzovka";
  if (home.empty()) return "";
  return home + "/" + fallback + "/kurzovka";
}

std::string baseName(std::string_view name) {
  const std::size_t slash = name.find_last_of('/');
  return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

std::string folderOf(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// 0 when the game may make files in `dir`, else why not.
int cannotWrite(const std::string& dir) {
  if (::access(dir.c_str(), W_OK | X_OK) == 0) return 0;
  return errno;
}

bool writableDir(const std::string& dir) { return cannotWrite(dir) == 0; }

std::string quoted(const std::string& s) { return "\u201E" + s + "\u201C"; }

}  // namespace

std::string accountHome() {
  // The account's home counts only where it is a folder: the system
  // accounts' "/nonexistent" is none.
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::string buf(size > 0 ? static_cast<std::size_t>(size) : 16384, '\0');
  struct passwd pw {}, *found = nullptr;
  if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &found) != 0 || !found || !pw.pw_dir) return "";
  const std::string dir = pw.pw_dir;
  return dir.size() > 1 && dir[0] == '/' && isDir(dir) ? dir : "";
}

std::string reasonText(int err) {
  switch (err) {
    case EACCES:
    case EPERM:
      return "chybí k tomu právo";
    case EROFS:
      return "disk je jen pro čtení";
    case ENOENT:
      return "složka neexistuje a nejde vytvořit";
    case ENOTDIR:
      return "v cestě stojí soubor místo složky";
    case ENOSPC:
    case EDQUOT:
      return "disk je plný";
    case EFBIG:
      return "soubor je větší než 1 MB";
    case EINVAL:
    case EISDIR:
      return "není to obyčejný soubor nebo je příliš velký";
    default:
      return "chyba " + std::to_string(err);
  }
}

std::string PlayerFiles::path(std::string_view treeName) const {
  if (!redirected) return std::string(treeName);
  if (dataHome.empty()) return "";
  return dataHome + "/" + baseName(treeName);
}

std::string PlayerFiles::settingsPath() const {
  if (!redirected) return "Data/kurzovka.conf";
  if (configHome.empty()) return "";
  return configHome + "/kurzovka.conf";
}

void PlayerFiles::prepare(const std::string& path) const {
  if (!redirected) return;
  const std::size_t slash = path.find_last_of('/');
  if (slash == std::string::npos || slash == 0) return;
  const std::string dir = path.substr(0, slash);
  // mkdir -p, one level at a time; an existing level is fine.
  for (std::size_t at = 1; at != std::string::npos;) {
    at = dir.find('/', at + 1);
    const std::string level = dir.substr(0, at);
    if (::mkdir(level.c_str(), 0700) != 0 && errno != EEXIST) return;
  }
}

std::vector<std::string> PlayerFiles::warnings() const {
  std::vector<std::string> out;
  const std::string save = path(kSaveFile), settings = settingsPath();
  if (save.empty() || settings.empty()) {
    const char* what = save.empty() && settings.empty() ? "postup, rekordy ani nastavení"
                       : save.empty()                   ? "postup ani rekordy"
                                                        : "nastavení";
    out.push_back(std::string("Kurzovka nenašla tvou domovskou složku (proměnná HOME není nastavená a účet žádnou "
                              "nemá): ") +
                  what + " se v této hře neuloží.");
  }
  // The save's folder and the settings' folder; one sentence when both fail
  // for one reason, as when the home cannot take the game's folders.
  const std::string saveDir = save.empty() ? "" : folderOf(save);
  const std::string settingsDir = settings.empty() || folderOf(settings) == saveDir ? "" : folderOf(settings);
  const int saveErr = saveDir.empty() ? 0 : cannotWrite(saveDir);
  const int settingsErr = settingsDir.empty() ? 0 : cannotWrite(settingsDir);
  auto say = [&out](const std::string& dirs, int err, const char* what) {
    out.push_back("Do " + dirs + " nejde zapisovat (" + reasonText(err) + "): " + what + " se v této hře neuloží.");
  };
  if (saveErr && saveErr == settingsErr) {
    say("složek " + quoted(saveDir) + " a " + quoted(settingsDir), saveErr, "postup, rekordy ani nastavení");
  } else {
    if (saveErr) say("složky " + quoted(saveDir), saveErr, "postup ani rekordy");
    if (settingsErr) say("složky " + quoted(settingsDir), settingsErr, "nastavení");
  }
  return out;
}

PlayerFiles locatePlayerFiles(const std::string& tree, bool installed, const EnvLookup& env,
                              const AccountHome& home) {
  PlayerFiles f;
  // The save lives in the tree's Data folder: that is the folder that must
  // take new files (the save's temporary file, the settings, results).
  const std::string dataFolder = tree.empty() ? "Data" : tree + "/Data";
  f.redirected = installed || !writableDir(dataFolder);
  if (f.redirected) {
    // Never a shared place such as the temporary folder, which another user
    // could have made first.
    const char* h = env("HOME");
    const std::string base = h && h[0] == '/' ? std::string(h) : home();
    f.dataHome = xdgDir(env, "XDG_DATA_HOME", base, ".local/share");
    f.configHome = xdgDir(env, "XDG_CONFIG_HOME", base, ".config");
  }
  return f;
}

}  // namespace kz
