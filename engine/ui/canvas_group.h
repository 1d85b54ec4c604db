#pragma once

#include "engine/core/component.h"

namespace engine {

// Fades, disables or makes click-through a whole branch of the UI at once. Groups multiply down
// the hierarchy until one that ignores its parents.
class CanvasGroup final : public Component {
public:
    explicit CanvasGroup(GameObject& owner) : Component(owner) {}

    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Whether the groups above an object (itself included) let pointers hit it.
    static bool AllowsRaycast(const GameObject& object);
    // Whether the groups above an object let its widgets be used.
    static bool AllowsInteraction(const GameObject& object);
    // The product of the alphas above an object.
    static float EffectiveAlpha(const GameObject& object);
};

}  // namespace engine
