#pragma once

#include "engine/math/types.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace content {

// A stick's touch area with its ring and knob.
struct StickRig {
    engine::GameObject* area;
    engine::GameObject* base;
    engine::GameObject* thumb;
};

// A touch area with a ring and a knob at its centre, under the parent.
StickRig MakeStickRig(engine::GameObject& parent, const char* name, engine::Vector2 position, engine::Vector2 size);

// A 600 x 60 text under the parent that lets touches through to what lies below it.
engine::Text& Label(const char* name, engine::GameObject& parent, const char* text, engine::Vector2 at);

}  // namespace content
