#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game::player {

// A row of the upgrade screen: a stat's icon, name, level pips and raise button.
class StatItemView : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    void SetIcon(const std::string& icon);
    void SetRaiseButton(bool shown);
    void SetDescriptionText(const std::string& text);
    // Pips below the level get the unlocked sprite; pips are never turned back.
    void SetLevel(int level, int levelCount, const std::string& unlockedSprite);
    // The description shown, the pips hidden.
    void ShowSkillInfo();
    void HideSkillInfo();

    std::vector<engine::Ref<engine::Image>> levels;
    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::Button> m_RaiseButton;
    engine::Ref<engine::Text> m_DescriptionText;
    engine::Ref<engine::GameObject> m_LevelHolder;
};

}  // namespace game::player
