/*
 * Fills the defeat window's icon and texts from strings its caller supplies; the setters write
 * straight to the widgets and keep no copy.
 */
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game::missions {

// The window shown when the player died in a mission, with the retry offer.
class DefeatMissionView : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    void SetIcon(const std::string& sprite) {
        if (engine::Image* image = m_Icon.Get()) image->SetSprite(sprite);
    }
    void SetTitle(const std::string& text) { Set(m_TitleLabel, text); }
    void SetDefinition(const std::string& text) { Set(m_DefinitionLabel, text); }
    void SetObjective(const std::string& text) { Set(m_ObjectiveLabel, text); }

    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::Text> m_TitleLabel;
    engine::Ref<engine::Text> m_DefinitionLabel;
    engine::Ref<engine::Text> m_ObjectiveLabel;

protected:
    static void Set(const engine::Ref<engine::Text>& label, const std::string& text) {
        // An unset label is skipped, so a window laid out without one of the texts still works;
        // the text given for it is dropped.
        if (engine::Text* t = label.Get()) t->SetText(text);
    }
};

}  // namespace game::missions
