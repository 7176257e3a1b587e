// The level descriptions of the campaign screen and the shipped save file,
// in code page 1250 with CR LF line ends.
#include "texts.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue.h"
#include "shell/line20.h"
#include "toolkit/codec.h"

namespace ag {
namespace {

// UTF-8 to code page 1250, read by the game's own rules; a broken sequence
// or a character the code page lacks is a mistake in the text and stops the
// generator.
std::string to1250(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    const std::size_t at = i;
    const char32_t c = kz::codec::nextUtf8(s, i);
    if (c == kz::codec::kReplacementChar || (c != U'?' && kz::codec::encode1250(s.substr(at, i - at)) == "?"))
      throw std::runtime_error("a character outside code page 1250 in a level text");
  }
  return kz::codec::encode1250(s);
}

Bytes lines(const std::vector<std::string>& ls) {
  std::string s;
  for (const std::string& l : ls) s += to1250(l) + "\r\n";
  return Bytes(s.begin(), s.end());
}

// What each shift's text tells beyond its heading.
// clang-format off
const std::vector<std::string> kStories[9] = {
    {"Jak se řídí:", "P – plyn", "B – brzda", "D – dveře", "A – alarm dveří", "MAPA – mapa linky", "KURS – jízdní řád", "", "Dodržuj rychlost,", "na červenou stůj.", "Na zastávce otevři", "dveře, nech lidi", "vystoupit i", "nastoupit, pak", "dveře zavři.", "Šťastnou cestu!"},
    {"Ranní špička", "skončila, ale", "u Výzkumného", "ústavu pořád", "čeká dost lidí.", "", "Nespěchej a na", "každé zastávce", "počkej, až všichni", "nastoupí.", "", "Na Slavkově", "náměstí tě čeká", "potlesk!"},
    {"Dnes jedeš dál,", "kolem Hypernovy", "až do centra.", "", "Za Hypernovou", "je třicítka", "a ve městě", "semafory.", "Na červenou", "se stojí!"},
    {"Nízkopodlažní", "Renault se", "rozjíždí lehce.", "Hlídej si", "tachometr,", "v centru je", "padesátka.", "", "V poledne se", "sjíždějí lidé", "na oběd do", "centra, autobus", "bude plný."},
    {"Odpoledne vede", "trasa podél", "řeky: Nábřeží,", "park Stromovka", "a Olšanská.", "", "V parku jsou", "chodci všude,", "jeď opatrně."},
    {"Nová Karosa", "B951 je tichá", "a pohodlná.", "", "Na silnici", "mezi poli se", "opravuje, dej", "pozor na dělníky.", "", "Nezapomeň na", "všech zastávkách", "otevřít dveře."},
    {"Celá trasa", "od Zdib až na", "konečnou", "do Klutovel.", "", "Za Vyhlídkou", "vede silnice", "lesem, střídá", "se tam osmdesát", "a padesát.", "", "Dvacet zastávek", "tě čeká."},
    {"Odpolední", "špička: lidé", "jedou z práce", "domů a na", "zastávkách", "v centru jich", "čeká hodně.", "", "Do autobusu se", "vejde sedmdesát", "cestujících."},
    {"Poslední", "zkouška: nový", "Citelis na", "celé lince.", "", "Jezdi plynule,", "dodržuj", "rychlost a", "světla a obsluž", "všech dvacet", "zastávek.", "", "Hodně štěstí!"},
};
// clang-format on

// The heading of a shift's text, from the table of the line: the shift, its
// line and bus, its start at Zdiby and its planned arrival at its last stop.
// A bus name too long for a memo line goes on a line of its own.
std::vector<std::string> heading(const kz::Mission& m) {
  const std::string bus = kz::busModel(m.model).name;
  std::vector<std::string> out{"SMĚNA " + std::to_string(m.number), std::string("Linka ") + m.line};
  const std::size_t space = bus.rfind(' ');
  if (bus.size() > 12 && space != std::string::npos) {
    out.push_back("Vůz: " + bus.substr(0, space));
    out.push_back(bus.substr(space + 1));
  } else {
    out.push_back("Vůz: " + bus);
  }
  char arrival[16];
  std::snprintf(arrival, sizeof arrival, "%d.%02d", m.startHour, kz::plannedMinute(m));
  out.push_back("Odjezd " + std::to_string(m.startHour) + ".00");
  out.push_back("ze zastávky " + std::string(kz::kLine20[0].name));
  out.push_back(std::string("Příjezd ") + arrival);
  out.push_back(std::string(kz::lastStopOf(m).name));
  out.push_back("");
  return out;
}

}  // namespace

std::vector<std::string> levelLines(int n) {
  // Each text fits the 113-pixel memo of the campaign screen: at most about
  // twenty letters a line and 24 lines.
  const kz::Mission* m = kz::findMission(n);
  if (!m) return {};
  std::vector<std::string> out = heading(*m);
  const std::vector<std::string>& story = kStories[n - 1];
  out.insert(out.end(), story.begin(), story.end());
  return out;
}

void addTexts(Catalogue& c) {
  for (int n = 1; n <= 9; ++n) c.text("Data/LEVEL" + std::to_string(n) + ".txt", [n] { return lines(levelLines(n)); });
  c.text("Data/Data.dll", [] { return lines({"1"}); });
}

}  // namespace ag
