// Where the player's own files live. Run from a data tree it may write (the
// build folder, the runner, the tests) they stay in the tree where the game
// has always kept them; from an installed, read-only tree they go to the XDG
// directories of the player: files of play to $XDG_DATA_HOME/kurzovka, the
// settings to $XDG_CONFIG_HOME/kurzovka. Without HOME the account's home
// stands in; with no home at all nothing is kept, and the player is told.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kz {

struct PlayerFiles {
  bool redirected = false;  // the tree is not the place for the player's files
  std::string dataHome;     // $XDG_DATA_HOME/kurzovka, when redirected; "" = none found
  std::string configHome;   // $XDG_CONFIG_HOME/kurzovka, when redirected; "" = none found

  // The path of a player file the game names relative to its tree (the save
  // "Data//Data.dll", a best-results file beside it): unchanged in the tree,
  // else that file's name in dataHome; "" when there is no place for it.
  std::string path(std::string_view treeName) const;
  // The settings file: "kurzovka.conf" beside the save in the tree, else in
  // configHome; "" when there is no place for it.
  std::string settingsPath() const;
  // Creates the directory that `path` (one of the above) lies in, with its
  // parents, when it is a redirected one; nothing for the tree's own folders.
  void prepare(const std::string& path) const;
  // Once the folders are prepared: a sentence for the player for each kind
  // of file this run cannot keep (no home, a folder that cannot be written),
  // with the reason. None when everything can be kept.
  std::vector<std::string> warnings() const;
};

using EnvLookup = std::function<const char*(const char*)>;
// The home directory of the user account the game runs as; "" for none.
using AccountHome = std::function<std::string()>;
std::string accountHome();

// `tree` is the data tree the game runs in ("" = the current directory);
// `installed` says it was found as the installed tree, which a packaged game
// never writes into, even where the file system would let it (root).
PlayerFiles locatePlayerFiles(const std::string& tree, bool installed, const EnvLookup& env,
                              const AccountHome& home = accountHome);

// Why a file or folder could not be used, in a few Czech words, from errno.
std::string reasonText(int err);

}  // namespace kz
