#pragma once

#include "engine/core/ref.h"
#include "minigame/ui/popup_ui.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game::minigame {

class SpinX;

// The win popup: the next level behind an interstitial, or the rewarded bonus with the arrow's
// multiplier. At the end of a day's run it leaves for the city instead.
class PopupWin : public PopupUI {
public:
    using PopupUI::PopupUI;

    void Initialize(ZavereDerUIManager& manager) override;
    void NextLevel();
    void OnBonus();

    engine::Ref<engine::Text> moneyTxt;
    engine::Ref<engine::Text> nextTxt;
    engine::Ref<engine::Button> nextBtn;
    engine::Ref<engine::Button> bonusBtn;
    engine::Ref<SpinX> spinX;
    int reward = 10;
    bool isEnd = false;

private:
    void GoOn(bool paid);
    void Leave();
};

// The lose popup: the retry pays its reward at once, then an interstitial; or the bonus.
class PopupLose : public PopupUI {
public:
    using PopupUI::PopupUI;

    void Initialize(ZavereDerUIManager& manager) override;
    void RetryLevel();
    void OnBonus();

    engine::Ref<engine::Text> moneyTxt;
    engine::Ref<engine::Button> retryBtn;
    engine::Ref<engine::Button> bonusBtn;
    engine::Ref<SpinX> spinX;
    int reward = 5;

private:
    void Retry();
};

}  // namespace game::minigame
