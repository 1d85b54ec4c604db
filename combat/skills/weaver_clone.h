#pragma once

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Material;
class SkinnedMeshRenderer;
}  // namespace engine

namespace game::combat {

// A clone of Weaver that the second skill brings in: it fades in through its material and
// takes aim.
class WeaverClone : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The body renderer's own first material.
    std::shared_ptr<engine::Material> GetMaterial();
    // The clone's animation cross-fades to "_skill2_Weaver" over 0.1 s.
    void UseAim();

    engine::Ref<engine::SkinnedMeshRenderer> skinMesh;
};

}  // namespace game::combat
