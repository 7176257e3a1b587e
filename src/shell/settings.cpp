#include "shell/settings.h"

#include <charconv>

#include "shell/savefile.h"
#include "toolkit/assets.h"
#include "toolkit/errors.h"

namespace kz {

namespace {

constexpr std::size_t kMaxBytes = 4096;  // a real file is under 100 bytes

struct Volume {
  const char* key;
  int Settings::*member;
};
constexpr Volume kVolumes[] = {
    {"volume.engine", &Settings::volumeEngine},
    {"volume.announcements", &Settings::volumeAnnouncements},
    {"volume.effects", &Settings::volumeEffects},
};

struct Switch {
  const char* key;
  bool Settings::*member;
};
constexpr Switch kSwitches[] = {
    {"fullscreen", &Settings::fullscreen},
    {"help.stopping", &Settings::stoppingHelp},
    {"help.coach", &Settings::coach},
};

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

}  // namespace

bool setSetting(Settings& s, std::string_view key, std::string_view value) {
  int v = 0;
  for (const Switch& sw : kSwitches)
    if (key == sw.key) {
      if (!parseInt(value, 0, 1, v)) return false;
      s.*sw.member = v == 1;
      return true;
    }
  for (const Volume& vol : kVolumes)
    if (key == vol.key) {
      if (!parseInt(value, 0, 100, v)) return false;
      s.*vol.member = v;
      return true;
    }
  return false;
}

std::optional<std::string> settingText(const Settings& s, std::string_view key) {
  for (const Switch& sw : kSwitches)
    if (key == sw.key) return s.*sw.member ? "1" : "0";
  for (const Volume& vol : kVolumes)
    if (key == vol.key) return std::to_string(s.*vol.member);
  return std::nullopt;
}

Settings parseSettings(std::string_view text) {
  Settings s;
  if (text.size() > kMaxBytes) return s;
  while (!text.empty()) {
    const std::size_t nl = text.find('\n');
    std::string_view line = trim(text.substr(0, nl));
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    const std::size_t eq = line.find('=');
    if (line.empty() || line.front() == '#' || eq == std::string_view::npos) continue;
    setSetting(s, trim(line.substr(0, eq)), trim(line.substr(eq + 1)));
  }
  return s;
}

std::string formatSettings(const Settings& s) {
  std::string out = "# Kurzovka\n";
  for (const Switch& sw : kSwitches) out += std::string(sw.key) + "=" + *settingText(s, sw.key) + "\n";
  for (const Volume& vol : kVolumes) out += std::string(vol.key) + "=" + *settingText(s, vol.key) + "\n";
  return out;
}

Settings loadSettings(const std::string& path) {
  auto data = AssetStore().readFile(path);
  if (!data) return Settings{};
  return parseSettings(std::string_view(reinterpret_cast<const char*>(data->data()), data->size()));
}

void saveSettings(const std::string& path, const Settings& s) {
  if (!replaceFile(AssetStore::normalize(path), formatSettings(s)))
    throw GameError("Nastavení se nepodařilo uložit do " + path);
}

}  // namespace kz
