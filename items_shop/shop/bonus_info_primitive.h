/*
 * Lets a reward line's icon and label be set from outside, leaving either one alone when its
 * widget is not assigned.
 */
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game::items_shop {

// A reward line: an icon and a label.
class BonusInfoPrimitive : public engine::Component {
public:
    using Component::Component;

    void SetIcon(const std::string& sprite) {
        if (engine::Image* image = icon.Get()) image->SetSprite(sprite);
    }
    void SetLabel(const std::string& text) {
        if (engine::Text* line = label.Get()) line->SetText(text);
    }

    // Both references may be empty; the setters check them at each call.
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> label;
};

}  // namespace game::items_shop
