// Passing cars, a passing bus and a police car with its siren: engine and
// tyre noise carried past the listener with the Doppler shift and the swell
// of its distance.
#include <algorithm>
#include <cmath>

#include "catalogue.h"
#include "dsp.h"
#include "loudness.h"

namespace ag {
namespace {

using namespace dsp;

// A vehicle passing the listener at its closest distance `dist` (m) at time
// `at` (s) with `speed` (m/s).
struct Pass {
  double at, speed, dist;
  double pitch(double t) const {  // the Doppler factor
    double x = speed * (t - at), r = std::sqrt(dist * dist + x * x);
    return 343.0 / (343.0 + speed * x / r);
  }
  double near(double t) const {  // 1 at the closest point, falling with distance
    double x = speed * (t - at);
    return dist / std::sqrt(dist * dist + x * x);
  }
};

struct Engine {
  double firing;  // firing frequency at the start, Hz
  double rise;    // how much it rises over the sound (1: steady)
  double rough;   // uneven combustion
  double knock;   // diesel clatter at each firing
  double tyreHz;
};

Buffer pass(double seconds, const Pass& p, const Engine& e, std::uint64_t seed) {
  Buffer b(static_cast<std::size_t>(samples(seconds)));
  Oscillator f1, f2, sub;
  Noise n(seed), rough(seed + 1);
  Biquad engineTone = Biquad::lowPass(500, 0.9), tyres = Biquad::bandPass(e.tyreHz, 0.8),
         tyreTop = Biquad::lowPass(2200), clatter = Biquad::bandPass(420, 2.5), air = Biquad::highPass(3000);
  OnePole roughness(25);
  double firingPhase = 0;
  for (std::size_t i = 0; i < b.size(); ++i) {
    double t = timeOf(static_cast<int>(i)), u = t / seconds;
    double dop = p.pitch(t), near = p.near(t);
    double f = e.firing * (1 + (e.rise - 1) * u) * dop;
    double wobble = 1 + e.rough * roughness.lowPass(rough.white()) * 4;
    double v = f1.saw(f) * 0.6 + f2.saw(f * 2.003) * 0.3 + sub.sine(f / 2) * 0.6;
    engineTone.setLowPass(260 + 1100 * near * near, 0.8);
    double engine = engineTone(v * wobble);
    firingPhase += f / kRate;
    double pulse = 0;
    if (firingPhase >= 1) {
      firingPhase -= 1;
      pulse = 1;
    }
    engine += clatter(pulse * 6 + n.white() * 0.05) * e.knock * (0.4 + 0.6 * near);
    double road = tyreTop(tyres(n.pink())) * 0.9 + air(n.white()) * 0.04 * near;
    b[i] = static_cast<float>((engine * 1.6 + road) * std::pow(near, 1.4));
  }
  finishAt(b, loudness::kTraffic);
  return b;
}

// The police car: a wailing siren on top of a car going by.
Buffer police() {
  const double seconds = 3.6;
  Pass p{1.7, 17, 7};
  Buffer car = pass(seconds, p, {95, 1.05, 0.03, 0, 700}, 51);
  Buffer b(car.size());
  Oscillator o;
  Biquad speaker = Biquad::bandPass(1300, 0.7);
  for (std::size_t i = 0; i < b.size(); ++i) {
    double t = timeOf(static_cast<int>(i));
    double cycle = std::fmod(t + 0.3, 1.5) / 1.5;
    double shape = cycle < 0.6 ? std::sin(cycle / 0.6 * M_PI / 2) : std::cos((cycle - 0.6) / 0.4 * M_PI / 2);
    double f = (640 + 640 * shape) * p.pitch(t);
    double s = std::tanh(3 * o.sine(f));
    b[i] = static_cast<float>(speaker(s) * 1.8 * std::pow(p.near(t), 1.1) + car[i] * 0.35);
  }
  finishAt(b, loudness::kTraffic);
  return b;
}

Sound sound(Buffer b) { return Sound{kRate, std::move(b)}; }

}  // namespace

void addVehicleSounds(Catalogue& c) {
  c.wav("Zvuky/Auta1.wav", [] { return sound(pass(2.6, {1.25, 16, 5}, {92, 1.0, 0.05, 0.0, 650}, 61)); });
  c.wav("Zvuky/Auta2.wav", [] { return sound(pass(2.3, {1.05, 20, 6}, {112, 1.35, 0.03, 0.0, 750}, 62)); });
  c.wav("Zvuky/Autobus1.wav", [] { return sound(pass(3.4, {1.6, 11, 5}, {38, 1.02, 0.12, 0.9, 450}, 63)); });
  c.wav("Zvuky/Policie.wav", [] { return sound(police()); });
}

}  // namespace ag
