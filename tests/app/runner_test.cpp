// The scenario runner's command language, through the real executable.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Result {
  int status;
  std::string out, err;
};

// Runs kurzovka-sim in a copy-free way: the data tree is its current
// directory, the save file lives in a scratch copy of Data/.
Result sim(const std::string& script, const std::string& args = "--seed 3") {
  fs::path dir = fs::temp_directory_path() / ("kz-sim-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::ofstream(dir / "script.txt") << script;
  std::string cmd = "cd '" KZ_DATA_DIR "' && '" KZ_SIM "' " + args + " '" + (dir / "script.txt").string() + "' >'" +
                    (dir / "out").string() + "' 2>'" + (dir / "err").string() + "'";
  int raw = std::system(cmd.c_str());
  auto slurp = [](const fs::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  Result r{WEXITSTATUS(raw), slurp(dir / "out"), slurp(dir / "err")};
  fs::remove_all(dir);
  return r;
}

TEST(Runner, QueriesPrintOneLineEach) {
  Result r = sim(
      "# a comment\n\nget MainMenu.left\nget Kampan.shown\nget labTachometr.fontcolor\nget CGauge1.forecolor\n"
      "get tKrajina.interval\nget tJedem.enabled\nvar speedLimit\nget memoSave.text\nget imgVlak.picture\n"
      "get Label9.caption\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "MainMenu.left=-24\nKampan.shown=0\nlabTachometr.fontcolor=#00FF00\nCGauge1.forecolor=#00FF00\n"
            "tKrajina.interval=1\ntJedem.enabled=0\nspeedLimit=80\nmemoSave.text=1\nimgVlak.picture=builtin\n"
            "Label9.caption=Vyhodnocení směny\n");
}

// `layers` prints the engine and the volumes now, then what the layers
// started since the last `layers`; `sounds` still lists the effect channel
// alone.
TEST(Runner, LayersReportTheEngineTheVolumesAndWhatStarted) {
  Result r = sim(
      "layers\nclick Label2\nclick Button1\nwait 40\nkey p\nkey p\nkey p\nkey p\nkey p\nwait 10\nlayers\n"
      "volume announcements 55\nclick btnMenu\nlayers\nsounds\nvolume horn 3\n");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out,
            "engine -\nvolumes engine=70 announcements=100 effects=100\n"
            "engine Zvuky/MotorKarosa.wav rate=1.030 gain=0.512\nvolumes engine=70 announcements=100 effects=100\n"
            "at 0 announce Zvuky/Hlaseni/Zastavka01.wav\n"
            "engine -\nvolumes engine=70 announcements=55 effects=100\nat 50 silence\n"
            "sound Zvuky//Tlacitko.wav\nsound Zvuky//Auta2.wav\nsound Zvuky//Tlacitko.wav\n");
  EXPECT_NE(r.err.find("line 16: unknown volume 'horn'"), std::string::npos) << r.err;
}

TEST(Runner, SetAndSetvarActAsAHandlerWould) {
  Result r = sim(
      "set labInformace.caption Restaurace U Kafků\nget labInformace.caption\nset tJedem.interval 250\n"
      "get tJedem.interval\nsetvar distance 4242\nvar distance\nset btnPlyn.enabled 0\nget btnPlyn.enabled\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out,
            "labInformace.caption=Restaurace U Kafků\ntJedem.interval=250\ndistance=4242\nbtnPlyn.enabled=0\n");
}

TEST(Runner, VirtualTimeRunsTheTimers) {
  // The route's 1 ms tick starts the line on its first turn.
  Result r = sim("var routeStage\nwait 1\nvar routeStage\nget Krajina1.left\n");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.substr(0, 13), "routeStage=1\n");
}

TEST(Runner, BadLinesEndTheRunWithStatusTwoAndNameTheLine) {
  struct Case {
    const char* script;
    const char* needle;
  };
  const Case cases[] = {
      {"get MainMenu.left\nfly away\n", "line 2"},
      {"get Nothing.left\n", "unknown control"},
      {"get MainMenu.colour\n", "unknown property"},
      {"var nothing\n", "unknown variable"},
      {"wait soon\n", "malformed number"},
      {"key 7\n", "line 1"},
  };
  for (const Case& c : cases) {
    Result r = sim(c.script);
    EXPECT_EQ(r.status, 2) << c.script;
    EXPECT_NE(r.err.find(c.needle), std::string::npos) << r.err;
  }
}

TEST(Runner, ShotWritesAnEightHundredBySixHundredPng) {
  fs::path png = fs::temp_directory_path() / ("kz-shot-" + std::to_string(::getpid()) + ".png");
  Result r = sim("shot " + png.string() + "\n");
  ASSERT_EQ(r.status, 0) << r.err;
  std::ifstream in(png, std::ios::binary);
  std::string head(24, '\0');
  in.read(head.data(), 24);
  EXPECT_EQ(head.substr(1, 3), "PNG");
  auto be32 = [&](int o) {
    return (static_cast<unsigned char>(head[o]) << 24) | (static_cast<unsigned char>(head[o + 1]) << 16) |
           (static_cast<unsigned char>(head[o + 2]) << 8) | static_cast<unsigned char>(head[o + 3]);
  };
  EXPECT_EQ(be32(16), 800);
  EXPECT_EQ(be32(20), 600);
  fs::remove(png);
}

TEST(Runner, ASeedMakesTheRunRepeatable) {
  const std::string script = "setvar waitingCount 0\nsetvar distance 0\nwait 3000\ndump\n";
  EXPECT_EQ(sim(script, "--seed 11").out, sim(script, "--seed 11").out);
}

}  // namespace
