// The shared palette: every module picks its colours here, so that the whole
// game keeps one friendly, slightly warm look.
#pragma once

#include "color.h"

namespace ag::pal {

// Holds named colours as compile-time constants shared by the drawing code. Being inline
// constexpr, they can sit in a header that many sources include and still have one definition
// each, with no start-up order to mind. Changing a value recolours whatever draws with that name,
// but not the places that write the same tone as a hex literal. Light, dark and shade variants are
// values of their own, so they do not follow when the main tone changes.
inline constexpr Rgb kInk = hex(0x231D2E);
inline constexpr Rgb kWhite = hex(0xFFFFFF);
inline constexpr Rgb kBlack = hex(0x000000);

// Sky and distance
inline constexpr Rgb kSkyTop = hex(0x3F8FD8);
// The sky tones grow paler from top to low in each channel; red, for one, goes 0x3F, 0x7D, 0xCF.
// Keep that order when tuning one of them.
inline constexpr Rgb kSkyMid = hex(0x7DB9EA);
inline constexpr Rgb kSkyLow = hex(0xCFE9F6);
inline constexpr Rgb kCloud = hex(0xFBFCFF);
inline constexpr Rgb kCloudShade = hex(0xD5E2F0);
inline constexpr Rgb kHillFar = hex(0x8FB7C9);
inline constexpr Rgb kHillMid = hex(0x7FAE7A);

// Ground and plants
inline constexpr Rgb kGrass = hex(0x7DBE4E);
inline constexpr Rgb kGrassDark = hex(0x5B9B3A);
inline constexpr Rgb kMeadow = hex(0x96CC5A);
inline constexpr Rgb kWheat = hex(0xE8C35A);
inline constexpr Rgb kRape = hex(0xF2DE3A);
inline constexpr Rgb kSoil = hex(0xA9784C);
inline constexpr Rgb kLeaf = hex(0x4E9A3C);
inline constexpr Rgb kLeafLight = hex(0x74B84A);
inline constexpr Rgb kLeafDark = hex(0x336E33);
inline constexpr Rgb kSpruce = hex(0x2F6B46);
inline constexpr Rgb kSpruceDark = hex(0x214F36);
inline constexpr Rgb kBark = hex(0x7A5436);
inline constexpr Rgb kBirch = hex(0xEDEBE2);
inline constexpr Rgb kWater = hex(0x4C9AD0);
inline constexpr Rgb kWaterLight = hex(0x8CCBEB);

// Buildings
inline constexpr Rgb kRoofRed = hex(0xC8553D);
inline constexpr Rgb kRoofBrown = hex(0x9A5A3E);
inline constexpr Rgb kRoofGrey = hex(0x6E7783);
inline constexpr Rgb kRoofGreen = hex(0x5FA38C);  // copper
inline constexpr Rgb kWallCream = hex(0xF3E3BD);
inline constexpr Rgb kWallYellow = hex(0xF2CF6B);
inline constexpr Rgb kWallPink = hex(0xEDB4A6);
// The steamer's cabin writes this same value as a literal, so the two stay alike only if both are
// changed.
inline constexpr Rgb kWallWhite = hex(0xF4F1EA);
inline constexpr Rgb kWallBlue = hex(0xB9D3E6);
inline constexpr Rgb kWallGreen = hex(0xC6DFAE);
inline constexpr Rgb kWallOchre = hex(0xE0A85C);
inline constexpr Rgb kStone = hex(0xC9C1B3);
inline constexpr Rgb kBrick = hex(0xB5583F);
// The steamer's windows use this darker glass, the parked car's cab the lighter one below.
inline constexpr Rgb kGlass = hex(0x5F86A8);
inline constexpr Rgb kGlassLight = hex(0xA8CBE3);
inline constexpr Rgb kWindowDark = hex(0x38506A);
inline constexpr Rgb kGold = hex(0xE7B838);

// Street
inline constexpr Rgb kAsphalt = hex(0x5E6168);
inline constexpr Rgb kAsphaltDark = hex(0x4E5157);
inline constexpr Rgb kKerb = hex(0xB7B4AC);
inline constexpr Rgb kPavement = hex(0xC9C2B4);
inline constexpr Rgb kPavementJoint = hex(0xA9A194);
inline constexpr Rgb kHedge = hex(0x3F8A3A);
inline constexpr Rgb kHedgeLight = hex(0x5DA748);
inline constexpr Rgb kMetal = hex(0x8D959E);
inline constexpr Rgb kMetalDark = hex(0x4D545C);
inline constexpr Rgb kSignRed = hex(0xD42A2A);
inline constexpr Rgb kAmber = hex(0xF5A623);
inline constexpr Rgb kLampGreen = hex(0x3BE06A);

// Screens
inline constexpr Rgb kNavy = hex(0x000080);
inline constexpr Rgb kMaroon = hex(0x800000);
inline constexpr Rgb kYellow = hex(0xFFFF00);
inline constexpr Rgb kPanelDark = hex(0x23262D);
inline constexpr Rgb kPanelMid = hex(0x3A3F48);
inline constexpr Rgb kDisplay = hex(0x0B0D10);

}  // namespace ag::pal
