/*
 * Empties a scene node of its children and tests layer bits in a mask.
 */
#include "core/utilities/extension_methods.h"

#include "engine/core/game_object.h"

namespace game::core {

void ExtensionMethods::DestroyChildrens(engine::Transform& node) {
    while (node.ChildCount() > 0) {
        engine::Transform* child = node.GetChild(0);
        // Detaching lowers ChildCount at once, while destruction waits for the end of the frame;
        // without it the loop would not finish.
        child->SetParent(nullptr);
        engine::Destroy(&child->GetGameObject());
    }
}

bool ExtensionMethods::LayerInMask(int32_t mask, int layer) {
    // Adding 32 lifts negative remainders into range: layer -1 gives bit 31, and layer 33 gives
    // bit 1.
    const int bit = ((layer % 32) + 32) % 32;
    return (static_cast<uint32_t>(mask) >> bit & 1u) != 0;
}

}  // namespace game::core
