// The command line and the search for the data tree.
#include "app/launch.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <vector>

namespace kz {
namespace {

namespace fs = std::filesystem;

// One command line and what must come of it. For a refused row only errorHas is compared; for an
// accepted row only fullscreen, dataDir and replayFile are.
struct ArgsCase {
  std::vector<const char*> args;
  bool ok;
  // Empty means neither window option was given, which the test keeps apart from false, the result
  // of --windowed.
  std::optional<bool> fullscreen;
  const char* dataDir;
  const char* errorHas;  // a piece of the one-line message
  const char* replayFile = "";
};

TEST(CommandLine, GnuStyleOptionsAndOneLineRefusals) {
  // With both window options the later one decides, so the third row ends fullscreen. An empty
  // folder is refused in two ways: as a separate argument it draws the message about a missing
  // folder, while "--data-dir=" counts as an unknown option. After "--" even "--help" is a plain
  // argument, and those are refused.
  const ArgsCase cases[] = {
      {{}, true, std::nullopt, "", ""},
      {{"--windowed"}, true, false, "", ""},
      {{"--windowed", "--fullscreen"}, true, true, "", ""},
      {{"--data-dir", "/opt/kz"}, true, std::nullopt, "/opt/kz", ""},
      {{"--data-dir=rel/dir", "--windowed"}, true, false, "rel/dir", ""},
      {{"--data-dir"}, false, std::nullopt, "", "\u201E--data-dir\u201C chce složku"},
      {{"--data-dir", ""}, false, std::nullopt, "", "chce složku"},
      {{"--data-dir="}, false, std::nullopt, "", "neznámá volba \u201E--data-dir=\u201C"},
      {{"--fulscreen"}, false, std::nullopt, "", "neznámá volba \u201E--fulscreen\u201C"},
      {{"-h"}, false, std::nullopt, "", "neznámá volba \u201E-h\u201C"},
      {{"level3"}, false, std::nullopt, "", "nečekaný argument \u201Elevel3\u201C"},
      {{"--", "--help"}, false, std::nullopt, "", "nečekaný argument \u201E--help\u201C"},
      {{"--replay", "jizda.jizda", "--windowed"}, true, false, "", "", "jizda.jizda"},
      {{"--replay=a b.jizda"}, true, std::nullopt, "", "", "a b.jizda"},
      {{"--replay"}, false, std::nullopt, "", "\u201E--replay\u201C chce soubor"},
  };
  for (const ArgsCase& k : cases) {
    // The program's name takes the first place, as in main's argv. The const_cast only fits the
    // literals to the char* elements.
    std::vector<char*> argv = {const_cast<char*>("kurzovka")};
    std::string trace;
    for (const char* a : k.args) argv.push_back(const_cast<char*>(a)), trace += std::string(a) + " ";
    SCOPED_TRACE(trace);
    std::string error;
    auto cl = parseCommandLine(argv, error);
    // A mismatch ends the whole test here, so the accepted branch below never reads through an
    // empty result.
    ASSERT_EQ(cl.has_value(), k.ok) << error;
    if (!k.ok) {
      EXPECT_NE(error.find(k.errorHas), std::string::npos) << error;
      EXPECT_EQ(error.find('\n'), std::string::npos);
      EXPECT_NE(error.find("kurzovka --help"), std::string::npos);
      continue;
    }
    EXPECT_EQ(cl->fullscreen, k.fullscreen);
    EXPECT_EQ(cl->dataDir, k.dataDir);
    EXPECT_EQ(cl->replayFile, k.replayFile);
  }
  // Neither option cuts the parsing short: given together, both flags must be set.
  std::vector<char*> argv = {const_cast<char*>("kurzovka"), const_cast<char*>("--help"),
                             const_cast<char*>("--version")};
  std::string error;
  auto cl = parseCommandLine(argv, error);
  ASSERT_TRUE(cl);
  EXPECT_TRUE(cl->help && cl->version);
  for (const char* option : {"--fullscreen", "--windowed", "--data-dir", "--replay", "--help", "--version"})
    EXPECT_NE(helpText().find(option), std::string::npos) << option;
  // Every key the game answers, the volume keys among them.
  for (const char* key : {"P ", "B ", "D ", "A ", "Esc", "F11", "F5", "F6", "F7", "F8", "F9", "F10"})
    EXPECT_NE(helpText().find(key), std::string::npos) << key;
}

class DataTreeSearch : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the six X's, so the template has to be a writable
    // string, and root is taken from it only afterwards.
    std::string tmpl = (fs::temp_directory_path() / "kz-launch-XXXXXX").string();
    ASSERT_TRUE(mkdtemp(tmpl.data()));
    root = tmpl;
    for (const char* part :
         {"Textures", "JizdniRady", "Maps", "Silnice", "Zastavka", "Chodci", "Doprava", "Zvuky", "Data"}) {
      fs::create_directories(root / "installed" / part);
      fs::create_directories(root / "build/data" / part);
      // "half" gets seven of the nine folders, lacking Maps and Zvuky, the two that the message
      // test expects by name.
      if (std::string(part) != "Zvuky" && std::string(part) != "Maps") fs::create_directories(root / "half" / part);
    }
    // "empty" exists without a single data folder, whereas "nowhere", used in the cases below, is
    // never created.
    fs::create_directories(root / "empty");
  }
  void TearDown() override { fs::remove_all(root); }
  std::string at(const char* rel) const { return (root / rel).string(); }
  fs::path root;
};

