/*
 * Fills one reward line; an unassigned image or label is skipped without an error.
 */
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game::missions {

// One reward line of the start window: an icon and a label.
class RewardView : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Changes the sprite only, so the image keeps the colour it had.
    void SetIcon(const std::string& sprite) {
        if (engine::Image* image = m_Icon.Get()) image->SetSprite(sprite);
    }
    // The tint overwrites the image's colour, alpha included, so pass white to show the sprite
    // unchanged.
    void SetIcon(const std::string& sprite, const engine::Color& tint) {
        SetIcon(sprite);
        if (engine::Image* image = m_Icon.Get()) image->color = tint;
    }
    void SetLabel(const std::string& text) {
        if (engine::Text* label = m_Label.Get()) label->SetText(text);
    }

    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::Text> m_Label;
};

}  // namespace game::missions
