/*
 * Turns the program's arguments into a CommandLine and picks the folder the game data is read
 * from. dataSearchFor collects the candidate folders from the system, and findDataTree then tries
 * them in order, using missingParts to test each one. The two are separate, so the choice depends
 * only on the DataSearch passed in and on the folders on disk. Failures come back as an empty
 * optional with a Czech message in `error`; on success `error` is left untouched.
 */
#include "app/launch.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

namespace kz {

namespace {

// The folders every data tree has, as the game reads them.
constexpr const char* kParts[] = {"Textures", "JizdniRady", "Maps",  "Silnice", "Zastavka",
                                  "Chodci",   "Doprava",    "Zvuky", "Data"};

// stat follows symbolic links, so a link to a folder counts as a folder. A path that cannot be
// examined counts as absent.
bool isDir(const std::string& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string quoted(const std::string& s) { return "\u201E" + s + "\u201C"; }

// The separator goes in only once `out` holds text, so "Maps" and "Data" give "Maps, Data" and an
// empty list gives "".
std::string joined(const std::vector<std::string>& parts) {
  std::string out;
  for (const std::string& p : parts) out += (out.empty() ? "" : ", ") + p;
  return out;
}

}  // namespace

std::optional<CommandLine> parseCommandLine(std::span<char* const> args, std::string& error) {
  CommandLine cl;
  bool options = true;
  // Starts at 1 because args[0] is the program's name. --help and --version do not end the loop,
  // so a bad argument after them still fails the whole parse.
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string a = args[i];
    if (options && a == "--") {
      options = false;
    } else if (options && a == "--help") {
      cl.help = true;
    } else if (options && a == "--version") {
      cl.version = true;
    } else if (options && a == "--fullscreen") {
      cl.fullscreen = true;
    } else if (options && a == "--windowed") {
      // Stores false instead of clearing the optional, so a requested window stays distinct from
      // no choice at all.
      cl.fullscreen = false;
    } else if (options && a == "--data-dir") {
      // The next word is taken whatever it looks like: "--data-dir --help" names a folder
      // "--help". Only a missing or empty word is refused.
      if (i + 1 >= args.size() || args[i + 1][0] == '\0') {
        error = "kurzovka: volba \u201E--data-dir\u201C chce složku; zkus \u201Ekurzovka --help\u201C";
        return std::nullopt;
      }
      cl.dataDir = args[++i];
    } else if (options && a.starts_with("--data-dir=") && a.size() > 11) {
      // 11 is the length of "--data-dir=". With nothing after the equals sign the size test fails
      // and the argument ends up as an unknown option.
      cl.dataDir = a.substr(11);
    } else if (options && a == "--replay") {
      if (i + 1 >= args.size() || args[i + 1][0] == '\0') {
        error = "kurzovka: volba \u201E--replay\u201C chce soubor se záznamem jízdy; zkus \u201Ekurzovka --help\u201C";
        return std::nullopt;
      }
      cl.replayFile = args[++i];
    } else if (options && a.starts_with("--replay=") && a.size() > 9) {
      // 9 is the length of "--replay="; the two numbers here must change together with the
      // option's name.
      cl.replayFile = a.substr(9);
    } else {
      // After "--" even a word starting with a dash is reported as an unexpected argument, since
      // no positional arguments are accepted.
      error = "kurzovka: " + std::string(options && a.starts_with("-") ? "neznámá volba " : "nečekaný argument ") +
              quoted(a) + "; zkus \u201Ekurzovka --help\u201C";
      return std::nullopt;
    }
  }
  return cl;
}

std::string helpText() {
  return "Použití: kurzovka [VOLBA]…\n"
         "Jezdíš s autobusem linky 20 ze Zdib do Klutovel.\n"
         "\n"
         "  --fullscreen       hraj na celé obrazovce\n"
         "  --windowed         hraj v okně 800 × 600\n"
         "  --data-dir SLOŽKA  data hry ber ze SLOŽKY\n"
         "  --replay SOUBOR    přehraj záznam jízdy ze SOUBORU a skonči\n"
         "  --help             vypiš tuto nápovědu a skonči\n"
         "  --version          vypiš verzi a skonči\n"
         "\n"
         "Řízení: P plyn, B brzda, D dveře, A alarm dveří, Esc pauza,\n"
         "F11 celá obrazovka nebo okno. Hraje se i s gamepadem. Z držená na\n"
         "zastávce zrychlí výstup a nástup 4×; v pauze se zapíná moderní\n"
         "ovládání, zrychlení času a pomoc při zastavování.\n"
         "Hlasitost o 10 % dolů a nahoru: F5 a F6 motor, F7 a F8 hlášení\n"
         "zastávek, F9 a F10 ostatní zvuky; nová hlasitost se na vteřinu ukáže.\n"
         "Záznam: mezerník pauza, 1 2 4 8 rychlost, Esc konec.\n"
         "\n"
         "Data hry hledá v SLOŽCE z --data-dir, jinak v aktuální složce,\n"
         "jinak v nainstalovaných datech, jinak vedle programu. Uloženou hru\n"
         "a nastavení drží v datech, smí-li do nich psát, jinak\n"
         "v $XDG_DATA_HOME/kurzovka a $XDG_CONFIG_HOME/kurzovka.\n";
}

std::string versionText() {
  return std::string("kurzovka ") + KZ_VERSION +
         "\n"
         "Licence GPLv3+: GNU GPL verze 3 nebo pozdější <https://gnu.org/licenses/gpl.html>.\n"
         "Toto je svobodný software: smíte jej měnit a šířit. Není poskytována ŽÁDNÁ ZÁRUKA\n"
         "v rozsahu povoleném zákonem.\n";
}

std::vector<std::string> missingParts(const std::string& dir) {
  std::vector<std::string> missing;
  for (const char* part : kParts)
    if (!isDir((dir.empty() ? std::string(".") : dir) + "/" + part)) missing.push_back(part);
  return missing;
}

std::optional<DataTree> findDataTree(const DataSearch& s, std::string& error) {
  auto fail = [&error](const std::string& dir, const std::vector<std::string>& missing, const std::string& also) {
    error = "Kurzovka nenašla data hry: ve složce " + quoted(dir) + " chybí " + joined(missing) + "." + also +
            " Spusť hru ve složce s daty nebo s volbou --data-dir SLOŽKA.";
    return std::nullopt;
  };
  if (!s.dataDir.empty()) {
    auto missing = missingParts(s.dataDir);
    // A folder given by the user is final: if it is incomplete the search fails here and does not
    // fall back to another tree.
    if (!missing.empty()) return fail(s.dataDir, missing, "");
    return DataTree{s.dataDir, false};
  }
  // Kept for the final message, which lists what the current directory lacks and merely names the
  // other folders tried.
  auto here = missingParts(s.cwd);
  if (here.empty()) return DataTree{s.cwd, false};
  std::vector<std::string> looked;
  for (const std::string& dir : s.installed) {
    if (dir.empty()) continue;
    if (missingParts(dir).empty()) return DataTree{dir, true};
    looked.push_back(quoted(dir));
  }
  if (!s.besideExe.empty()) {
    if (missingParts(s.besideExe).empty()) return DataTree{s.besideExe, false};
    looked.push_back(quoted(s.besideExe));
  }
  return fail(s.cwd, here, looked.empty() ? "" : " Nejsou ani v " + joined(looked) + ".");
}

DataSearch dataSearchFor(std::string dataDir) {
  namespace fs = std::filesystem;
  DataSearch s;
  s.dataDir = std::move(dataDir);
  std::error_code ec;
  // If the current directory cannot be read this becomes "", which missingParts checks as ".".
  s.cwd = fs::current_path(ec).string();
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // read_symlink clears `ec` when it succeeds, so an earlier current_path failure does not matter
  // here.
  if (!ec) {
    const fs::path dir = exe.parent_path();
    // An installed game finds its tree from where it lies, so a staged or
    // relocated installation works as well as the prefix it was built for.
    s.installed.push_back((dir / KZ_INSTALL_DATA_FROM_BIN).lexically_normal().string());
    s.besideExe = (dir / "data").string();
  }
  // Added last because the first complete tree wins: the one located from the executable goes
  // before this fixed path.
  s.installed.push_back(KZ_INSTALL_DATA_DIR);
  return s;
}

}  // namespace kz
