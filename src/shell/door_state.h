// The states of the doors (the variable doorState): what the doors move
// through and what the road sound listens for.
#pragma once

#include <cstdint>

namespace kz {

constexpr std::int32_t kDoorsClosed = 0, kDoorsOpening = 1, kDoorsOpen = 2, kDoorsClosing = 3, kDoorsCloseRequested = 4;

}  // namespace kz
