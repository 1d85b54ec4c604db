#pragma once

#include <cstdint>

namespace game::missions {

// The steps of a mission's life, in order.
enum class MissionState : int32_t { Inactive = 0, TimedTransition = 1, StartUp = 2, Preplay = 3, Playing = 4, End = 5 };

}  // namespace game::missions
