// The next-stop announcements of each line: a two-tone chime, then a Czech
// voice reading the line file's sentence. The voice is Festival's Czech speaker "dita", run at build time;
// without it the announcements are left out and the game plays none.
#include <iconv.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>

#include "catalogue.h"
#include "dsp.h"
#include "shell/road_sound.h"

namespace ag {
namespace {

using namespace dsp;
namespace fs = std::filesystem;

// Festival reads its Czech in ISO 8859-2.
std::string latin2(const std::string& utf8) {
  iconv_t cd = iconv_open("ISO-8859-2", "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no UTF-8 to ISO 8859-2 conversion");
  std::string in = utf8, out(utf8.size() * 2 + 4, '\0');
  char *src = in.data(), *dst = out.data();
  std::size_t left = in.size(), room = out.size();
  const std::size_t done = iconv(cd, &src, &left, &dst, &room);
  iconv_close(cd);
  if (done == static_cast<std::size_t>(-1)) throw std::runtime_error("not ISO 8859-2 text: " + utf8);
  out.resize(out.size() - room);
  return out;
}

std::uint32_t le(const std::vector<char>& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int k = bytes - 1; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>(b[at + static_cast<std::size_t>(k)]);
  return v;
}

// The 16-bit mono samples of the wave file Festival wrote. A file cut short
// is an error, never a shorter voice.
Buffer readVoice(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (b.size() < 12 || std::string(b.data(), 4) != "RIFF") throw std::runtime_error("the voice wrote no wave file");
  Buffer out;
  for (std::size_t p = 12; p + 8 <= b.size();) {
    const std::string tag(b.data() + p, 4);
    const std::size_t size = le(b, p + 4, 4);
    p += 8;
    if (tag == "fmt " && (le(b, p + 2, 2) != 1 || le(b, p + 4, 4) != kRate || le(b, p + 14, 2) != 16))
      throw std::runtime_error("the voice wrote an unexpected format");
    if (tag == "data" && p + size > b.size()) throw std::runtime_error("the voice wrote a cut-off wave file");
    if (tag == "data")
      for (std::size_t i = p; i + 1 < p + size; i += 2)
        out.push_back(static_cast<float>(static_cast<std::int16_t>(le(b, i, 2)) / 32768.0));
    p += size + (size & 1);
  }
  if (out.empty()) throw std::runtime_error("the voice said nothing");
  return out;
}

// One sentence spoken by the Czech voice, at the generator's rate; nothing
// when the voice is not installed: the shell finds no text2wave, or Festival
// knows no such voice (it then writes no file and still exits 0). Any other
// failure (text2wave killed, e.g. by the out-of-memory killer, or not
// started) throws, so that a loaded machine never makes different data.
std::optional<Buffer> speak(const std::string& sentence) {
  char name[] = "/tmp/kz-voice-XXXXXX";
  const int fd = mkstemp(name);
  if (fd < 0) throw std::runtime_error("cannot make a temporary file");
  close(fd);
  const fs::path text = name, wave = std::string(name) + ".wav";
  {
    std::ofstream out(text, std::ios::binary);
    out << latin2(sentence) << '\n';
  }
  const std::string cmd = "text2wave -eval '(voice_czech_dita)' -F " + std::to_string(kRate) + " -otype riff -o '" +
                          wave.string() + "' '" + text.string() + "' >/dev/null 2>&1";
  const int status = std::system(cmd.c_str());
  std::optional<Buffer> b;
  try {
    if (status == -1 || !WIFEXITED(status))
      throw std::runtime_error("text2wave failed (status " + std::to_string(status) + ")");
    const int code = WEXITSTATUS(status);
    if (code != 0 && code != 127) throw std::runtime_error("text2wave failed (exit " + std::to_string(code) + ")");
    if (code == 0 && fs::exists(wave)) b = readVoice(wave);
  } catch (...) {
    fs::remove(text);
    fs::remove(wave);
    throw;
  }
  fs::remove(text);
  fs::remove(wave);
  return b;
}

// Only a missing voice leaves the announcements out; a failing one throws.
// Asked once for all the lines.
bool voiceInstalled() {
  static const bool installed = speak("Zkouška.").has_value();
  return installed;
}

// The gong before every announcement: two bell-like tones a major third apart,
// high then low.
Buffer chime() {
  Buffer b(static_cast<std::size_t>(samples(0.95)));
  for (auto [at, hz] : {std::pair{0.0, 740.0}, std::pair{0.34, 587.0}}) {
    const int start = samples(at);
    for (std::size_t i = static_cast<std::size_t>(start); i < b.size(); ++i) {
      const double t = timeOf(static_cast<int>(i) - start);
      const double env = std::min(1.0, t / 0.004) * std::exp(-t / 0.32);
      const double v = std::sin(2 * M_PI * hz * t) + 0.3 * std::sin(2 * M_PI * hz * 2 * t) * std::exp(-t / 0.12) +
                       0.12 * std::sin(2 * M_PI * hz * 3.01 * t) * std::exp(-t / 0.06);
      b[i] += static_cast<float>(v * env * 0.32);
    }
  }
  return b;
}

// A gentle compressor: the quieter syllables come up towards the loud ones,
// so that the whole sentence carries over the engine; the few peaks left
// above the rest are rounded off softly.
void evenOut(Buffer& b) {
  const double attack = 1 - std::exp(-1.0 / (0.02 * kRate)), release = 1 - std::exp(-1.0 / (0.2 * kRate));
  double level = 0;
  for (float& s : b) {
    const double a = std::fabs(s);
    level += (a > level ? attack : release) * (a - level);
    s = static_cast<float>(s * std::min(3.0, std::sqrt(0.2 / std::max(level, 1e-3))));
  }
  std::vector<float> sorted(b.size());
  std::transform(b.begin(), b.end(), sorted.begin(), [](float s) { return std::fabs(s); });
  std::nth_element(sorted.begin(), sorted.end() - 1 - static_cast<long>(sorted.size() / 200), sorted.end());
  const double loud = sorted[sorted.size() - 1 - sorted.size() / 200];
  for (float& s : b) s = static_cast<float>(0.79 * std::tanh(s * 0.55 / loud / 0.79));
}

Buffer announcement(const std::string& sentence) {
  std::optional<Buffer> spoken = speak(sentence);
  if (!spoken) throw std::runtime_error("the Czech voice went away");
  Buffer voice = std::move(*spoken);
  Biquad rumble = Biquad::highPass(90);
  for (float& s : voice) s = static_cast<float>(rumble(s));
  finish(voice, 0.8);
  evenOut(voice);
  finish(voice, 0.8);
  Buffer b = chime();
  const std::size_t at = b.size();
  b.resize(at + voice.size() + static_cast<std::size_t>(samples(0.1)));
  mixInto(b, voice, static_cast<int>(at));
  return b;
}

Sound sound(Buffer b) { return Sound{kRate, std::move(b)}; }

}  // namespace

void addAnnouncements(Catalogue& c, const LineArt& line) {
  if (!voiceInstalled()) {
    static bool said = false;
    if (!said)
      std::fprintf(stderr,
                   "kz-assetgen: no Czech voice (Debian packages festival, festival-czech, festvox-czech-dita): "
                   "the stop announcements are left out\n");
    said = true;
    return;
  }
  for (std::size_t k = 0; k < line.file.stops.size(); ++k) {
    const std::string& sentence = line.file.stops[k].announcement;
    c.wav(line.path(kz::announcementPath(static_cast<int>(k) + 1)),
          [&sentence] { return sound(announcement(sentence)); });
  }
  const std::string& terminus = line.file.terminusAnnouncement;
  c.wav(line.path(kz::kTerminusAnnouncement), [&terminus] { return sound(announcement(terminus)); });
}

}  // namespace ag
