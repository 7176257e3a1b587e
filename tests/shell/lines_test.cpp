// Several lines in one game: line 20 and every valid line file of the tree's
// Data folder, offered by the campaign's switch. A damaged second line is said
// once and never stops line 20; each line keeps its unlocks, results and
// drives apart from line 20's, which stay as they always were.
#include <gtest/gtest.h>

#include <algorithm>
#include <sys/wait.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "shell/handlers.h"
#include "shell/line_switch.h"
#include "shell/recording.h"
#include "shell/replay.h"
#include "shell/shell_fixture.h"
#include "stops/mission_driver.h"

namespace kz::test {
namespace {

// A line of three stops and two shifts.
constexpr std::string_view kLine7 =
    "# a short town line\n"
    "[linka]\n"
    "cislo | 7\n"
    "nazev | Nádraží – Výsluní\n"
    "smer | SMĚR: Výsluní\n"
    "zpet | SMĚR: Nádraží\n"
    "hlaseni-konecna | Konečná.\n"
    "lide-konecna | Zastavka/People0.bmp\n"
    "[zastavky]\n"
    "Nádraží | Nádraží | NÁDRAŽÍ | 10 | 2 | 3+1 | - | 70 | 345 | 0 | ne | Příští zastávka: Nádraží.\n"
    "Pošta | Pošta | Pošta | 1500 | 2 | 3+1 | - | 110 | 318 | 1 | ne | Příští zastávka: Pošta.\n"
    "Výsluní | Výsluní konečná | Výsluní točna | 3000 | 2 | - | - | 150 | 290 | 2 | ano | Příští zastávka: Výsluní.\n"
    "[znacky]\n"
    "500 | Silnice/Znacka50.bmp | 50\n"
    "[krizovatky]\n"
    "2200 | -\n"
    "[silnice]\n"
    "0 | 6000 | Silnice/Silnice1.bmp | -\n"
    "[krajina-zacatek]\n"
    "Maps/Map1.bmp | 464 | 0\n"
    "Maps/Les1.bmp | 1300 | 414\n"
    "[krajina]\n"
    "3 | 2 | 5 | 900 | 97 | Maps/Strom.bmp | -\n"
    "[smeny]\n"
    "1 | 7A | Kar. Renault | 6 | 3\n"
    "2 | 7 | Karosa B731 | 7 | 3\n"
    "[texty]\n"
    "1 | Krátká jízda.\n"
    "2 | Ještě jednou.\n";

// The first `find` of the text becomes `replace`.
std::string changed(std::string_view text, std::string_view find, std::string_view replace) {
  std::string s(text);
  const std::size_t at = s.find(find);
  EXPECT_NE(at, std::string::npos) << find;
  return at == std::string::npos ? s : s.replace(at, find.size(), replace);
}

// Line 3: five stops, three shifts.
std::string line3() {
  std::string t = changed(kLine7, "cislo | 7", "cislo | 3");
  t = changed(t, "Pošta | Pošta | Pošta | 1500 | 2 | 3+1 | - | 110 | 318 | 1 |",
              "Pošta | Pošta | Pošta | 1500 | 2 | 3+1 | - | 110 | 318 | 1 | ne | Příští zastávka: Pošta.\n"
              "Sklárna | Sklárna | Sklárna | 3000 | 1 | 3+1 | - | 120 | 310 | 1 | ne | Příští zastávka: Sklárna.\n"
              "Školní | Školní | Školní | 4500 | 3 | 3+1 | - | 130 | 300 | 1 |");
  t = changed(t, "| 3000 | 2 | - |", "| 6000 | 2 | - |");
  t = changed(t, "0 | 6000 | Silnice", "0 | 9000 | Silnice");
  return changed(t, "2 | 7 | Karosa B731 | 7 | 3\n", "2 | 3 | Karosa B731 | 7 | 3\n3 | 3N | Karosa B951 | 9 | 5\n");
}

int lineOf(std::string_view text, std::string_view what) {
  const std::size_t at = text.find(what);
  return static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n')) + 1;
}

class Lines : public ShellTest {
 protected:
  // The tree holds the lines each test gives it, and line 20.
  void SetUp() override {
    ShellTest::SetUp();
    for (const std::string& name : AssetStore(data.path().string()).listFolder("Data"))
      if (name.starts_with("Linka") && name != "Linka20.txt") putFile(tree("Data/" + name), std::nullopt);
    fs::remove_all(tree("Linky"));  // the links to the shipped lines' art
  }
  fs::path tree(const std::string& path) const { return data.path() / path; }
  // Line n's pictures, texts and sounds where the game looks for them: line
  // 20's under Linky/n/, with a level text of the line's own.
  void giveArt(int n, int shifts) {
    const fs::path built = fs::absolute(KZ_DATA_DIR);
    const std::string dir = "Linky/" + std::to_string(n) + "/";
    auto link = [&](const std::string& from, const std::string& to) {
      fs::create_directories(tree(dir + to).parent_path());
      fs::create_symlink(built / from, tree(dir + to));
    };
    link("Textures/Mapa.bmp", "Textures/Mapa.bmp");
    link("JizdniRady/20a.bmp", "JizdniRady/" + std::to_string(n) + "a.bmp");
    for (int k = 1; k <= shifts; ++k) {
      link("Textures/Mise/00" + std::to_string(k) + ".jpg", "Textures/Mise/00" + std::to_string(k) + ".jpg");
      putFile(tree(dir + "Data/LEVEL" + std::to_string(k) + ".txt"),
              "Linka " + std::to_string(n) + ", smena " + std::to_string(k) + "\r\n");
    }
    fs::create_directories(tree(dir + "Zvuky"));
    fs::create_directory_symlink(built / "Zvuky/Hlaseni", tree(dir + "Zvuky/Hlaseni"));
    // The pictures that carry the line's number: liveries, platforms, line buses.
    fs::create_directory_symlink(built / "Textures/Vozy", tree(dir + "Textures/Vozy"));
    fs::create_directory_symlink(built / "Zastavka", tree(dir + "Zastavka"));
    fs::create_directory_symlink(built / "Doprava", tree(dir + "Doprava"));
  }
  std::vector<std::string> switchCaptions() {
    std::vector<std::string> out;
    for (const Game::LineButton& b : game().lineButtons) out.push_back(b.button->caption());
    return out;
  }
  Control& lineButton(int n) { return *game().scene.find("btnLinka" + std::to_string(n)); }
  void chooseOnTheCampaign(int n) {
    click(c().Label2);
    click(&lineButton(n));
  }
};

TEST_F(Lines, TheSwitchOffersLineTwentyAndEveryValidLineAndSaysTheOthersOnce) {
  const std::string damaged = changed(kLine7, "| 1500 |", "| 5 |");
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;  // Data/NAME, text
    std::vector<std::string> offered;                        // the switch's captions; none: no switch
    std::vector<std::string> told;
  } cases[] = {
      {"only line 20", {}, {}, {}},
      {"line 7 beside", {{"Linka7.txt", std::string(kLine7)}}, {"Linka 20", "Linka 7"}, {}},
      {"line 7 damaged",
       {{"Linka7.txt", damaged}},
       {},
       {"Soubor linky Data/Linka7.txt, řádek " + std::to_string(lineOf(damaged, "Pošta |")) +
        ": zastávka „Pošta“ musí ležet dál než předchozí (10). Linka 7 se nedá vybrat."}},
      {"line 3 of five stops and three shifts, line 7",
       {{"Linka3.txt", line3()}, {"Linka7.txt", std::string(kLine7)}},
       {"Linka 20", "Linka 3", "Linka 7"},
       {}},
      {"a file whose line is another",
       {{"Linka7.txt", changed(kLine7, "cislo | 7", "cislo | 8")}},
       {},
       {"Soubor linky Data/Linka7.txt: v souboru je linka 8, ne 7. Linka 7 se nedá vybrat."}},
      {"names that are no line file's",
       {{"Linka07.txt", std::string(kLine7)}, {"Linka7a.txt", std::string(kLine7)}, {"Linka7.bak", std::string(kLine7)}},
       {},
       {}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    for (const auto& [name, text] : k.files) putFile(tree("Data/" + name), text);
    start("3\r\n");
    EXPECT_EQ(session->errors().drain(), k.told);
    EXPECT_EQ(switchCaptions(), k.offered);
    EXPECT_EQ(game().scene.find("btnLinka20") != nullptr, !k.offered.empty());
    // Line 20 is chosen and drives as it always has.
    EXPECT_EQ(game().line.number(), 20);
    startMission(1);
    EXPECT_EQ(c().labInformace->caption(), "ZDIBY");
    EXPECT_EQ(c().labHodiny->caption(), "08");
    for (const auto& [name, text] : k.files) putFile(tree("Data/" + name), std::nullopt);
  }
}

TEST_F(Lines, ChoosingALineShowsItsShiftsTextsAndPictures) {
  putFile(tree("Data/Linka3.txt"), line3());
  putFile(tree("Data/Data-linka3.dll"), std::string("3\r\n"));
  giveArt(3, 3);
  start("9\r\n");
  chooseOnTheCampaign(3);
  EXPECT_EQ(session->errors().drain(), std::vector<std::string>{});
  EXPECT_EQ(game().line.number(), 3);
  for (int n = 1; n <= 9; ++n) EXPECT_EQ(missionButton(n)->visible(), n <= 3) << n;
  EXPECT_EQ(c().Memo1->lines(), std::vector<std::string>{"Linka 3, smena 1"});
  EXPECT_EQ(c().imgKampan->pictureSource(), "Linky/3/Textures/Mise/001.jpg");
  EXPECT_EQ(c().imgMapa->pictureSource(), "Linky/3/Textures/Mapa.bmp");
  EXPECT_EQ(c().imgJizdniRad->pictureSource(), "Linky/3/JizdniRady/3a.bmp");
  EXPECT_EQ(lineButton(3).color(), 0xF2B632u);
  click(missionButton(3));
  EXPECT_EQ(c().Memo1->lines(), std::vector<std::string>{"Linka 3, smena 3"});
  click(c().Button1);
  EXPECT_EQ(c().labLinka->caption(), "3N");
  EXPECT_EQ(c().labHodinyPlan->caption(), "09");
  EXPECT_EQ(c().labInformace->caption(), "NÁDRAŽÍ");

  // Back on line 20 its nine shifts, texts and pictures are there again.
  click(c().btnMenu);
  chooseOnTheCampaign(20);
  for (int n = 1; n <= 9; ++n) EXPECT_TRUE(missionButton(n)->visible()) << n;
  EXPECT_EQ(c().Memo1->lines(), levelText(1));
  EXPECT_EQ(c().imgKampan->pictureSource(), "Textures/Mise/001.jpg");
  EXPECT_EQ(c().imgMapa->pictureSource(), "Textures/Mapa.bmp");
  EXPECT_EQ(c().imgJizdniRad->pictureSource(), "JizdniRady/20a.bmp");
  EXPECT_EQ(session->errors().drain(), std::vector<std::string>{});
}

// The pictures that carry a line's number (the platform's displays, the
// liveries, the oncoming line buses) come from the line's own folder; those
// without it stay shared.
TEST_F(Lines, TheLinesOwnNumberedPicturesAreTheOnesDriven) {
  putFile(tree("Data/Linka3.txt"), changed(line3(), "| 1500 | 2 |", "| 1500 | 3 |"));
  putFile(tree("Data/Data-linka3.dll"), std::string("3\r\n"));
  giveArt(3, 3);
  start("9\r\n");
  chooseOnTheCampaign(3);
  std::set<std::string> seen;
  auto look = [&] {
    for (const Control* p : {c().Zastavka1, c().Zastavka2, c().MainAutobus, c().imgAuto5})
      if (!p->pictureSource().empty()) seen.insert(AssetStore::normalize(p->pictureSource()));
  };
  MissionDriver driver(*session);
  driver.eachSlice = look;
  const MissionRun run = driver.drive(3);
  ASSERT_TRUE(run.failure.empty()) << run.failure;
  for (const char* own : {"Linky/3/Zastavka/Stanice3.bmp", "Linky/3/Zastavka/Stanice3a.bmp"})
    EXPECT_TRUE(seen.contains(own)) << own;
  EXPECT_TRUE(seen.contains("Zastavka/Stanice2.bmp"));  // no number on it: shared
  for (const std::string& path : seen) {
    const bool numbered = path.starts_with("Zastavka/Stanice3") || path.starts_with("Textures/Vozy/") ||
                          path.starts_with("Doprava/AutobusMHD");
    EXPECT_FALSE(numbered) << path << " is line 20's";
  }
  EXPECT_TRUE(std::any_of(seen.begin(), seen.end(),
                          [](const std::string& p) { return p.starts_with("Linky/3/Textures/Vozy/"); }));
  EXPECT_EQ(session->errors().drain(), std::vector<std::string>{});
}

TEST_F(Lines, EachLineUnlocksItsOwnShiftsInItsOwnSave) {
  putFile(tree("Data/Linka7.txt"), std::string(kLine7));
  giveArt(7, 2);
  start("3\r\n");
  chooseOnTheCampaign(7);
  // A line without a save yet opens its first shift.
  EXPECT_EQ(c().editSave->caption(), "1");
  EXPECT_TRUE(missionButton(1)->enabled());
  EXPECT_FALSE(missionButton(2)->enabled());
  // The evaluation's button unlocks the next shift of the line driven, up to
  // its last, and writes it at once.
  for (const char* level : {"2", "2"}) {
    game().dispatch(BitBtn13Click);
    EXPECT_EQ(c().editSave->caption(), level);
  }
  EXPECT_EQ(fileBytes(tree("Data/Data-linka7.dll")), "2\r\n");
  EXPECT_EQ(fileBytes(savePath()), "3\r\n");

  chooseOnTheCampaign(20);
  EXPECT_EQ(c().editSave->caption(), "3");
  for (int n = 1; n <= 9; ++n) EXPECT_EQ(missionButton(n)->enabled(), n <= 3) << n;
  chooseOnTheCampaign(7);
  EXPECT_TRUE(missionButton(2)->enabled());

  // Another game raised line 7's level meanwhile: closing never lowers it,
  // and line 20's save is written as the design writes it.
  putFile(tree("Data/Data-linka7.dll"), std::string("9\r\n"));
  click(c().btnMenu);
  chooseOnTheCampaign(20);
  game().close();
  EXPECT_EQ(fileBytes(tree("Data/Data-linka7.dll")), "9\r\n");
  EXPECT_EQ(fileBytes(savePath()), "3\r\n");
  restart();
  EXPECT_EQ(c().editSave->caption(), "3");
  chooseOnTheCampaign(7);
  EXPECT_EQ(c().editSave->caption(), "9");
  EXPECT_EQ(session->errors().drain(), std::vector<std::string>{});
}

TEST_F(Lines, TwoLinesKeepTheirBestResultsApart) {
  putFile(tree("Data/Linka7.txt"), std::string(kLine7));
  giveArt(7, 2);
  putFile(tree("Data/Vysledky.txt"), std::string("1 87 4\r\n"));
  putFile(tree("Data/Vysledky-linka7.txt"), std::string("# line 7\r\n2 55 2\r\n"));
  start("3\r\n");
  const std::string line20Best = c().labRekord1->caption();
  EXPECT_FALSE(line20Best.empty());
  EXPECT_TRUE(c().labRekord2->caption().empty());
  chooseOnTheCampaign(7);
  EXPECT_TRUE(c().labRekord1->caption().empty());
  EXPECT_FALSE(c().labRekord2->caption().empty());

  MissionDriver driver(*session);
  const MissionRun run = driver.drive(1);
  ASSERT_TRUE(run.failure.empty()) << run.failure;
  EXPECT_EQ(run.stops.size(), 3u);
  const std::string row = "1 " + std::to_string(game().v.shiftScore) + " " + std::to_string(game().v.shiftStars);
  EXPECT_EQ(fileBytes(tree("Data/Vysledky-linka7.txt")), "# line 7\r\n" + row + "\r\n2 55 2\r\n");
  EXPECT_EQ(fileBytes(tree("Data/Vysledky.txt")), "1 87 4\r\n");
  EXPECT_EQ(fileBytes(tree("Data/Data-linka7.dll")), "2\r\n");
  EXPECT_EQ(fileBytes(savePath()), "3\r\n");
  chooseOnTheCampaign(20);
  EXPECT_EQ(c().labRekord1->caption(), line20Best);
  EXPECT_TRUE(c().labRekord2->caption().empty());
  EXPECT_EQ(session->errors().drain(), std::vector<std::string>{});
}

// A drive of line 7 is kept under its line's name, carries its line, plays
// back as it was driven and races line 7's shifts only.
TEST_F(Lines, ADriveCarriesItsLineAndItsGhostRacesOnlyThatLine) {
  putFile(savePath(), std::string("1\r\n"));
  putFile(tree("Data/Linka7.txt"), std::string(kLine7));
  giveArt(7, 2);
  SessionOptions opt;
  opt.dataRoot = data.path().string();
  opt.seed = 8;
  opt.keepDrives = true;
  const fs::path jizdy = tree("Data/Jizdy");

  Session live(opt);
  ASSERT_TRUE(live.game().chooseLine(7));
  MissionDriver driver(live);
  ASSERT_TRUE(driver.drive(1).failure.empty());
  EXPECT_FALSE(fs::exists(jizdy / "smena1-posledni.jizda"));
  auto kept = loadDrive((jizdy / "linka7-smena1-rekord.jizda").string());
  ASSERT_TRUE(std::holds_alternative<Drive>(kept));
  const Drive& d = std::get<Drive>(kept);
  EXPECT_EQ(d.line, 7);
  EXPECT_EQ(d.lines.at(7).saveText, "1");
  EXPECT_EQ(fileBytes(jizdy / "linka7-smena1-posledni.jizda"), fileBytes(jizdy / "linka7-smena1-rekord.jizda"));

  Session replay(opt);
  replay.startReplay(d);
  replay.wait(d.end - replay.now());
  EXPECT_EQ(replay.game().line.number(), 7);
  EXPECT_EQ(replay.game().v.shiftScore, d.result->score);
  EXPECT_EQ(replay.game().c.labVykaz->caption(), "Výkaz směny 1 · linka 7A");
  EXPECT_EQ(replay.errors().drain(), std::vector<std::string>{});
  // A tree without the drive's line says so.
  Drive elsewhere = d;
  elsewhere.lines.emplace(9, LineStart{});
  Session lacking(opt);
  lacking.startReplay(elsewhere);
  EXPECT_EQ(lacking.errors().drain(),
            std::vector<std::string>{"Záznam jízdy je z linky 9, kterou tahle hra nemá: bez ní se jízda nepřehraje tak, "
                                     "jak se jela."});

  // Line 7's shift 1 again: its best drive races beside it.
  live.wait(1000);
  live.clickControl(*live.game().c.Label2);
  live.clickControl(*live.game().c.btnMise1);
  live.clickControl(*live.game().c.Button1);
  EXPECT_TRUE(live.game().ghost.has_value());
  // Line 7's drive in line 20's place never races line 20.
  live.clickControl(*live.game().c.btnMenu);
  fs::copy_file(jizdy / "linka7-smena1-rekord.jizda", jizdy / "smena1-rekord.jizda");
  ASSERT_TRUE(live.game().chooseLine(20));
  live.clickControl(*live.game().c.Label2);
  live.clickControl(*live.game().c.btnMise1);
  live.clickControl(*live.game().c.Button1);
  EXPECT_EQ(live.game().line.number(), 20);
  EXPECT_FALSE(live.game().ghost.has_value());
  EXPECT_EQ(live.errors().drain(), std::vector<std::string>{});
}

// The runner's `line` shows the line and chooses one as the switch does.
TEST_F(Lines, TheRunnerShowsAndChoosesTheLine) {
  const fs::path dir = data.path();
  putFile(savePath(), std::string("1\r\n"));
  putFile(tree("Data/Linka7.txt"), std::string(kLine7));
  giveArt(7, 2);
  putFile(dir / "script.txt", std::string("line\nclick Label2\nline 7\nline\nget btnMise2.enabled\n"
                                                 "get btnMise3.visible\nclick Button1\nline 20\n"));
  // Under the leak checker its list of suppressions stays off standard error.
  const std::string cmd = "cd '" + dir.string() + "' && LSAN_OPTIONS=\"$LSAN_OPTIONS:print_suppressions=0\" timeout 120 '" KZ_SIM
                          "' --seed 5 script.txt > out.txt 2> err.txt";
  EXPECT_EQ(WEXITSTATUS(std::system(cmd.c_str())), 2);
  EXPECT_EQ(fileBytes(dir / "out.txt"), "line 20\nline 7\nbtnMise2.enabled=0\nbtnMise3.visible=0\n");
  EXPECT_EQ(fileBytes(dir / "err.txt"),
            "line 8: the line is chosen on the main menu, with no evaluation waiting: line 20\n");
}

}  // namespace
}  // namespace kz::test
