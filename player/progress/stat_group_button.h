/*
 * Holds the parts of one tab button and passes an icon name and a title on to them; a setter whose
 * reference is unset does nothing.
 */
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace engine {
class Button;
}

namespace game::player {

// A tab button of the upgrade screen.
class StatGroupButton : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    void SetIcon(const std::string& icon) {
        if (engine::Image* image = m_Icon.Get()) image->SetSprite(icon);
    }
    void SetText(const std::string& text) {
        if (engine::Text* t = m_Text.Get()) t->SetText(text);
    }

    engine::Ref<engine::Text> m_Text;
    engine::Ref<engine::Image> m_Icon;
    // The setters leave the button and the background alone; holders of this object reach them
    // directly.
    engine::Ref<engine::Button> m_Button;
    engine::Ref<engine::Image> m_Background;
};

}  // namespace game::player
