/*
 * Opens and closes the choice of upgrades. Show starts the growing tween, puts the game in the
 * menu state and switches on at most two random buttons; Hide takes the scale back to zero and
 * sets the game playing. The draw uses upgradeBtns, while wiring, prices and texts go through the
 * four typed references gathered by Kinds. A button therefore has to be in both to be offered and
 * to work.
 */
#include "minigame/upgrades/upgrade_popup.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "minigame/flow/zavere_der_game_manager.h"
#include "minigame/ui/zavere_der_ui_manager.h"
#include "minigame/upgrades/upgrade_btn.h"

namespace game::minigame {

std::vector<UpgradeBtn*> UpgradePopup::Kinds() const {
    std::vector<UpgradeBtn*> kinds;
    // The casts give the braced list a single element type, which the loop needs. Unset references
    // are left out, so callers need no null test.
    for (UpgradeBtn* kind :
         {static_cast<UpgradeBtn*>(damgeUpgrade.Get()), static_cast<UpgradeBtn*>(timeShootUpgrade.Get()),
          static_cast<UpgradeBtn*>(reloadUpgrade.Get()), static_cast<UpgradeBtn*>(totalUpgrade.Get())})
        if (kind != nullptr) kinds.push_back(kind);
    return kinds;
}

void UpgradePopup::Initialize(ZavereDerUIManager& manager) {
    PopupUI::Initialize(manager);
    uIManager = &manager;
    for (UpgradeBtn* kind : Kinds()) kind->Initialize(manager);
    if (engine::Button* close = closeBtn.Get()) close->onClick.AddListener([this] { Hide(); });
    GetTransform().SetLocalScale(engine::Vector3(0));
}

void UpgradePopup::Show(std::function<void()> closed) {
    PopupUI::Show(std::move(closed));
    engine::Transform& t = GetTransform();
    // A tween left from an earlier Show would go on driving the scale against the new one.
    grow_.Kill();
    engine::Ref<UpgradePopup> self = this;
    // Overshoots to scale 2 in 0.3 seconds, then settles at 1 in 0.25. The second tween takes the
    // place of the first in grow_, so Hide can stop whichever is running.
    grow_ = engine::Tweens::Scale(t, 2.0f, 0.3f).OnComplete([self] {
        UpgradePopup* popup = self.Get();
        if (popup == nullptr) return;
        popup->grow_ = engine::Tweens::Scale(popup->GetTransform(), 1.0f, 0.25f).OnComplete([self] {
            if (UpgradePopup* p = self.Get()) p->grow_.Kill();
        });
    });
    if (ZavereDerGameManager* gm = ZavereDerGameManager::InstanceOrNull()) gm->SwitchGameState(GameState::MENU);
    DeactiveBtn();
    const int count = static_cast<int>(upgradeBtns.size());
    if (count > 0) {
        engine::Random& random = engine::World::Current().random;
        const int first = random.Range(0, count);
        // An empty reference still uses up its draw, so fewer than two buttons may appear.
        if (UpgradeBtn* button = upgradeBtns[first].Get()) {
            button->GetGameObject().SetActive(true);
            button->CheckPrice();
        }
        // The loop below draws until the index differs from the first; with a single button it
        // would never end.
        if (count > 1) {
            int second = random.Range(0, count);
            while (second == first) second = random.Range(0, count);
            if (UpgradeBtn* button = upgradeBtns[second].Get()) {
                button->GetGameObject().SetActive(true);
                button->CheckPrice();
            }
        }
    }
    UpdateLevel();
}

void UpgradePopup::Hide() {
    // Stopped before the scale is set, or the tween would make the popup grow again.
    grow_.Kill();
    GetTransform().SetLocalScale(engine::Vector3(0));
    // The closing callback runs inside this call, before the game is switched to PLAYING.
    PopupUI::Hide();
    if (ZavereDerGameManager* gm = ZavereDerGameManager::InstanceOrNull()) gm->SwitchGameState(GameState::PLAYING);
}

void UpgradePopup::UpdateLevel() {
    for (UpgradeBtn* kind : Kinds()) kind->SetTxt();
}

void UpgradePopup::ResetLevel() {
    // Adds to the price reached so far: a kind at level 3 with a price of 100 costs 160 after one
    // call and 220 after the next. Level 1 adds nothing.
    for (UpgradeBtn* kind : Kinds()) kind->price += 30 * (kind->CurrentLevel() - 1);
    UpdateLevel();
}

void UpgradePopup::DeactiveBtn() {
    for (engine::Ref<UpgradeBtn>& ref : upgradeBtns)
        if (UpgradeBtn* button = ref.Get()) button->GetGameObject().SetActive(false);
}

}  // namespace game::minigame