TEST_F(DataTreeSearch, FoundInTheOrderOfTheSearchOrNamedWithWhatIsMissing) {
  struct Case {
    const char* name;
    // Filled in the order of the search: the --data-dir folder, the current directory, the list of
    // installed places, the folder beside the program.
    DataSearch search;
    const char* dir;  // nullptr: not found
    bool installed;
  };
  // Places after the expected one often hold a full tree too, so a wrong order shows up as a wrong
  // dir. In the third row "empty" and "nowhere" fail, then "installed" must win over the complete
  // build/data. The last row has a full tree in the current directory, yet the incomplete
  // --data-dir must end the search.
  const Case cases[] = {
      {"--data-dir wins", {at("build/data"), at("installed"), {at("installed")}, ""}, "build/data", false},
      {"the current directory", {"", at("build/data"), {at("installed")}, ""}, "build/data", false},
      {"then the installed tree",
       {"", at("empty"), {at("nowhere"), at("installed")}, at("build/data")},
       "installed",
       true},
      {"then the one beside the program", {"", at("empty"), {at("nowhere")}, at("build/data")}, "build/data", false},
      {"nowhere", {"", at("empty"), {at("nowhere")}, at("half")}, nullptr, false},
      {"a wrong --data-dir is not passed over", {at("half"), at("installed"), {}, ""}, nullptr, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    std::string error;
    auto tree = findDataTree(k.search, error);
    ASSERT_EQ(tree.has_value(), k.dir != nullptr) << error;
    if (tree) {
      EXPECT_EQ(tree->dir, at(k.dir));
      // True only for a tree found through the installed list: the same kind of complete tree
      // reached by another way reports false.
      EXPECT_EQ(tree->installed, k.installed);
    }
  }
  // The message names the directory and what it lacks, on one line.
  std::string error;
  EXPECT_FALSE(findDataTree({at("half"), "", {}, ""}, error));
  EXPECT_EQ(error, "Kurzovka nenašla data hry: ve složce \u201E" + at("half") +
                       "\u201C chybí Maps, Zvuky. Spusť hru ve složce s daty nebo s volbou --data-dir SLOŽKA.");
  // Without --data-dir the message details the current directory, here lacking all nine folders,
  // and names the other place tried in a sentence of its own.
  EXPECT_FALSE(findDataTree({"", at("empty"), {at("nowhere")}, ""}, error));
  EXPECT_NE(error.find("ve složce \u201E" + at("empty") +
                       "\u201C chybí Textures, JizdniRady, Maps, Silnice, "
                       "Zastavka, Chodci, Doprava, Zvuky, Data."),
            std::string::npos)
      << error;
  EXPECT_NE(error.find("Nejsou ani v \u201E" + at("nowhere") + "\u201C."), std::string::npos) << error;
}

}  // namespace
}  // namespace kz
