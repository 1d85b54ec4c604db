/*
 * Keeps layer names in a fixed table where a layer's number is its index, and turns names into bit
 * masks. The LayerMask functions read the current World's table, so a name's number depends on
 * which World is current.
 */
#include "engine/core/layers.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

Layers::Layers() {
    names_[0] = "Default";
    names_[1] = "TransparentFX";
    names_[2] = "Ignore Raycast";
    names_[4] = "Water";
    names_[5] = "UI";
}

void Layers::SetName(int layer, std::string name) {
    if (layer < 0 || layer >= 32) {
        Log::Warningf("layer {} is out of range", layer);
        return;
    }
    names_[layer] = std::move(name);
}

const std::string& Layers::Name(int layer) const {
    static const std::string none;
    return (layer >= 0 && layer < 32) ? names_[layer] : none;
}

int Layers::Index(std::string_view name) const {
    // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them,
    // layer 3 in a new table.
    if (name.empty()) return -1;
    for (int i = 0; i < 32; ++i) {
        if (names_[i] == name) return i;
    }
    return -1;
}

int LayerMask::NameToLayer(std::string_view name) {
    return World::Current().layers.Index(name);
}

std::string LayerMask::LayerToName(int layer) {
    return World::Current().layers.Name(layer);
}

int32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view n : names) {
        int layer = NameToLayer(n);
        // "Default" and "UI" give 1 | 32 = 33.
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int32_t>(mask);
}

}  // namespace engine
