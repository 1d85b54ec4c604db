#pragma once

#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "minigame/ui/popup_ui.h"

namespace engine {
class Button;
}

namespace game::minigame {

class DamgeUpgrade;
class ReloadUpgrade;
class TimeShootUpgrade;
class TotalUpgrade;
class UpgradeBtn;

// The popup before every level: two of the gun upgrades drawn at random; closing it starts
// the level. The game waits in the menu state while it is open.
class UpgradePopup : public PopupUI {
public:
    using PopupUI::PopupUI;

    // The four kinds, the close button, and a scale of zero.
    void Initialize(ZavereDerUIManager& manager) override;
    void Show(std::function<void()> closed) override;
    void Hide() override;
    // The texts of the four kinds.
    void UpdateLevel();
    // On every level load: each price grows by 30 x (its level - 1).
    void ResetLevel();
    void DeactiveBtn();

    std::vector<engine::Ref<UpgradeBtn>> upgradeBtns;
    engine::Ref<DamgeUpgrade> damgeUpgrade;
    engine::Ref<TimeShootUpgrade> timeShootUpgrade;
    engine::Ref<ReloadUpgrade> reloadUpgrade;
    engine::Ref<TotalUpgrade> totalUpgrade;
    engine::Ref<engine::Button> closeBtn;
    engine::Ref<ZavereDerUIManager> uIManager;

private:
    std::vector<UpgradeBtn*> Kinds() const;
    engine::Tween grow_;
};

}  // namespace game::minigame
