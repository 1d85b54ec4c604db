#pragma once

#include "engine/core/behaviour.h"

namespace game::interface {

// A mark on the mini-map. (So far only its place among its container's children, which names it
// to the quests; its icon comes with the mini-map.)
class MarkForMiniMap : public engine::Behaviour {
public:
    using Behaviour::Behaviour;
};

}  // namespace game::interface
