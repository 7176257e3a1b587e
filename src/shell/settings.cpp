#include "shell/settings.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <optional>
#include <vector>

#include "shell/player_files.h"
#include "shell/savefile.h"
#include "toolkit/assets.h"
#include "toolkit/errors.h"

namespace kz {

namespace {

// A real file is under 100 bytes; one a player has filled with notes may be
// far larger and is still read.
constexpr std::size_t kMaxBytes = 1 << 20;

// A key is a number (a volume, the time scale) or a switch (0 or 1); a
// number takes the values from lo to hi in steps of `step`.
struct Key {
  const char* name;
  int Settings::*number;
  bool Settings::*flag;
  int lo, hi;
  int step = 1;
};
constexpr Key kKeys[] = {
    {"fullscreen", nullptr, &Settings::fullscreen, 0, 1},
    {"volume.engine", &Settings::volumeEngine, nullptr, 0, 100},
    {"volume.announcements", &Settings::volumeAnnouncements, nullptr, 0, 100},
    {"volume.effects", &Settings::volumeEffects, nullptr, 0, 100},
    {"help.stopping", nullptr, &Settings::stoppingHelp, 0, 1},
    {"help.coach", nullptr, &Settings::coach, 0, 1},
    {"controls.modern", nullptr, &Settings::modernControls, 0, 1},
    {"time.scale", &Settings::timeScale, nullptr, 100, 200, 50},
    {"ghost", nullptr, &Settings::ghost, 0, 1},
};

int valueOf(const Settings& s, const Key& k) { return k.number ? s.*k.number : (s.*k.flag ? 1 : 0); }
void setValue(Settings& s, const Key& k, int v) {
  if (k.number)
    s.*k.number = v;
  else
    s.*k.flag = v == 1;
}

const Key* keyNamed(std::string_view name) {
  for (const Key& k : kKeys)
    if (name == k.name) return &k;
  return nullptr;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

bool parseInt(std::string_view s, int lo, int hi, int& out) {
  int v = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc{} || end != s.data() + s.size() || v < lo || v > hi) return false;
  out = v;
  return true;
}

// The key's value in `text`, when it is one the key takes.
bool readValue(const Key& k, std::string_view text, int& out) {
  int v = 0;
  if (!parseInt(text, k.lo, k.hi, v) || (v - k.lo) % k.step != 0) return false;
  out = v;
  return true;
}

// A line of the file: where it lies in the text, and the key whose value it
// gives (none for a comment, an unknown key or a value out of range).
struct Line {
  std::size_t begin, end;  // without the line feed
  const Key* key = nullptr;
  int value = 0;
};

std::vector<Line> linesOf(std::string_view text) {
  std::vector<Line> out;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t nl = text.find('\n', at);
    if (nl == std::string_view::npos) nl = text.size();
    Line l{at, nl};
    const std::string_view line = trim(text.substr(at, nl - at));
    const std::size_t eq = line.find('=');
    if (!line.empty() && line.front() != '#' && eq != std::string_view::npos) {
      const std::string_view key = trim(line.substr(0, eq)), value = trim(line.substr(eq + 1));
      for (const Key& k : kKeys)
        if (key == k.name && readValue(k, value, l.value)) l.key = &k;
    }
    out.push_back(l);
    at = nl + 1;
  }
  return out;
}

// The file as it is; none when there is none. Raises GameError with the
// player's sentence when it is there but cannot be read.
std::optional<std::string> readSettingsFile(const std::string& path) {
  int why = 0;
  auto data = AssetStore().readFile(path, &why);
  if (!data && why == ENOENT) return std::nullopt;
  if (data && data->size() > kMaxBytes) why = EFBIG;
  if (!data || why == EFBIG)
    throw GameError("Nastavení ze souboru \u201E" + path + "\u201C nejde přečíst (" + reasonText(why) +
                    "): hra jede s výchozím nastavením a soubor nechá, jak je.");
  return std::string(reinterpret_cast<const char*>(data->data()), data->size());
}

}  // namespace

std::optional<std::string> settingText(const Settings& s, std::string_view key) {
  const Key* k = keyNamed(key);
  if (!k) return std::nullopt;
  return std::to_string(valueOf(s, *k));
}

bool setSetting(Settings& s, std::string_view key, std::string_view value) {
  const Key* k = keyNamed(key);
  int v = 0;
  if (!k || !readValue(*k, value, v)) return false;
  setValue(s, *k, v);
  return true;
}

Settings parseSettings(std::string_view text) {
  Settings s;
  for (const Line& l : linesOf(text))
    if (l.key) setValue(s, *l.key, l.value);  // later lines win
  return s;
}

std::string formatSettings(const Settings& s) {
  std::string out = "# Kurzovka\n";
  for (const Key& k : kKeys) out += std::string(k.name) + "=" + std::to_string(valueOf(s, k)) + "\n";
  return out;
}

std::string updateSettingsText(std::string_view text, const Settings& before, const Settings& now) {
  std::string out(text);
  const std::vector<Line> lines = linesOf(text);
  // From the end, so that the places found earlier stay valid.
  std::vector<std::pair<const Line*, std::string>> replace;
  std::string added;
  for (const Key& k : kKeys) {
    if (valueOf(before, k) == valueOf(now, k)) continue;
    const std::string line = std::string(k.name) + "=" + std::to_string(valueOf(now, k));
    const Line* taken = nullptr;
    for (const Line& l : lines)
      if (l.key == &k) taken = &l;
    if (taken)
      replace.emplace_back(taken, line);
    else
      added += line + "\n";
  }
  std::sort(replace.begin(), replace.end(), [](const auto& a, const auto& b) { return a.first->begin > b.first->begin; });
  for (const auto& [l, line] : replace) {
    const bool cr = l->end > l->begin && text[l->end - 1] == '\r';
    out.replace(l->begin, l->end - l->begin, cr ? line + "\r" : line);
  }
  if (!added.empty() && !out.empty() && out.back() != '\n') out += '\n';
  return out + added;
}

Settings loadSettings(const std::string& path, std::string* error) {
  if (path.empty()) return Settings{};
  try {
    const std::optional<std::string> text = readSettingsFile(path);
    return text ? parseSettings(*text) : Settings{};
  } catch (const GameError& e) {
    if (error) *error = e.what();
    return Settings{};
  }
}

void saveSettings(const std::string& path, const Settings& before, const Settings& now) {
  const std::optional<std::string> text = readSettingsFile(path);
  if (text && before == now) return;
  const std::string bytes = text ? updateSettingsText(*text, before, now) : formatSettings(now);
  if (!replaceFile(AssetStore::normalize(path), bytes)) throw GameError("Nastavení se nepodařilo uložit do " + path);
}

}  // namespace kz
