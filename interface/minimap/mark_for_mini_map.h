#pragma once

#include "engine/core/behaviour.h"

namespace game::interface {

// A mark on the mini-map. (So far whether its icon is drawn; the icon and arrow sprites come
// with the map.)
class MarkForMiniMap : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    void ShowIcon() { drawing = true; }
    void HideIcon() { drawing = false; }
    bool Drawing() const { return drawing; }

private:
    bool drawing = false;
};

}  // namespace game::interface
