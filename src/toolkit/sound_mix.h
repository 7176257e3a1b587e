// How loud each sound layer is mixed, the same on every platform.
#pragma once

namespace kz {

// clang-format off
// What each layer is mixed at with its volume at 100 %. The generated files
// peak at 0.85 (effects), 0.8 (announcements) and 0.7 (air, engine), as the
// asset tests check, so even all four at their peaks together stay below
// full scale: 0.85 * 0.42 + 0.7 * 0.2 + 0.8 * 0.5 + 0.7 * 0.14 = 0.995.
constexpr double kEffectMix       = 0.42;
constexpr double kAirMix          = 0.2;
constexpr double kAnnouncementMix = 0.5;
constexpr double kEngineMix       = 0.14;
// clang-format on
static_assert(0.85 * kEffectMix + 0.7 * kAirMix + 0.8 * kAnnouncementMix + 0.7 * kEngineMix < 1.0);

// While the voice speaks the engine steps back.
constexpr double kEngineUnderVoice = 0.5;
// Time constants of the engine's glides, in seconds.
constexpr double kGainGlide = 0.08, kRateGlide = 0.15;

}  // namespace kz
