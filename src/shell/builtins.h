#pragma once

#include <cstdint>

namespace kz {
class AssetStore;
// Registers the pictures built into the executable (generated at build time).
void registerBuiltins(AssetStore& assets);
// The seed start-up uses when none is given: the current time.
std::uint32_t timeSeed();
}  // namespace kz
