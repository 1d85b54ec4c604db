#pragma once

#include "engine/core/behaviour.h"
#include "missions/bosses/mark_mini_map_config.h"

namespace game::interface {

// A mark on the mini-map: its look and whether its icon is drawn. (The drawing itself comes
// with the map.)
class MarkForMiniMap : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Takes the look of the config.
    void Setup(const MarkMiniMapConfig& config) { look = config; }
    const MarkMiniMapConfig& Look() const { return look; }

    void ShowIcon() { drawing = true; }
    void HideIcon() { drawing = false; }
    bool Drawing() const { return drawing; }

private:
    bool drawing = false;
    MarkMiniMapConfig look;
};

}  // namespace game::interface
