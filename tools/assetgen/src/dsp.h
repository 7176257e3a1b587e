// A small synthesiser: oscillators, noise, filters, envelopes and a room, all
// on plain float buffers at one sample rate.
#pragma once

#include <cmath>
#include <vector>

#include "rng.h"

namespace ag::dsp {

inline constexpr int kRate = 22050;
using Buffer = std::vector<float>;

inline int samples(double seconds) { return static_cast<int>(std::lround(seconds * kRate)); }
inline double timeOf(int i) { return static_cast<double>(i) / kRate; }

// Band-limited oscillators: phase runs 0..1 and is advanced by the caller.
double sine(double phase);
double saw(double phase, double dphase);     // polyBLEP
double square(double phase, double dphase);  // polyBLEP, 50 % duty
double triangle(double phase);

class Oscillator {
 public:
  // One sample at the given frequency in Hz (which may change every sample).
  double sine(double hz);
  double saw(double hz);
  double square(double hz);
  double triangle(double hz);
  double phase() const { return phase_; }

 private:
  double advance(double hz);
  double phase_ = 0;
};

class Noise {
 public:
  explicit Noise(std::uint64_t seed) : rng_(seed) {}
  double white() { return rng_.unit() * 2 - 1; }
  double pink();   // -3 dB per octave
  double brown();  // -6 dB per octave, kept inside -1..1

 private:
  Rng rng_;
  double b0_ = 0, b1_ = 0, b2_ = 0, brown_ = 0;
};

// Second-order filters after the audio-EQ cookbook.
class Biquad {
 public:
  static Biquad lowPass(double hz, double q = 0.707);
  static Biquad highPass(double hz, double q = 0.707);
  static Biquad bandPass(double hz, double q);
  static Biquad peak(double hz, double q, double gainDb);
  double operator()(double x);
  // Re-tunes a low-pass or band-pass in place (for sweeps) keeping its state.
  void setLowPass(double hz, double q = 0.707);
  void setBandPass(double hz, double q);

 private:
  void set(double b0, double b1, double b2, double a0, double a1, double a2);
  double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

class OnePole {
 public:
  explicit OnePole(double hz);
  double lowPass(double x);
  double highPass(double x) { return x - lowPass(x); }

 private:
  double a_, y_ = 0;
};

// Linear attack to 1, then exponential decay with the time constant.
double attackDecay(double t, double attack, double decay);
// Attack, hold at 1, release; 0 outside 0..attack+hold+release.
double ahr(double t, double attack, double hold, double release);
// A smooth 0..1..0 bump over [0, length].
double swell(double t, double length);

// Adds src into dst from the sample offset on, scaled.
void mixInto(Buffer& dst, const Buffer& src, int offset, double gain = 1.0);
// A small room: four combs and two all-passes, mixed wet into the signal.
Buffer room(const Buffer& dry, double size, double wet, double damping);
// Short fades at both ends against clicks, then the peak scaled to `peak`.
void finish(Buffer& b, double peak);
// The RMS of the loudest half second, in dB of full scale: how loud a sound
// is heard at its height, whatever silence or fading surrounds it.
double loudestDb(const Buffer& b);
// Short fades, then the level set so that the loudest half second reaches
// `loudest` dB; peaks above `ceiling` are rounded off softly, for sounds that
// must stand out although their peaks lie far above their body.
void finishAt(Buffer& b, double loudest, double ceiling = 0.88);

}  // namespace ag::dsp
