// The fourteen pedestrians on the two pavements: their table, the walking
// step of the traffic tick and the re-entry and step pictures of the
// half-second tick. Their rows, sizes and starting places are the scene's.
#pragma once

#include <array>
#include <cstdint>

#include "shell/game.h"

namespace kz {

enum class Walks : std::uint8_t { Left, Right, Stands };

struct Pedestrian {
  Control* Controls::*control;
  Walks walks;
  int reentryBound;           // comes back once its left edge is below this
  int reentryOffset;          // ... at pedestrianRespawnX + this
  const char* firstPicture;   // loaded when walkFrame becomes 0
  const char* secondPicture;  // loaded when walkFrame becomes 1
};

// clang-format off
inline constexpr std::array<Pedestrian, 14> kPedestrians{{
    // pedestrian          walks          bound  offset  first walk picture             second walk picture
    {&Controls::Chodec1,  Walks::Left,   -100,  100,    "Chodci/ChodecVlevo1a.bmp",    "Chodci/ChodecVlevo1.bmp"},
    {&Controls::Chodec2,  Walks::Left,   -150,  150,    "Chodci/ChodecVlevo2.bmp",     "Chodci/ChodecVlevo2a.bmp"},
    {&Controls::Chodec3,  Walks::Right,  -500,  125,    "Chodci/ChodecVpravo3a.bmp",   "Chodci/ChodecVpravo3.bmp"},
    {&Controls::Chodec4,  Walks::Stands, -250,  200,    nullptr,                       nullptr},
    {&Controls::Chodec5,  Walks::Right,  -400,  150,    "Chodci/ChodecVpravo4.bmp",    "Chodci/ChodecVpravo4a.bmp"},
    {&Controls::Chodec6,  Walks::Right,  -450,  175,    "Chodci/ChodecVpravo5a.bmp",   "Chodci/ChodecVpravo5.bmp"},
    {&Controls::Chodec7,  Walks::Left,   -100,  200,    "Chodci/ChodecVlevo2.bmp",     "Chodci/ChodecVlevo2a.bmp"},
    {&Controls::Chodec8,  Walks::Right,  -350,  200,    "Chodci/ChodecVpravo1a.bmp",   "Chodci/ChodecVpravo1.bmp"},
    {&Controls::Chodec9,  Walks::Right,  -425,  125,    "Chodci/ChodecVpravo2.bmp",    "Chodci/ChodecVpravo2a.bmp"},
    {&Controls::Chodec10, Walks::Left,   -50,   75,     "Chodci/ChodecVlevo3a.bmp",    "Chodci/ChodecVlevo3.bmp"},
    {&Controls::Chodec11, Walks::Right,  -350,  175,    "Chodci/ChodecVpravo5a.bmp",   "Chodci/ChodecVpravo5.bmp"},
    {&Controls::Chodec12, Walks::Left,   -100,  125,    "Chodci/ChodecVlevo4.bmp",     "Chodci/ChodecVlevo4a.bmp"},
    {&Controls::Chodec13, Walks::Left,   -50,   175,    "Chodci/ChodecVlevo5a.bmp",    "Chodci/ChodecVlevo5.bmp"},
    {&Controls::Chodec14, Walks::Right,  -325,  150,    "Chodci/ChodecVpravo2.bmp",    "Chodci/ChodecVpravo2a.bmp"},
}};
// clang-format on

// How far the scene scrolls per traffic tick at this throttle: the
// pedestrians' drift, and the vehicles' step less their own 2 pixels.
int sceneStep(std::int32_t throttle);

// Traffic tick: moves every pedestrian by the scene's step and its own pace.
void walkPedestrians(Game& g, int step);
// Half-second tick: puts those past their bound back far to the right.
void bringBackPedestrians(Game& g);
// Half-second tick: loads the first or the second step picture into every
// walking pedestrian.
void loadWalkPictures(Game& g, bool first);

}  // namespace kz
