#include "shell/player_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace kz {

namespace {

// $VAR when it is an absolute path (the XDG rule), else HOME + fallback.
std::string xdgDir(const EnvLookup& env, const char* var, const char* fallback) {
  const char* v = env(var);
  if (v && v[0] == '/') return std::string(v) + "/kurzovka";
  const char* home = env("HOME");
  std::string base = home && home[0] ? home : "/tmp";
  return base + "/" + fallback + "/kurzovka";
}

std::string baseName(std::string_view name) {
  const std::size_t slash = name.find_last_of('/');
  return std::string(slash == std::string_view::npos ? name : name.substr(slash + 1));
}

bool writableDir(const std::string& dir) { return ::access(dir.empty() ? "." : dir.c_str(), W_OK | X_OK) == 0; }

}  // namespace

std::string PlayerFiles::path(std::string_view treeName) const {
  if (!redirected) return std::string(treeName);
  return dataHome + "/" + baseName(treeName);
}

std::string PlayerFiles::settingsPath() const {
  if (!redirected) return "Data/kurzovka.conf";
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

PlayerFiles locatePlayerFiles(const std::string& tree, bool installed, const EnvLookup& env) {
  PlayerFiles f;
  // The save lives in the tree's Data folder: that is the folder that must
  // take new files (the save's temporary file, the settings, results).
  const std::string dataFolder = tree.empty() ? "Data" : tree + "/Data";
  f.redirected = installed || !writableDir(dataFolder);
  if (f.redirected) {
    f.dataHome = xdgDir(env, "XDG_DATA_HOME", ".local/share");
    f.configHome = xdgDir(env, "XDG_CONFIG_HOME", ".config");
  }
  return f;
}

}  // namespace kz
