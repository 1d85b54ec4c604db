#pragma once

#include <string>

#include "core/world/pseudo_dynamic_object.h"
#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class Collider;
}

namespace game::city {

// A prop that behaves as any other; its loot settings are authored for later use.
class LootablePseudoDynamicObject : public core::PseudoDynamicObject {
public:
    static constexpr float TimePartForResetRotation = 0.5f;

    using PseudoDynamicObject::PseudoDynamicObject;

    engine::Ref<engine::Collider> mainCollider;
    std::string lootableSound;
    std::string lootableEffect;
    std::string dropLootSound;
    std::string dropLootEffect;
    engine::Ref<engine::Animator> animator;
    bool resetRotationOnOpen = false;
    float lootableCooldown = 0;
    float openDelay = 0;
    engine::Vector3 dropLootPointOffset{0, 0, 0};
    // The least and most push of a picked-up loot.
    engine::Vector2 pickupForceMultipler{0, 0};
    bool followThePlayer = false;
    float followSpeed = 0;
    float lastOpenedTime = 0;
    int lifeSoundID = 0;
    float openStartTime = 0;
    bool isLootable = false;
    engine::Quaternion startRotation{1, 0, 0, 0};
};

}  // namespace game::city
