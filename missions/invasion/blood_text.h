#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class TextMesh;
}

namespace game::missions {

// The floating damage number over a hit enemy.
class BloodText : public engine::Behaviour {
public:
    explicit BloodText(engine::GameObject& owner) : Behaviour(owner) {}

    // Shows "-num".
    void SetText(int num);

    engine::Ref<engine::TextMesh> text;
};

}  // namespace game::missions
