#pragma once

#include <cstdint>

namespace engine {
class Transform;
}

namespace game::core {

// Small operations on scene objects.
class ExtensionMethods {
public:
    // Detaches every child of the node and destroys it at the end of the frame.
    static void DestroyChildrens(engine::Transform& node);
    // Whether bit (layer mod 32) of the mask is set.
    static bool LayerInMask(int32_t mask, int layer);
};

}  // namespace game::core
