// The bus the player drives: the looped engine of each family, the air brake
// letting off when the bus comes to a stand, and the door air.
#include <algorithm>
#include <cmath>

#include "catalogue.h"
#include "dsp.h"

namespace ag {
namespace {

using namespace dsp;

// An engine loop is a whole number of firings and everything in it repeats
// with the firing or with the six-cylinder cycle, so its end runs into its
// start without a seam.
struct EngineVoice {
  int firing;      // samples between two firings at idle
  int firings;     // in the loop, a multiple of six
  double thump;    // the low pressure pulse of each firing
  double clatter;  // diesel knock, band-passed noise at each firing
  double clatterHz;
  double hum;    // steady harmonics under the pulses
  double whine;  // turbocharger whistle, as a harmonic of the firing
  int whineHarmonic;
  double air;  // intake hiss
  std::uint64_t seed;
};

// Runs a filter round a loop twice and keeps the second pass: the output is
// then periodic too, as if the loop had played for ever.
template <class Filter>
void filterRound(Buffer& b, Filter f) {
  for (float s : b) f(s);
  for (float& s : b) s = static_cast<float>(f(s));
}

Buffer noiseLoop(std::size_t n, std::uint64_t seed) {
  Noise noise(seed);
  Buffer b(n);
  for (float& s : b) s = static_cast<float>(noise.white());
  return b;
}

Buffer engine(const EngineVoice& e) {
  const std::size_t n = static_cast<std::size_t>(e.firing) * static_cast<std::size_t>(e.firings);
  const double f0 = static_cast<double>(kRate) / e.firing;
  Rng r(e.seed);
  // Each cylinder fires a little differently; the pattern repeats every six.
  double strength[6];
  for (double& s : strength) s = r.range(0.78, 1.0);

  Buffer clatter = noiseLoop(n, e.seed + 1), air = noiseLoop(n, e.seed + 2);
  filterRound(clatter, Biquad::bandPass(e.clatterHz, 1.6));
  filterRound(air, Biquad::bandPass(1900, 0.7));

  Buffer b(n);
  for (std::size_t i = 0; i < n; ++i) {
    const int k = static_cast<int>(i) / e.firing;
    const double since = static_cast<double>(static_cast<int>(i) % e.firing) / kRate;
    const double cyl = strength[k % 6], t = timeOf(static_cast<int>(i));
    // The firing pulse: a short low knock that drops in pitch as it decays.
    double v = e.thump * cyl * std::sin(2 * M_PI * 110 * since * (1 + 2.5 * std::exp(-since / 0.004))) *
               std::exp(-since / 0.011);
    v += e.clatter * cyl * clatter[i] * std::exp(-since / 0.0035);
    double h = 0;
    // The exhaust rings most around 200 Hz, where a small loudspeaker still
    // plays it.
    for (int m = 1; m <= 16; ++m) {
      const double fm = f0 * m, ring = (fm - 200) / 140;
      h += std::sin(2 * M_PI * fm * t + m * 0.7) * (0.25 / m + std::exp(-ring * ring));
    }
    // The crank's once-a-revolution unevenness, three firings long.
    h += 0.35 * std::sin(2 * M_PI * f0 / 3 * t);
    v += e.hum * h;
    v += e.whine * std::sin(2 * M_PI * f0 * e.whineHarmonic * t);
    v += e.air * air[i];
    b[i] = static_cast<float>(v);
  }
  // The body and the exhaust soften the top.
  filterRound(b, Biquad::lowPass(5200));
  filterRound(b, Biquad::highPass(45));
  double peak = 0;
  for (float s : b) peak = std::max(peak, static_cast<double>(std::fabs(s)));
  for (float& s : b) s = static_cast<float>(s * 0.7 / peak);
  return b;
}

// clang-format off
// The Karosa's old diesels knock and clatter; the Citelis's is smoother and
// whistles with its turbocharger.
constexpr EngineVoice kKarosa{
    // firing  firings  thump  clatter  Hz    hum   whine  harmonic  air    seed
    672,       66,      1.0,   0.55,    1450, 0.16, 0.0,   1,        0.05,  71};
constexpr EngineVoice kCitelis{
    640,       72,      0.6,   0.18,    2100, 0.22, 0.035, 53,       0.09,  72};
// clang-format on

// Compressed air let out through a valve: a click, then a hiss that swells
// and dies away; `bright` tunes the nozzle.
Buffer airRelease(double seconds, double attack, double decay, double bright, std::uint64_t seed) {
  Buffer b(static_cast<std::size_t>(samples(seconds)));
  Noise n(seed);
  Biquad hp = Biquad::highPass(1500), bp = Biquad::bandPass(bright, 1.1), soft = Biquad::lowPass(9000);
  Oscillator valve;
  for (std::size_t i = 0; i < b.size(); ++i) {
    double t = timeOf(static_cast<int>(i));
    double env = attackDecay(t - 0.015, attack, decay);
    double w = n.white();
    double v = (hp(w) * 0.45 + bp(w) * 1.0) * env;
    v += valve.sine(180 * (1 + std::exp(-t / 0.005))) * std::exp(-t / 0.012) * 0.5;
    b[i] = static_cast<float>(soft(v));
  }
  finish(b, 0.7);
  return b;
}

Sound sound(Buffer b) { return Sound{kRate, std::move(b)}; }

}  // namespace

void addBusSounds(Catalogue& c) {
  c.wav("Zvuky/MotorKarosa.wav", [] { return sound(engine(kKarosa)); });
  c.wav("Zvuky/MotorCitelis.wav", [] { return sound(engine(kCitelis)); });
  c.wav("Zvuky/Brzda.wav", [] { return sound(airRelease(0.9, 0.012, 0.22, 4800, 81)); });
  c.wav("Zvuky/VzduchOtevreni.wav", [] { return sound(airRelease(0.7, 0.02, 0.16, 3600, 82)); });
  c.wav("Zvuky/VzduchZavreni.wav", [] { return sound(airRelease(0.8, 0.03, 0.2, 3000, 83)); });
}

}  // namespace ag
