#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace engine {
class RectTransform;
}

namespace game::frontend {

// Places the rectangle banner of the menu and the splash, and the content beside it, on the
// side the CfAdsRect flag gives. Reached through the single-instance accessor, which makes it
// when the scene has none.
class ShowRectCtrl : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Asks for the rectangle banner at the placement (bottom, width 1, shifted to its side,
    // dy up) and turns the content to face it: its anchored x becomes side x |x|.
    void ShowRectBanner(const std::string& placement, engine::RectTransform* content);

    // The banner's width in pixels, as a share of the screen width, and its vertical offset.
    float px = 0;
    float r = 0;
    float dy = 0;

protected:
    // Measures the banner against the screen.
    void Awake() override;
};

}  // namespace game::frontend
