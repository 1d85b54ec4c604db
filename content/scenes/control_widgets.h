#pragma once

#include "engine/math/types.h"

namespace engine {
class GameObject;
}

namespace content {

// A stick's touch area with its ring and knob.
struct StickRig {
    engine::GameObject* area;
    engine::GameObject* base;
    engine::GameObject* thumb;
};

// A touch area with a ring and a knob at its centre, under the parent.
StickRig MakeStickRig(engine::GameObject& parent, const char* name, engine::Vector2 position, engine::Vector2 size);

}  // namespace content
