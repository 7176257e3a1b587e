/*
 * Turns phases, random numbers and filter memory into sound one sample at a time, then works on
 * finished buffers. Oscillator, noise and filter objects carry state from call to call, so each
 * voice needs its own object, fed in time order. Envelopes are pure functions of seconds and can
 * be asked in any order. Whole-buffer steps come afterwards: mixing, reverberation, and last the
 * level, where finishAt builds on finish and loudestDb.
 */
#include "dsp.h"

#include <algorithm>

namespace ag::dsp {
namespace {

// Correction for a jump at the phase wrap, non-zero only within one step dt on either side. It
// runs from 0 up to 1 before the wrap and from -1 back to 0 after it, so a saw at phase 0 gives -1
// + 1 = 0, the middle of its jump.
double blep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

}  // namespace

double sine(double phase) { return std::sin(2 * M_PI * phase); }

double saw(double phase, double dphase) { return 2 * phase - 1 - blep(phase, dphase); }

double square(double phase, double dphase) {
  double v = phase < 0.5 ? 1 : -1;
  v += blep(phase, dphase);
  // The falling edge lies half a cycle on, so the phase is shifted by 0.5 to bring that edge to
  // the wrap blep knows.
  v -= blep(std::fmod(phase + 0.5, 1.0), dphase);
  return v;
}

double triangle(double phase) { return phase < 0.5 ? 4 * phase - 1 : 3 - 4 * phase; }

// Returns the phase before the step, so a new oscillator starts at 0. Subtracting the floor keeps
// the phase in 0..1 even for a negative frequency.
double Oscillator::advance(double hz) {
  double p = phase_;
  phase_ += hz / kRate;
  phase_ -= std::floor(phase_);
  return p;
}
double Oscillator::sine(double hz) { return dsp::sine(advance(hz)); }
double Oscillator::saw(double hz) { return dsp::saw(advance(hz), hz / kRate); }
double Oscillator::square(double hz) { return dsp::square(advance(hz), hz / kRate); }
double Oscillator::triangle(double hz) { return dsp::triangle(advance(hz)); }

double Noise::pink() {
  double w = white();
  b0_ = 0.99765 * b0_ + w * 0.0990460;
  b1_ = 0.96300 * b1_ + w * 0.2965164;
  b2_ = 0.57000 * b2_ + w * 1.0526913;
  return (b0_ + b1_ + b2_ + w * 0.1848) * 0.2;
}

double Noise::brown() {
  // The factor 0.998 leaks the sum back towards zero, so it cannot drift away. The clamp below
  // touches the output alone, not the stored sum.
  brown_ = (brown_ + 0.02 * white()) * 0.998;
  return std::clamp(brown_ * 3.5, -1.0, 1.0);
}

// Dividing by a0 here spares operator() the division. The sample history is left alone, which lets
// a sweep re-tune between samples.
void Biquad::set(double b0, double b1, double b2, double a0, double a1, double a2) {
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = a1 / a0;
  a2_ = a2 / a0;
}

Biquad Biquad::lowPass(double hz, double q) {
  Biquad f;
  f.setLowPass(hz, q);
  return f;
}

void Biquad::setLowPass(double hz, double q) {
  // The frequency is capped at 0.45 of the rate, 9922.5 Hz, to keep a sweep below half the sample
  // rate.
  double w = 2 * M_PI * std::min(hz, kRate * 0.45) / kRate, c = std::cos(w), a = std::sin(w) / (2 * q);
  set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + a, -2 * c, 1 - a);
}

Biquad Biquad::highPass(double hz, double q) {
  Biquad f;
  double w = 2 * M_PI * hz / kRate, c = std::cos(w), a = std::sin(w) / (2 * q);
  f.set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + a, -2 * c, 1 - a);
  return f;
}

Biquad Biquad::bandPass(double hz, double q) {
  Biquad f;
  f.setBandPass(hz, q);
  return f;
}

void Biquad::setBandPass(double hz, double q) {
  double w = 2 * M_PI * std::min(hz, kRate * 0.45) / kRate, c = std::cos(w), a = std::sin(w) / (2 * q);
  set(a, 0, -a, 1 + a, -2 * c, 1 - a);
}

Biquad Biquad::peak(double hz, double q, double gainDb) {
  Biquad f;
  // A is the square root of the amplitude gain, because it multiplies above and divides below: 6
  // dB gives A = 1.41 and a gain of about 2 at the centre.
  double A = std::pow(10.0, gainDb / 40), w = 2 * M_PI * hz / kRate, c = std::cos(w), a = std::sin(w) / (2 * q);
  f.set(1 + a * A, -2 * c, 1 - a * A, 1 + a / A, -2 * c, 1 - a / A);
  return f;
}

double Biquad::operator()(double x) {
  double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return y;
}

OnePole::OnePole(double hz) : a_(1 - std::exp(-2 * M_PI * hz / kRate)) {}
double OnePole::lowPass(double x) { return y_ += a_ * (x - y_); }

