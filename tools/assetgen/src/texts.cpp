// The level descriptions of the campaign screen and the shipped save file,
// in code page 1250 with CR LF line ends.
#include "texts.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue.h"

namespace ag {
namespace {

struct Letter {
  char32_t code;
  unsigned char cp1250;
};

constexpr Letter kLetters[] = {
    {U'á', 0xE1}, {U'č', 0xE8}, {U'ď', 0xEF}, {U'é', 0xE9}, {U'ě', 0xEC}, {U'í', 0xED}, {U'ň', 0xF2},
    {U'ó', 0xF3}, {U'ř', 0xF8}, {U'š', 0x9A}, {U'ť', 0x9D}, {U'ú', 0xFA}, {U'ů', 0xF9}, {U'ý', 0xFD},
    {U'ž', 0x9E}, {U'Á', 0xC1}, {U'Č', 0xC8}, {U'Ď', 0xCF}, {U'É', 0xC9}, {U'Ě', 0xCC}, {U'Í', 0xCD},
    {U'Ň', 0xD2}, {U'Ó', 0xD3}, {U'Ř', 0xD8}, {U'Š', 0x8A}, {U'Ť', 0x8D}, {U'Ú', 0xDA}, {U'Ů', 0xD9},
    {U'Ý', 0xDD}, {U'Ž', 0x8E}, {U'–', 0x96}, {U'„', 0x84}, {U'“', 0x93}, {U'…', 0x85},
};

// UTF-8 to code page 1250 for the letters our texts use; anything else is a
// mistake in the text and stops the generator.
std::string to1250(std::string_view s) {
  std::string out;
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    char32_t cp = 0;
    int len = (c >= 0xF0) ? 4 : (c >= 0xE0) ? 3 : 2;
    cp = c & (0x7F >> len);
    for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    i += static_cast<std::size_t>(len);
    bool found = false;
    for (const Letter& l : kLetters)
      if (l.code == cp) {
        out += static_cast<char>(l.cp1250);
        found = true;
      }
    if (!found) throw std::runtime_error("a character outside code page 1250 in a level text");
  }
  return out;
}

Bytes lines(const std::vector<std::string>& ls) {
  std::string s;
  for (const std::string& l : ls) s += to1250(l) + "\r\n";
  return Bytes(s.begin(), s.end());
}

}  // namespace

std::vector<std::string> levelLines(int n) {
  // Each text fits the 113-pixel memo of the campaign screen: at most about
  // twenty letters a line and 24 lines.
  switch (n) {
    case 1:
      return {"SMĚNA 1",           "Linka 20X",         "Vůz: Karosa B731",   "Odjezd 8.00",
              "ze zastávky Zdiby", "Příjezd 8.08",      "Slavkovo náměstí",   "",
              "Jak se řídí:",      "P – plyn",          "B – brzda",          "D – dveře",
              "A – alarm dveří",   "MAPA – mapa linky", "KURS – jízdní řád",  "",
              "Dodržuj rychlost,", "na červenou stůj.", "Na zastávce otevři", "dveře, nech lidi",
              "vystoupit i",       "nastoupit, pak",    "dveře zavři.",       "Šťastnou cestu!"};
    case 2:
      return {"SMĚNA 2",
              "Linka 20X",
              "Vůz: Karosa B732",
              "Odjezd 9.00",
              "ze zastávky Zdiby",
              "Příjezd 9.08",
              "Slavkovo náměstí",
              "",
              "Ranní špička",
              "skončila, ale",
              "u Výzkumného",
              "ústavu pořád",
              "čeká dost lidí.",
              "",
              "Nespěchej a na",
              "každé zastávce",
              "počkej, až všichni",
              "nastoupí.",
              "",
              "Na Slavkově",
              "náměstí tě čeká",
              "potlesk!"};
    case 3:
      return {"SMĚNA 3",           "Linka 20N",       "Vůz: Karosa B732", "Odjezd 10.00",
              "ze zastávky Zdiby", "Příjezd 10.16",   "Zámeček",          "",
              "Dnes jedeš dál,",   "kolem Hypernovy", "až do centra.",    "",
              "Za Hypernovou",     "je třicítka",     "a ve městě",       "semafory.",
              "Na červenou",       "se stojí!"};
    case 4:
      return {"SMĚNA 4",           "Linka 20N",     "Vůz: Kar. Renault", "Odjezd 11.00",
              "ze zastávky Zdiby", "Příjezd 11.16", "Zámeček",           "",
              "Nízkopodlažní",     "Renault se",    "rozjíždí lehce.",   "Hlídej si",
              "tachometr,",        "v centru je",   "padesátka.",        "",
              "V poledne se",      "sjíždějí lidé", "na oběd do",        "centra, autobus",
              "bude plný."};
    case 5:
      return {"SMĚNA 5",     "Linka 20o", "Vůz: Kar. Renault", "Odjezd 13.00",  "ze zastávky Zdiby", "Příjezd 13.23",
              "Loděnice",    "",          "Odpoledne vede",    "trasa podél",   "řeky: Nábřeží,",    "park Stromovka",
              "a Olšanská.", "",          "V parku jsou",      "chodci všude,", "jeď opatrně."};
    case 6:
      return {"SMĚNA 6",
              "Linka 20o",
              "Vůz: Karosa B951",
              "Odjezd 14.00",
              "ze zastávky Zdiby",
              "Příjezd 14.23",
              "Loděnice",
              "",
              "Nová Karosa",
              "B951 je tichá",
              "a pohodlná.",
              "",
              "Na silnici",
              "mezi poli se",
              "opravuje, dej",
              "pozor na dělníky.",
              "",
              "Nezapomeň na",
              "všech zastávkách",
              "otevřít dveře."};
    case 7:
      return {"SMĚNA 7",
              "Linka 20",
              "Vůz: Karosa B731",
              "Odjezd 15.00",
              "ze zastávky Zdiby",
              "Příjezd 15.29",
              "Klutovely",
              "",
              "Celá trasa",
              "od Zdib až na",
              "konečnou",
              "do Klutovel.",
              "",
              "Za Vyhlídkou",
              "vede silnice",
              "lesem, střídá",
              "se tam osmdesát",
              "a padesát.",
              "",
              "Dvacet zastávek",
              "tě čeká."};
    case 8:
      return {"SMĚNA 8",           "Linka 20o",       "Vůz: Karosa B951", "Odjezd 16.00",
              "ze zastávky Zdiby", "Příjezd 16.29",   "Klutovely",        "",
              "Odpolední",         "špička: lidé",    "jedou z práce",    "domů a na",
              "zastávkách",        "v centru jich",   "čeká hodně.",      "",
              "Do autobusu se",    "vejde sedmdesát", "cestujících."};
    case 9:
      return {"SMĚNA 9",
              "Linka 20",
              "Vůz: Irisbus",
              "Citelis",
              "Odjezd 12.00",
              "ze zastávky Zdiby",
              "Příjezd 12.29",
              "Klutovely",
              "",
              "Poslední",
              "zkouška: nový",
              "Citelis na",
              "celé lince.",
              "",
              "Jezdi plynule,",
              "dodržuj",
              "rychlost a",
              "světla a obsluž",
              "všech dvacet",
              "zastávek.",
              "",
              "Hodně štěstí!"};
  }
  return {};
}

void addTexts(Catalogue& c) {
  for (int n = 1; n <= 9; ++n) c.text("Data/LEVEL" + std::to_string(n) + ".txt", [n] { return lines(levelLines(n)); });
  c.text("Data/Data.dll", [] { return lines({"1"}); });
}

}  // namespace ag
