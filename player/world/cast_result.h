#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class GameObject;
}

namespace game::player {

class HitEntity;

// What a shot cast struck.
enum class TargetType : int32_t { Enemy = 0, Default = 1, UseObject = 2, None = 3 };

// The result of a shot cast. The aiming service keeps one and every cast fills it again, so a
// caller reads it before the next cast.
struct CastResult {
    engine::Ref<engine::GameObject> TargetObject;
    engine::Vector3 HitPosition{0, 0, 0};
    player::TargetType TargetType = player::TargetType::None;
    engine::Ref<player::HitEntity> HitEntity;
    // The ray's direction.
    engine::Vector3 HitVector{0, 0, 0};
    // Metres from the ray's origin to the hit, or the full length on a miss.
    float RayLength = 0;
};

}  // namespace game::player