double attackDecay(double t, double attack, double decay) {
  // With an attack of 0 the next test fails at t = 0, so nothing is divided by zero and the sound
  // starts at 1.
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

double ahr(double t, double attack, double hold, double release) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  if (t < attack + hold) return 1;
  t -= attack + hold;
  if (t < release) return 1 - t / release;
  return 0;
}

double swell(double t, double length) {
  if (t <= 0 || t >= length) return 0;
  double s = std::sin(M_PI * t / length);
  return s * s;
}

// dst never grows: samples falling before its start or past its end are dropped, so an offset of
// -100 skips the first 100 of src.
void mixInto(Buffer& dst, const Buffer& src, int offset, double gain) {
  for (std::size_t i = 0; i < src.size(); ++i) {
    long j = offset + static_cast<long>(i);
    if (j >= 0 && j < static_cast<long>(dst.size()))
      dst[static_cast<std::size_t>(j)] += static_cast<float>(src[i] * gain);
  }
}

// The result is as long as dry, so any tail needs silence at the end of the input.
Buffer room(const Buffer& dry, double size, double wet, double damping) {
  const int combLen[4] = {1116, 1188, 1277, 1356};
  const int apLen[2] = {556, 341};
  Buffer out(dry.size());
  std::vector<std::vector<double>> comb(4), ap(2);
  std::vector<std::size_t> ci(4, 0), ai(2, 0);
  std::vector<double> store(4, 0);
  // The extra sample keeps each delay line non-empty for the modulo below. At size 1 the first has
  // 558 + 1 samples, about 25 ms.
  for (int k = 0; k < 4; ++k) comb[k].assign(static_cast<std::size_t>(combLen[k] * size * 0.5) + 1, 0);
  for (int k = 0; k < 2; ++k) ap[k].assign(static_cast<std::size_t>(apLen[k] * size * 0.5) + 1, 0);
  const double feedback = 0.70 + 0.12 * std::min(size, 1.5) / 1.5;
  for (std::size_t i = 0; i < dry.size(); ++i) {
    double in = dry[i] * 0.25, acc = 0;
    for (int k = 0; k < 4; ++k) {
      double y = comb[k][ci[k]];
      // A low-pass inside the loop: the higher the damping, the faster the treble dies with each
      // round.
      store[k] = y * (1 - damping) + store[k] * damping;
      comb[k][ci[k]] = in + store[k] * feedback;
      ci[k] = (ci[k] + 1) % comb[k].size();
      acc += y;
    }
    for (int k = 0; k < 2; ++k) {
      double b = ap[k][ai[k]];
      ap[k][ai[k]] = acc + b * 0.5;
      acc = b - acc;
      ai[k] = (ai[k] + 1) % ap[k].size();
    }
    out[i] = static_cast<float>(dry[i] * (1 - wet) + acc * wet);
  }
  return out;
}

void finish(Buffer& b, double peak) {
  // 4 ms is 88 samples; a very short buffer fades over a quarter of its length, so the two fades
  // never overlap. Fading precedes the peak search, so the peak is exact afterwards.
  const int fade = std::min<int>(samples(0.004), static_cast<int>(b.size()) / 4);
  for (int i = 0; i < fade; ++i) {
    double g = static_cast<double>(i) / fade;
    b[static_cast<std::size_t>(i)] *= static_cast<float>(g);
    b[b.size() - 1 - static_cast<std::size_t>(i)] *= static_cast<float>(g);
  }
  double m = 0;
  for (float s : b) m = std::max(m, static_cast<double>(std::fabs(s)));
  if (m > 0)
    for (float& s : b) s = static_cast<float>(s * peak / m);
}

double loudestDb(const Buffer& b) {
  const std::size_t window = std::min(b.size(), static_cast<std::size_t>(samples(0.5)));
  if (window == 0) return -200;
  double sum = 0, best = 0;
  // A running sum of squares: each sample enters once and leaves a window later, and only full
  // windows count.
  for (std::size_t i = 0; i < b.size(); ++i) {
    sum += static_cast<double>(b[i]) * b[i];
    if (i >= window) sum -= static_cast<double>(b[i - window]) * b[i - window];
    if (i + 1 >= window) best = std::max(best, sum);
  }
  return 10 * std::log10(std::max(best / static_cast<double>(window), 1e-20));
}

void finishAt(Buffer& b, double loudest, double ceiling) {
  finish(b, 1.0);
  // Below the knee samples pass unchanged; above it tanh starts with slope 1 and nears the
  // ceiling. With 0.88 the knee is 0.528, and 1.0 becomes about 0.835.
  const double knee = ceiling * 0.6;
  // Limiting lowers the body a little, so the level is set twice.
  for (int pass = 0; pass < 2; ++pass) {
    const double gain = std::pow(10.0, (loudest - loudestDb(b)) / 20);
    for (float& s : b) {
      double v = s * gain, a = std::fabs(v);
      if (a > knee) a = knee + (ceiling - knee) * std::tanh((a - knee) / (ceiling - knee));
      s = static_cast<float>(std::copysign(a, v));
    }
  }
}

}  // namespace ag::dsp
