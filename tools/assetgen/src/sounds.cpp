// Horns, church bells, birds, the road drill, the door air, applause, the two
// door alarms and the button click.
#include <algorithm>
#include <cmath>

#include "catalogue.h"
#include "dsp.h"
#include "loudness.h"

namespace ag {
namespace {

using namespace dsp;

// A horn: a buzzing reed (a saw) through the resonance of its trumpet, in
// blasts given as (start, length) in seconds.
Buffer horn(double seconds, std::initializer_list<double> pitches,
            std::initializer_list<std::pair<double, double>> blasts, double resonance, std::uint64_t seed) {
  // The sample loop builds a chord of saws with a little breath noise, colours it, and applies the
  // blast envelope last.
  Buffer b(static_cast<std::size_t>(samples(seconds)));
  std::vector<Oscillator> osc(pitches.size());
  Biquad body = Biquad::bandPass(resonance, 1.2), tone = Biquad::lowPass(2600), tone2 = Biquad::lowPass(3400);
  Noise air(seed);
  for (std::size_t i = 0; i < b.size(); ++i) {
    double t = timeOf(static_cast<int>(i)), env = 0;
    // Attack, hold and release add up to len: a 0.22 s blast holds for 0.17 s. Taking the maximum
    // keeps overlapping blasts from adding up.
    for (auto [start, len] : blasts) env = std::max(env, ahr(t - start, 0.012, len - 0.05, 0.038));
    // Between blasts the filters are fed zeros so that their ringing dies away before the next
    // blast. Skipping them would freeze their state and release it at the next attack.
    if (env <= 0) {
      body(0);
      tone(0);
      tone2(0);
      continue;
    }
    // A vibrato of 0.3 % at 5.5 Hz, applied to all pitches alike so the chord's intervals hold.
    double wobble = 1 + 0.003 * std::sin(2 * M_PI * 5.5 * t), v = 0;
    std::size_t k = 0;
    for (double p : pitches) v += osc[k++].saw(p * wobble);
    // Dividing by the number of pitches makes two-note and three-note horns drive the tanh below
    // about equally hard.
    v = v / static_cast<double>(pitches.size()) + 0.03 * air.white();
    double shaped = body(v) * 2.0 + v * 0.3;
    // The tanh adds the brassy edge, and the two low-passes then round off the harmonics it
    // creates. With the envelope outside, the tone does not change as a blast swells and fades.
    b[i] = static_cast<float>(tone2(tone(std::tanh(shaped * 1.1))) * env);
  }
  finishAt(b, loudness::kTraffic);
  return b;
}

// One strike of a tuned church bell: its partials ring with their own decay
// times, in slightly beating pairs, over a short metallic strike.
Buffer bell(double prime, double seconds, std::uint64_t seed) {
  struct Partial {
    // The ratio is to the prime, and decay is the time in seconds to fall to 1/e. Higher partials
    // die sooner, which leaves the low ones ringing.
    double ratio, amp, decay;
  };
  static constexpr Partial kPartials[] = {
      {0.5, 0.45, 3.6},  {1.0, 0.55, 2.6},  {1.19, 0.50, 2.0}, {1.5, 0.22, 1.5}, {2.0, 0.60, 1.3},
      {2.52, 0.20, 0.9}, {2.66, 0.16, 0.8}, {3.0, 0.16, 0.6},  {4.0, 0.10, 0.4}, {5.33, 0.06, 0.25},
  };
  Buffer b(static_cast<std::size_t>(samples(seconds)));
  Noise n(seed);
  // The strike noise is centred at six times the prime, 1176 Hz for the 196 Hz bell.
  Biquad strikeFilter = Biquad::bandPass(prime * 6, 2.0);
  for (std::size_t i = 0; i < b.size(); ++i) {
    double t = timeOf(static_cast<int>(i)), v = 0;
    for (const Partial& p : kPartials) {
      double f = prime * p.ratio, e = std::exp(-t / p.decay);
      // The second sine lies 0.7 Hz higher, so each pair swells and fades about every 1.4 s. At
      // 0.6 of the strength it never cancels the first completely.
      v += p.amp * e * (std::sin(2 * M_PI * f * t) + 0.6 * std::sin(2 * M_PI * (f + 0.7) * t + 1.3));
    }
    // The second sines start at phase 1.3, not at zero, so this 2 ms ramp prevents a jump at the
    // start. The strike noise is added after it and keeps its sharp edge.
    v *= std::min(1.0, t / 0.002);
    v += strikeFilter(n.white()) * std::exp(-t / 0.012) * 1.6;
    // A fixed scale, not a normalisation: levelling is left to bells(), once the strikes are
    // mixed.
    b[i] = static_cast<float>(v * 0.3);
  }
  return b;
}

// Strikes are given as (time, prime) and must start before `seconds`, because the rest of the
// buffer is the strike's length.
Buffer bells(std::initializer_list<std::pair<double, double>> strikes, double seconds, std::uint64_t seed) {
  Buffer b(static_cast<std::size_t>(samples(seconds)));
  int k = 0;
  for (auto [at, prime] : strikes) {
    // A strike rings to the end of the buffer: one at 2.65 s of 4.0 s gets 1.35 s. Its own seed
    // keeps the strike noise from repeating exactly.
    Buffer one = bell(prime, seconds - at, seed + static_cast<std::uint64_t>(k++));
    mixInto(b, one, samples(at), 1.0);
  }
  // Far away across the fields: softer highs and a touch of the square.
  Biquad air = Biquad::lowPass(3800);
  for (float& s : b) s = static_cast<float>(air(s));
  b = room(b, 1.3, 0.22, 0.4);
  const int fade = samples(0.7);
  // The bells are still ringing at the end, so the last 0.7 s fade in a straight line to zero. It
  // counts back from the last sample and follows room(), so the reverberation fades too. The
  // buffer must be longer than the fade.
  for (int i = 0; i < fade; ++i)
    b[b.size() - 1 - static_cast<std::size_t>(i)] *= static_cast<float>(static_cast<double>(i) / fade);
  finishAt(b, loudness::kTown);
  return b;
}

// A bird's note: a pure whistle gliding between two pitches, with an
// optional trill, inside a smooth swell.
void note(Buffer& b, double at, double length, double f0, double f1, double trill, double gain) {
  Oscillator o;
  const int start = samples(at), n = samples(length);
  // Notes are added to what is already there, and whatever runs past the end of the buffer is
  // dropped. Callers rely on this for random phrases that may run over.
  for (int i = 0; i < n && start + i < static_cast<int>(b.size()); ++i) {
    double t = timeOf(i), u = t / length;
    // A smoothstep glide, level at both ends. From 700 to 655 Hz it has reached 693 Hz after a
    // quarter of the note and 677.5 Hz halfway.
    double f = f0 + (f1 - f0) * (u * u * (3 - 2 * u));
    if (trill > 0) f += trill * std::sin(2 * M_PI * 38 * t);
    double s = o.sine(f);
    // The octave overtone is taken from the oscillator's own phase, so it stays locked to the
    // whistle through glide and trill.
    s += 0.12 * std::sin(4 * M_PI * o.phase());
    b[static_cast<std::size_t>(start + i)] += static_cast<float>(s * swell(t, length) * gain);
  }
}

Buffer blackbird() {
  Buffer b(static_cast<std::size_t>(samples(3.0)));
  Rng r("Ptaci1");
  // Strings notes one after another with gaps of 20 to 70 ms. About a quarter of them get a trill,
  // whose depth is 60 to 140 Hz.
  auto phrase = [&](double at, int notes) {
    double t = at;
    for (int k = 0; k < notes; ++k) {
      double len = r.range(0.06, 0.2), f0 = r.range(1500, 2900), f1 = f0 * r.range(0.8, 1.35);
      note(b, t, len, f0, f1, r.chance(0.25) ? r.range(60, 140) : 0, r.range(0.5, 1.0));
      t += len + r.range(0.02, 0.07);
    }
  };
  phrase(0.05, 7);
  phrase(1.55, 6);
  // A second bird further off.
  for (int k = 0; k < 6; ++k) note(b, 0.9 + k * 0.09, 0.05, 4200, 3600, 0, 0.18);
  finishAt(b, loudness::kNature);
  return b;
}

Buffer sparrows() {
  Buffer b(static_cast<std::size_t>(samples(2.6)));
  Rng r("Ptaci2");
  double t = 0.03;
  // Clusters of one to three falling chirps. The limit applies to a cluster's start, so the last
  // one may reach the buffer's end, where note() cuts it.
  while (t < 2.45) {
    int cluster = 1 + r.below(3);
    for (int k = 0; k < cluster; ++k) {
      double len = r.range(0.04, 0.08), f0 = r.range(4200, 5600);
      note(b, t, len, f0, f0 * r.range(0.6, 0.75), 0, r.range(0.4, 1.0));
      t += len + 0.025;
    }
    t += r.range(0.06, 0.22);
  }
  finishAt(b, loudness::kNature);
  return b;
}

Buffer cuckoo() {
  Buffer b(static_cast<std::size_t>(samples(3.0)));
  // The high note lasts 0.2 s and the low one starts 0.28 s after it, leaving a gap of 80 ms. The
  // second call ends at 2.13 s, which leaves time for the echo.
  for (double at : {0.25, 1.55}) {
    note(b, at, 0.2, 700, 655, 0, 1.0);
    note(b, at + 0.28, 0.3, 560, 540, 0, 0.9);
  }
  Rng r("Ptaci3");
  for (int k = 0; k < 10; ++k) {
    double t = r.range(0.1, 2.7);
    note(b, t, 0.05, r.range(3800, 5200), r.range(3000, 4000), 0, 0.12);
  }
  Biquad soft = Biquad::lowPass(5000);
  for (float& s : b) s = static_cast<float>(soft(s));
  b = room(b, 0.9, 0.18, 0.3);
  finishAt(b, loudness::kNature);
  return b;
}

// A pneumatic road drill: hammer blows twenty-odd times a second, each a
// knock with a metallic ring, over the hum of the compressor.
Buffer roadDrill() {
  Buffer b(static_cast<std::size_t>(samples(3.2)));
  Noise n(Rng::hash("Vrtani"));
  Rng r("Vrtani-blows");
  Biquad knock = Biquad::bandPass(1300, 1.4), grit = Biquad::bandPass(3200, 2.0), low = Biquad::lowPass(160);
  Oscillator motor, ring1, ring2;
  Noise hum(7);
  Biquad humFilter = Biquad::lowPass(400);
  // A negative lastBlow means that no blow has fallen yet, and it keeps the blow envelopes at
  // zero.
  double nextBlow = 0.02, lastBlow = -1;
  for (std::size_t i = 0; i < b.size(); ++i) {
    double t = timeOf(static_cast<int>(i));
    bool drilling = (t > 0.02 && t < 1.3) || (t > 1.65 && t < 3.0);
    // Blows come 42 to 48 ms apart. During the pause nextBlow falls overdue, so the second burst
    // starts with a blow at once.
    if (drilling && t >= nextBlow) {
      lastBlow = t;
      nextBlow = t + 1.0 / r.range(21, 24);
    }
    double since = t - lastBlow, blow = lastBlow >= 0 ? std::exp(-since / 0.011) : 0;
    double w = n.white();
    // Knock, grit and the low thump filter the same noise sample, so they sound as one impact.
    double v = (knock(w) * 1.5 + grit(w) * 0.8) * blow;
    // The ring tones run on without restarting, and only their envelope starts afresh at a blow.
    // It lasts twice as long as the knock's.
    v += (ring1.sine(2450) * 0.35 + ring2.sine(3870) * 0.25) * (lastBlow >= 0 ? std::exp(-since / 0.022) : 0);
    v += low(w) * 6 * blow;
    // The compressor has no blow envelope, so it is heard through the pause as well.
    v += humFilter(motor.saw(47) * 0.4 + hum.white() * 0.2) * 0.5;
    b[i] = static_cast<float>(v);
  }
  finishAt(b, loudness::kTown);
  return b;
}

// Air let out of the door cylinders: shaped noise.
double hiss(Noise& n, Biquad& hp, Biquad& bp, double env) { return (hp(n.white()) * 0.5 + bp(n.white()) * 0.9) * env; }

// A low thud of the door leaves meeting their stops, with a short rattle.
double thud(Oscillator& o, Noise& n, double t, double hz, double gain) {
  // Until the impact neither the oscillator nor the noise advances, so the thud starts from the
  // oscillator's initial phase. Its pitch then drops from 1.6 times hz: 152 to 95 Hz for the
  // opening door.
  if (t < 0) return 0;
  return (o.sine(hz * (1 + 0.6 * std::exp(-t / 0.01))) + 0.3 * n.white() * std::exp(-t / 0.004)) *
         std::exp(-t / 0.045) * gain;
}

Buffer doors(bool opening) {
  Buffer b(static_cast<std::size_t>(samples(opening ? 1.15 : 1.25)));
  Noise n(opening ? 11 : 12), n2(13);
  Biquad hp = Biquad::highPass(1800), bp = Biquad::bandPass(4300, 1.3), hp2 = Biquad::highPass(2500),
         bp2 = Biquad::bandPass(6000, 1.5);
  Oscillator th1, th2;
  // The moment the leaves reach their stops. Both thuds and the second hiss are timed from it, so
  // moving it shifts them together.
  const double slam = opening ? 0.62 : 0.72;
  for (std::size_t i = 0; i < b.size(); ++i) {
    double t = timeOf(static_cast<int>(i));
    // Opening begins with a strong, long burst of air, closing with a weaker and shorter one.
    double first = opening ? attackDecay(t, 0.008, 0.22) : attackDecay(t, 0.02, 0.12) * 0.7;
    // The second puff follows the impact by 30 ms and is the louder and longer one when closing.
    double after = attackDecay(t - slam - 0.03, 0.01, opening ? 0.16 : 0.28) * (opening ? 0.45 : 0.8);
    double v = hiss(n, hp, bp, first) + hiss(n2, hp2, bp2, after);
    v += thud(th1, n, t - slam, opening ? 95 : 80, opening ? 0.9 : 1.3);
    // A lighter knock 50 ms later makes the leaves seem to settle.
    v += thud(th2, n, t - slam - 0.05, 140, 0.3);
    b[i] = static_cast<float>(v);
  }
  finishAt(b, loudness::kDoors);
  return b;
}

// Applause of a crowd of hands, each clapping at its own pace.
Buffer applause() {
  const double seconds = 3.6;
  Buffer b(static_cast<std::size_t>(samples(seconds)));
  Rng r("Potlesk");
  for (int hand = 0; hand < 130; ++hand) {
    double rate = r.range(3.3, 5.2), t = r.range(0.0, 0.5), gain = r.range(0.55, 1.0);
    double centre = r.range(800, 2600);
    // Separate noise for each hand keeps the claps from being copies of one another.
    Noise n(static_cast<std::uint64_t>(hand) + 100);
    while (t < seconds - 0.05) {
      // A fresh filter for each clap carries no ringing over from the last, and its centre shifts
      // by up to 10 % so that one hand's claps differ.
      Biquad f = Biquad::bandPass(centre * r.range(0.9, 1.1), 1.3);
      const int start = samples(t), len = samples(0.03);
      double decay = r.range(0.005, 0.011);
      for (int i = 0; i < len && start + i < static_cast<int>(b.size()); ++i) {
        double ti = timeOf(i);
        b[static_cast<std::size_t>(start + i)] +=
            static_cast<float>(f(n.white()) * attackDecay(ti, 0.0006, decay) * gain);
      }
      // The pace varies by 15 % either way: at 4 claps a second the gap is about 213 to 288 ms, so
      // the hands never fall into step for long.
      t += 1.0 / rate * r.range(0.85, 1.15);
    }
  }
  for (std::size_t i = 0; i < b.size(); ++i) {
    double t = timeOf(static_cast<int>(i));
    // The crowd swells over 0.35 s and from 2.7 s fades in a straight line, at half strength by
    // 3.15 s and silent at 3.6 s, the end of the buffer.
    double env = std::min(1.0, t / 0.35) * (t > 2.7 ? std::max(0.0, 1 - (t - 2.7) / 0.9) : 1.0);
    b[i] *= static_cast<float>(env);
  }
  b = room(b, 1.0, 0.2, 0.5);
  finishAt(b, loudness::kReward);
  return b;
}

// The Karosa's door alarm: an electric trembler bell.
Buffer tremblerBell() {
  Buffer b(static_cast<std::size_t>(samples(1.4)));
  Noise n(21);
  double lastHit = 0;
  for (std::size_t i = 0; i < b.size(); ++i) {
    double t = timeOf(static_cast<int>(i));
    // The hammer strikes 19 times a second, about every 53 ms, until 1.25 s. Since lastHit begins
    // at 0, the sound opens with a stroke.
    if (t - lastHit >= 1.0 / 19 && t < 1.25) lastHit = t;
    double since = t - lastHit;
    double ring = std::sin(2 * M_PI * 1580 * t) * 0.6 + std::sin(2 * M_PI * 4030 * t) * 0.3 +
                  std::sin(2 * M_PI * 2760 * t) * 0.25;
    // The floor of 0.35 keeps the gong sounding between strokes. Only the part above it is renewed
    // by a hit.
    double env = 0.35 + 0.65 * std::exp(-since / 0.02);
    // Once the hammer stops, the whole sound dies away with a time constant of 50 ms.
    double tail = t < 1.25 ? 1.0 : std::exp(-(t - 1.25) / 0.05);
    b[i] = static_cast<float>((ring * env + n.white() * 0.15 * std::exp(-since / 0.002)) * tail);
  }
  finishAt(b, loudness::kWarning);
  return b;
}

// The Renault's door alarm: an electronic beeper.
Buffer beeper() {
  Buffer b(static_cast<std::size_t>(samples(1.3)));
  Oscillator o;
  for (std::size_t i = 0; i < b.size(); ++i) {
    double t = timeOf(static_cast<int>(i));
    // A beep of 0.13 s and a pause of 0.08 s make one cycle. The limit of 1.26 s is six whole
    // cycles, so no beep is cut short.
    double cycle = std::fmod(t, 0.21), env = (t < 1.26) ? ahr(cycle, 0.004, 0.12, 0.006) : 0;
    // The oscillator also runs through the pauses, with the envelope alone shaping the beeps.
    double s = o.sine(1860);
    b[i] = static_cast<float>((s + 0.25 * std::sin(3 * 2 * M_PI * o.phase())) * env);
  }
  finishAt(b, loudness::kWarning);
  return b;
}

// "Not here": two soft low notes falling a fourth, short and unlike any
// door, alarm or button sound.
Buffer notHere() {
  Buffer b(static_cast<std::size_t>(samples(0.32)));
  Oscillator o;
  for (std::size_t i = 0; i < b.size(); ++i) {
    double t = timeOf(static_cast<int>(i));
    const bool second = t >= 0.14;
    // The envelope's clock restarts at 0.14 s for the second note. Its times add up to 0.168 s, so
    // that note is over at 0.308 s, inside the 0.32 s buffer.
    double env = ahr(second ? t - 0.14 : t, 0.008, 0.07, 0.09);
    // One oscillator plays both notes, so the wave runs on through the change of pitch. 392 to 294
    // Hz is a ratio of 4 to 3, the fourth.
    double s = o.sine(second ? 294 : 392);
    b[i] = static_cast<float>((s + 0.3 * std::sin(2 * 2 * M_PI * o.phase())) * env);
  }
  finish(b, 0.5);
  return b;
}

// The end of a drive by a rule: three falling notes of a dashboard gong,
// longer and lower than "not here", each dying away under the next.
Buffer ruleStop() {
  Buffer b(static_cast<std::size_t>(samples(0.95)));
  const double notes[] = {659, 523, 392};
  for (std::size_t i = 0; i < b.size(); ++i) {
    double t = timeOf(static_cast<int>(i)), v = 0;
    for (int k = 0; k < 3; ++k) {
      // The notes start at 0, 0.18 and 0.36 s, each on its own clock, so its sines begin at zero.
      // A note has fallen to about 0.44 when the next one joins it.
      const double since = t - 0.18 * k;
      if (since < 0) continue;
      const double env = std::min(1.0, since / 0.006) * std::exp(-since / 0.22);
      const double f = notes[k];
      v += env * (std::sin(2 * M_PI * f * since) + 0.35 * std::sin(2 * M_PI * 2 * f * since) +
                  0.12 * std::sin(2 * M_PI * 3.01 * f * since));
    }
    b[i] = static_cast<float>(v);
  }
  finish(b, 0.68);
  return b;
}

// The button click: a short tick with a small bright body.
Buffer click() {
  Buffer b(static_cast<std::size_t>(samples(0.08)));
  Noise n(31);
  Biquad hp = Biquad::highPass(2500);
  // Three layers fade at different speeds: noise in 1.5 ms for the tick, then 2630 Hz in 6 ms and
  // 1250 Hz in 12 ms for the body. By 80 ms even the slowest is practically gone.
  for (std::size_t i = 0; i < b.size(); ++i) {
    double t = timeOf(static_cast<int>(i));
    double v = hp(n.white()) * std::exp(-t / 0.0015) * 0.8;
    v += std::sin(2 * M_PI * 1250 * t) * std::exp(-t / 0.012) * 0.55;
    v += std::sin(2 * M_PI * 2630 * t) * std::exp(-t / 0.006) * 0.3;
    b[i] = static_cast<float>(v);
  }
  finish(b, 0.55);
  return b;
}

// Takes the buffer by value and moves it, so the samples are not copied when a temporary is
// passed.
Sound sound(Buffer b) { return Sound{kRate, std::move(b)}; }

}  // namespace

// Pairs an output path with a function that builds its sound. The lambdas capture nothing and the
// generators keep their state in locals, so they do not depend on the order in which they are
// called.
void addSounds(Catalogue& c) {
  c.wav("Zvuky/Troubeni1.wav", [] { return sound(horn(1.0, {415, 498}, {{0.0, 0.22}, {0.34, 0.5}}, 1500, 1)); });
  c.wav("Zvuky/Troubeni2.wav", [] { return sound(horn(1.2, {220, 277, 330}, {{0.02, 1.0}}, 900, 2)); });
  c.wav("Zvuky/Troubeni3.wav", [] {
    return sound(horn(0.9, {560, 705}, {{0.0, 0.13}, {0.22, 0.13}, {0.44, 0.3}}, 2100, 3));
  });
  c.wav("Zvuky/Zvony1.wav", [] { return sound(bells({{0.05, 196}, {1.35, 196}, {2.65, 196}}, 4.0, 41)); });
  c.wav("Zvuky/Zvony2.wav", [] {
    // Two bells take turns every 0.65 s, 330 then 262 Hz, and their ringing overlaps.
    return sound(bells({{0.05, 330}, {0.7, 262}, {1.35, 330}, {2.0, 262}, {2.65, 330}, {3.3, 262}}, 4.0, 42));
  });
  c.wav("Zvuky/Ptaci1.wav", [] { return sound(blackbird()); });
  c.wav("Zvuky/Ptaci2.wav", [] { return sound(sparrows()); });
  c.wav("Zvuky/Ptaci3.wav", [] { return sound(cuckoo()); });
  c.wav("Zvuky/Vrtani.wav", [] { return sound(roadDrill()); });
  c.wav("Zvuky/KarosaOpen.wav", [] { return sound(doors(true)); });
  c.wav("Zvuky/KarosaClose.wav", [] { return sound(doors(false)); });
  c.wav("Zvuky/Potlesk.wav", [] { return sound(applause()); });
  c.wav("Zvuky/KarosaAlarm.wav", [] { return sound(tremblerBell()); });
  c.wav("Zvuky/RenaultAlarm.wav", [] { return sound(beeper()); });
  c.wav("Zvuky/Tlacitko.wav", [] { return sound(click()); });
  c.wav("Zvuky/MimoZastavku.wav", [] { return sound(notHere()); });
  c.wav("Zvuky/KonecJizdy.wav", [] { return sound(ruleStop()); });
}

}  // namespace ag
