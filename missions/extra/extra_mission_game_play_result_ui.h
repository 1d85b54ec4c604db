#pragma once

#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class AudioSource;
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace game::missions {

struct PopupWin {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Text> txtGold;
    engine::Ref<engine::Text> txtGems;
    engine::Ref<engine::Button> btnReturnHome;
    engine::Ref<engine::Button> btnX2Reward;
    engine::Ref<engine::Button> btnNext;

    void Show(int gold, int gems);
    void Hide();
};

struct PopupLose {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Button> btnReturnHome;
    engine::Ref<engine::Button> btnRetry;

    void Show();
    void Hide();
};

// A popup that counts down from 10 s of real time and then runs its callback once; its skip
// button shows from 7 s on and runs the callback at once.
struct CountingPopup {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Text> txtCounter;
    engine::Ref<engine::Button> btnSkipCountdown;
    float counter = 10;
    std::function<void()> callback;

    void Show(std::function<void()> onEnd);
    void Hide();
    bool IsShowing() const;
    // One frame of the countdown.
    void CountDown(float unscaledDeltaTime);
    // Runs the stored callback once.
    void End();
};

struct PopupSecondChance : CountingPopup {
    engine::Ref<engine::Button> btnSecondChance;
};

struct PopupAddMoreTime : CountingPopup {
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<engine::Button> btnAddMoreTime;
};

// The result layer of an extra mission: the win, lose, second-chance and bonus-time popups,
// the rewarded offers behind them, the payout and the run's end analytics.
class ExtraMissionGamePlayResultUI : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The reward of the selected level and the start time of the run.
    void Initialize();
    void ShowPopupWin();
    void ShowPopupLose();
    void ShowPopupSecondChance(std::function<void()> triggerDie);
    void ShowPopupAddMoreTime(float time);

    // The buttons' actions.
    void OnX2Reward();
    void OnSecondChance();
    void OnAddMoreTime();
    void OnReturnHome();
    void OnRetry();
    void OnNext();

    // The bucket event of a run's end, e.g. "level_extra_mission_<_20_win_in_01_mins".
    static std::string TimeBucketEvent(int level, float minutes, const std::string& what);

    bool IsCountingUp() const { return countingUp; }

    engine::Ref<engine::AudioSource> audioSource;
    PopupWin popupWin;
    PopupSecondChance popupSecondChance;
    PopupAddMoreTime popupAddMoreTime;
    PopupLose popupLose;
    bool isAdShowing = false;
    int gold = 0;
    int gems = 0;
    float beginTime = 0;

protected:
    void Start() override;
    void Update() override;

private:
    // Pauses play and shows the result layer with one popup.
    void Open(engine::GameObject* popup);
    void HideLayer();
    float Minutes() const;
    // Asks for a rewarded ad; the reward handler runs only on a granted reward while this lives.
    void RequestReward(const std::string& placement, void (ExtraMissionGamePlayResultUI::*onReward)());
    void RequestInterstitial(const std::string& placement);
    void RewardX2();
    void RewardSecondChance();
    void RewardAddMoreTime();
    void RemoveImmortal();
    void Pay();

    bool wired = false;
    bool countingUp = false;
    float countUpElapsed = 0;
    float shownGold = 0;
    float shownGems = 0;
};

}  // namespace game::missions
