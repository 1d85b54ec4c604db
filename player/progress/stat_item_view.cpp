/*
 * Fills in one stat row: icon, description, raise button and level pips. The row shows either its
 * description or its level holder, and ShowSkillInfo and HideSkillInfo swap the two; unset
 * references are skipped.
 */
#include "player/progress/stat_item_view.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game::player {

void StatItemView::SetIcon(const std::string& icon) {
    if (engine::Image* image = m_Icon.Get()) image->SetSprite(icon);
}

void StatItemView::SetRaiseButton(bool shown) {
    if (engine::Button* button = m_RaiseButton.Get()) button->GetGameObject().SetActive(shown);
}

void StatItemView::SetDescriptionText(const std::string& text) {
    if (engine::Text* t = m_DescriptionText.Get()) t->SetText(text);
}

// Pips below level get the sprite and the others keep theirs. With level 3, levelCount 5 and four
// pips, pips 0 to 2 change and the missing fifth is never reached.
void StatItemView::SetLevel(int level, int levelCount, const std::string& unlockedSprite) {
    for (int i = 0; i < levelCount && i < static_cast<int>(levels.size()); ++i) {
        engine::Image* pip = levels[static_cast<size_t>(i)].Get();
        if (pip != nullptr && i < level) pip->SetSprite(unlockedSprite);
    }
}

void StatItemView::ShowSkillInfo() {
    if (engine::Text* t = m_DescriptionText.Get()) t->GetGameObject().SetActive(true);
    if (engine::GameObject* holder = m_LevelHolder.Get()) holder->SetActive(false);
}

void StatItemView::HideSkillInfo() {
    if (engine::Text* t = m_DescriptionText.Get()) t->GetGameObject().SetActive(false);
    if (engine::GameObject* holder = m_LevelHolder.Get()) holder->SetActive(true);
}

}  // namespace game::player
