#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/scenes/prefabs.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game::city {

// An NPC's temperament when it fights.
enum class ActionType { Coward = 0, Neutral = 1, Agressive = 2 };

// The parts of an NPC template the combat AI needs: its bones, colliders, weapon and temper.
class SpecificNPCLinks : public engine::Component {
public:
    using Component::Component;

    engine::Ref<engine::GameObject> Hips;
    engine::Ref<engine::GameObject> Head;
    engine::Ref<engine::GameObject> LeftHand;
    engine::Ref<engine::GameObject> RightHand;
    std::vector<engine::Ref<engine::Collider>> ModelColliders;
    // The template of the NPC's pooled weapon set.
    engine::Prefab UsingWeapons;
    ActionType SmartActionType = ActionType::Neutral;
    float SmartSprintTime = 2;
};

}  // namespace game::city
