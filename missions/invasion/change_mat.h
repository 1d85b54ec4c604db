#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class Material;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game::missions {

// An enemy's skin hook; the game keeps every enemy in its own skin.
class ChangeMat : public engine::Behaviour {
public:
    explicit ChangeMat(engine::GameObject& owner) : Behaviour(owner) {}

    // The five skin colours (red, yellow, green, blue, orange).
    static const std::array<engine::Color, 5> colors;

    // Called at each spawn; changes nothing.
    void SetSkin() {}

    bool isBoss = false;
    engine::Ref<engine::SkinnedMeshRenderer> mesh;
    std::vector<std::shared_ptr<engine::Material>> materials;
};

}  // namespace game::missions
