#pragma once

#include <vector>

#include "camera_controls/camera/modes2.h"
#include "engine/core/component.h"

namespace game::camera_controls {

// Marks a collider that the camera passes through: for every mode when the list is empty,
// otherwise only while the current mode's kind is listed.
class IgnoreCollision : public engine::Component {
public:
    using Component::Component;

    // Whether the marker works for the mode kind.
    bool WorksFor(Modes2::Type current) const {
        if (NeededCameraMods.empty()) return true;
        for (Modes2::Type type : NeededCameraMods) {
            if (type == current) return true;
        }
        return false;
    }

    std::vector<Modes2::Type> NeededCameraMods;
};

}  // namespace game::camera_controls
