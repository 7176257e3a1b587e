// What the game does before its window opens: reads the command line and
// finds the data tree it runs in.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kz {

struct CommandLine {
  bool help = false;
  bool version = false;
  std::optional<bool> fullscreen;  // --fullscreen / --windowed; the last one counts
  std::string dataDir;             // --data-dir DIR, "" when not given
  std::string replayFile;          // --replay FILE, "" when not given
};

// GNU style: long options, "--data-dir DIR" or "--data-dir=DIR", "--" ends
// the options. Anything else gives nothing and `error` one line to show.
std::optional<CommandLine> parseCommandLine(std::span<char* const> args, std::string& error);
std::string helpText();
std::string versionText();

// The top-level folders of the tree that `dir` lacks; none when it holds it.
std::vector<std::string> missingParts(const std::string& dir);

struct DataSearch {
  std::string dataDir;                 // from the command line
  std::string cwd;                     // the current directory
  std::vector<std::string> installed;  // the installed trees, most likely first
  std::string besideExe;               // the build folder's tree
};
struct DataTree {
  std::string dir;
  bool installed = false;
};
// --data-dir, else the current directory if it holds the tree, else an
// installed tree, else the tree beside the executable. When none holds it:
// nothing, and `error` names the directory and what is missing there.
std::optional<DataTree> findDataTree(const DataSearch& s, std::string& error);

// The search as this executable sees it: /proc/self/exe, the installed
// prefix it was built for.
DataSearch dataSearchFor(std::string dataDir);

}  // namespace kz
