/*
 * Shows the end-of-run and offer popups over paused play and turns their buttons into payouts,
 * rewarded ads and scene changes. The methods that show a popup log first, then call Open, which
 * wires the buttons, pauses and hides the other popups. The two timed offers hold a callback for a
 * refusal: the countdown in Update or the skip button runs it, while a granted ad clears it and
 * runs a reward method instead. Initialize has to come before a popup opens, because the reward
 * and the run's start time are set there; Pay later adds the reward to the player's money and
 * gems.
 */
#include "missions/extra/extra_mission_game_play_result_ui.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "ads/mediation/ads_helper.h"
#include "core/utilities/gameplay_utils.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/scenes/scene.h"
#include "engine/scenes/scene_system.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "interface/hud/ui_game.h"
#include "missions/extra/extra_mission_game_play.h"
#include "missions/extra/extra_missions_manager.h"
#include "missions/extra/transformer_log_helpler.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "player/progress/player_info_manager.h"
#include "services/analytics/fir_helper.h"
#include "services/common/game_res.h"

namespace game::missions {

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

void ShowButton(const engine::Ref<engine::Button>& button, bool active) {
    if (engine::Button* b = button.Get()) b->GetGameObject().SetActive(active);
}

// Falls back to -1 without a manager, the same index that stands for free play.
int SelectedLevel() {
    const ExtraMissionsManager* missions = ExtraMissionsManager::Instance();
    return missions != nullptr ? missions->selectedLevel : -1;
}

void Log(const std::string& event) {
    services::FIRhelper::logEvent(event);
}

// "level_extra_mission_{level}_{what}".
std::string LevelEvent(const char* prefix, int level, const char* what) {
    // The prefix carries its own trailing underscore and the suffix its leading one:
    // "click_extra_mission_", 4 and "_retry_level" give "click_extra_mission_4_retry_level".
    return std::string(prefix) + std::to_string(level) + what;
}

player::Player* Hero() {
    player::PlayerManager* players = player::PlayerManager::Instance();
    return players != nullptr ? players->Player.Get() : nullptr;
}

// Goes through the HUD when there is one, else straight to the gameplay utilities. Resume makes
// the same choice, so a pause is undone by the same route as long as the HUD stays.
void Pause() {
    if (interface::UIGame* hud = interface::UIGame::Instance())
        hud->Pause();
    else
        core::GameplayUtils::PauseGame();
}

void Resume() {
    if (interface::UIGame* hud = interface::UIGame::Instance())
        hud->Resume();
    else
        core::GameplayUtils::ResumeGame();
}

// Binds a member function to a button. The listener holds a Ref instead of a bare pointer and
// looks the layer up at click time, so a click after the layer is gone does nothing. A button that
// is not set is skipped.
template <class Handler>
void OnClick(const engine::Ref<engine::Button>& button, engine::Ref<ExtraMissionGamePlayResultUI> self,
             Handler handler) {
    engine::Button* b = button.Get();
    if (b == nullptr) return;
    b->onClick.AddListener([self, handler] {
        if (ExtraMissionGamePlayResultUI* ui = self.Get()) (ui->*handler)();
    });
}

}  // namespace

void PopupWin::Show(int gold, int gems) {
    // The qualifier is needed: inside the class, plain Show would find the member and not the
    // helper above.
    missions::Show(root, true);
    SetText(txtGold, std::to_string(gold));
    SetText(txtGems, std::to_string(gems));
}

void PopupWin::Hide() {
    missions::Show(root, false);
}

void PopupLose::Show() {
    missions::Show(root, true);
}

void PopupLose::Hide() {
    missions::Show(root, false);
}

// Restarts the offer from the full count with the skip button hidden again, and replaces a
// callback left from an earlier showing.
void CountingPopup::Show(std::function<void()> onEnd) {
    counter = 10;
    callback = std::move(onEnd);
    ShowButton(btnSkipCountdown, false);
    SetText(txtCounter, "10");
    missions::Show(root, true);
}

void CountingPopup::Hide() {
    missions::Show(root, false);
}

bool CountingPopup::IsShowing() const {
    const engine::GameObject* r = root.Get();
    return r != nullptr && r->ActiveSelf();
}

// Truncates for display, so 9.98 reads "9" right after the first frame. The check on counter at
// the top keeps End from being reached again once zero has passed, even if the popup is still up.
void CountingPopup::CountDown(float unscaledDeltaTime) {
    if (!IsShowing() || counter <= 0) return;
    counter -= unscaledDeltaTime;
    SetText(txtCounter, std::to_string(static_cast<int>(counter)));
    if (counter <= 7) ShowButton(btnSkipCountdown, true);
    if (counter <= 0) {
        SetText(txtCounter, "0");
        End();
    }
}

// Does not hide the popup or stop the count itself; the stored callback is expected to hide it,
// which also stops CountDown through IsShowing. With the callback already cleared, nothing runs.
void CountingPopup::End() {
    // Taken out first: the callback may open another popup and store a new one.
    std::function<void()> run = std::move(callback);
    callback = nullptr;
    if (run) run();
}

void ExtraMissionGamePlayResultUI::Start() {
    // Open calls Start too, since a popup can be asked for before the engine has started this
    // behaviour. Without the flag the listeners would be added twice, and one click on the home
    // button would pay twice.
    if (wired) return;
    wired = true;
    engine::Ref<ExtraMissionGamePlayResultUI> self(this);
    using R = ExtraMissionGamePlayResultUI;
    OnClick(popupWin.btnReturnHome, self, &R::OnReturnHome);
    OnClick(popupWin.btnX2Reward, self, &R::OnX2Reward);
    OnClick(popupWin.btnNext, self, &R::OnNext);
    OnClick(popupLose.btnReturnHome, self, &R::OnReturnHome);
    OnClick(popupLose.btnRetry, self, &R::OnRetry);
    OnClick(popupSecondChance.btnSecondChance, self, &R::OnSecondChance);
    if (engine::Button* skip = popupSecondChance.btnSkipCountdown.Get()) {
        skip->onClick.AddListener([self] {
            if (ExtraMissionGamePlayResultUI* ui = self.Get()) ui->popupSecondChance.End();
        });
    }
    OnClick(popupAddMoreTime.btnAddMoreTime, self, &R::OnAddMoreTime);
    if (engine::Button* skip = popupAddMoreTime.btnSkipCountdown.Get()) {
        skip->onClick.AddListener([self] {
            if (ExtraMissionGamePlayResultUI* ui = self.Get()) ui->popupAddMoreTime.End();
        });
    }
}

void ExtraMissionGamePlayResultUI::Initialize() {
    const int level = SelectedLevel();
    // Level index 0 gives 500 gold and 1 gem, index 3 gives 2000 and 4. In free play the index -1
    // brings both to 0.
    gold = 500 * level + 500;
    gems = level + 1;
    beginTime = engine::Time::RealtimeSinceStartup();
}

// Real time, so the minutes spent in paused popups count towards the length of the run.
float ExtraMissionGamePlayResultUI::Minutes() const {
    return (engine::Time::RealtimeSinceStartup() - beginTime) / 60.0f;
}

// Level limits are exclusive and minute limits inclusive: level 10 falls in "<_20", exactly 1
// minute in "01", and 3.5 minutes in "05".
std::string ExtraMissionGamePlayResultUI::TimeBucketEvent(int level, float minutes, const std::string& what) {
    const char* bucket = level < 10   ? "<_10"
                         : level < 20 ? "<_20"
                         : level < 30 ? "<_30"
                         : level < 40 ? "<_40"
                                      : ">=_40";
    const char* time = minutes <= 1 ? "01" : minutes <= 3 ? "03" : minutes <= 5 ? "05" : minutes <= 10 ? "10" : "10+";
    return std::string("level_extra_mission_") + bucket + "_" + what + "_in_" + time + "_mins";
}

// Takes the popup that may stay and hides the other three, so a win or loss replaces an offer
// still on screen. The popup itself is switched on by the caller's own Show afterwards.
void ExtraMissionGamePlayResultUI::Open(engine::GameObject* popup) {
    Start();
    // A popup over an answered or abandoned ad: the countdowns must not stay frozen.
    isAdShowing = false;
    Pause();
    GetGameObject().SetActive(true);
    for (engine::GameObject* each :
         {popupWin.root.Get(), popupLose.root.Get(), popupSecondChance.root.Get(), popupAddMoreTime.root.Get()}) {
        if (each != nullptr && each != popup) each->SetActive(false);
    }
}

void ExtraMissionGamePlayResultUI::HideLayer() {
    GetGameObject().SetActive(false);
}

void ExtraMissionGamePlayResultUI::ShowPopupWin() {
    // Read before CompleteLevel runs, so both events name the level that was just played.
    const int level = SelectedLevel();
    Log(TimeBucketEvent(level, Minutes(), "win"));
    Log(LevelEvent("level_extra_mission_", level, "_win"));
    Open(popupWin.root.Get());
    if (ExtraMissionsManager* missions = ExtraMissionsManager::Instance()) missions->CompleteLevel();
    popupWin.Show(gold, gems);
}

void ExtraMissionGamePlayResultUI::ShowPopupLose() {
    const int level = SelectedLevel();
    Log(TimeBucketEvent(level, Minutes(), "lose"));
    Log(LevelEvent("level_extra_mission_", level, "_lose"));
    Open(popupLose.root.Get());
    // The home button shares its handler with the win popup, and that handler pays. Zeroing the
    // reward here makes the payout after a loss add nothing.
    gold = 0;
    gems = 0;
    popupLose.Show();
}

void ExtraMissionGamePlayResultUI::ShowPopupSecondChance(std::function<void()> triggerDie) {
    TransformerLogHelpler::LogShowSecondChance();
    // The offer also comes up in free play, where there is no level to report, so the level events
    // are left out there.
    if (ExtraMissionsManager::GetCurrentGameMode() != ExtraMissionType::None) {
        const int level = SelectedLevel();
        Log(TimeBucketEvent(level, Minutes(), "second_chance"));
        Log(LevelEvent("level_extra_mission_", level, "_second_chance"));
    }
    Open(popupSecondChance.root.Get());
    engine::Ref<ExtraMissionGamePlayResultUI> self(this);
    // The refusal path, run by the countdown or the skip button: the held death comes first, then
    // the popup and layer go, and play resumes. Resume stands outside the check on the layer so
    // that the game does not stay paused if the layer is gone.
    popupSecondChance.Show([self, triggerDie = std::move(triggerDie)] {
        if (triggerDie) triggerDie();
        if (ExtraMissionGamePlayResultUI* ui = self.Get()) {
            ui->popupSecondChance.Hide();
            ui->HideLayer();
        }
        Resume();
    });
}

void ExtraMissionGamePlayResultUI::ShowPopupAddMoreTime(float time) {
    Log(LevelEvent("level_extra_mission_", SelectedLevel(), "_add_more_time"));
    Open(popupAddMoreTime.root.Get());
    // A stream drops trailing zeros: 30 becomes "Add 30 seconds" and 22.5 keeps its fraction,
    // where std::to_string would print six decimals.
    std::ostringstream title;
    title << "Add " << time << " seconds";
    SetText(popupAddMoreTime.txtTitle, title.str());
    engine::Ref<ExtraMissionGamePlayResultUI> self(this);
    // The refusal path: the run goes on without extra time. The isPlaying flag has to be set as
    // well as the pause lifted, because the controller keeps it apart from the game's pause.
    popupAddMoreTime.Show([self] {
        if (ExtraMissionGamePlayResultUI* ui = self.Get()) {
            ui->popupAddMoreTime.Hide();
            ui->HideLayer();
        }
        if (ExtraMissionGamePlay* run = ExtraMissionGamePlay::Instance()) run->isPlaying = true;
        Resume();
    });
}

void ExtraMissionGamePlayResultUI::Update() {
    // The offers stand still while an ad is up; otherwise the count could run out and trigger the
    // refusal behind the ad. Unscaled time is used here because play is paused.
    if (!isAdShowing) {
        const float dt = engine::Time::UnscaledDeltaTime();
        popupSecondChance.CountDown(dt);
        popupAddMoreTime.CountDown(dt);
    }
    if (!countingUp) return;
    countUpElapsed += engine::Time::UnscaledDeltaTime();
    const float t = std::clamp(countUpElapsed / 1.0f, 0.0f, 1.0f);
    // Each step starts from the figure already shown, so the count slows towards the end instead
    // of rising evenly. From 500 to 1000, a frame at 0.5 s shows 750 and the next at 0.75 s shows
    // 937. The exact totals are set once a second has passed.
    shownGold = std::trunc(shownGold + (static_cast<float>(gold) - shownGold) * t);
    shownGems = std::trunc(shownGems + (static_cast<float>(gems) - shownGems) * t);
    if (countUpElapsed >= 1.0f) {
        shownGold = static_cast<float>(gold);
        shownGems = static_cast<float>(gems);
        countingUp = false;
    }
    SetText(popupWin.txtGold, std::to_string(static_cast<int>(shownGold)));
    SetText(popupWin.txtGems, std::to_string(static_cast<int>(shownGems)));
}

void ExtraMissionGamePlayResultUI::RequestReward(const std::string& placement,
                                                 void (ExtraMissionGamePlayResultUI::*onReward)()) {
    ads::AdsHelper* adsHelper = ads::AdsHelper::Instance();
    if (adsHelper == nullptr) {
        engine::Log::Warning("ExtraMissionGamePlayResultUI: no ad layer for \"" + placement + "\"");
        return;
    }
    engine::Ref<ExtraMissionGamePlayResultUI> self(this);
    // Set before asking: a player without rewarded ads hears the reward inside the request.
    isAdShowing = true;
    // The states that end an ad without a reward unfreeze the countdown and leave the offer open,
    // so the player can ask again or let it run out. Other states change nothing.
    const int answer = adsHelper->showGift(-1, placement, [self, onReward](ads::AD_State state) {
        ExtraMissionGamePlayResultUI* ui = self.Get();
        if (ui == nullptr) return;
        switch (state) {
            case ads::AD_State::AD_SHOW_FAIL:
            case ads::AD_State::AD_SHOW_MISS_CB:
            case ads::AD_State::AD_CLOSE:
            case ads::AD_State::AD_REWARD_FAIL:
                ui->isAdShowing = false;
                break;
            case ads::AD_State::AD_REWARD_OK:
                ui->isAdShowing = false;
                (ui->*onReward)();
                break;
            default:
                break;
        }
    });
    // A nonzero answer releases the countdown at once instead of waiting for a state callback.
    if (answer != 0) isAdShowing = false;
}

void ExtraMissionGamePlayResultUI::RequestInterstitial(const std::string& placement) {
    if (ads::AdsHelper* adsHelper = ads::AdsHelper::Instance()) {
        adsHelper->showFull(false, services::GameRes::LevelCommon(), false, false, placement, true, true, nullptr,
                            true);
    }
}

void ExtraMissionGamePlayResultUI::OnX2Reward() {
    RequestReward("mission_x2_reward", &ExtraMissionGamePlayResultUI::RewardX2);
}

void ExtraMissionGamePlayResultUI::OnSecondChance() {
    RequestReward("extra_mission_second_chance", &ExtraMissionGamePlayResultUI::RewardSecondChance);
}

void ExtraMissionGamePlayResultUI::OnAddMoreTime() {
    RequestReward("extra_mission_add_more_time", &ExtraMissionGamePlayResultUI::RewardAddMoreTime);
}

void ExtraMissionGamePlayResultUI::RewardX2() {
    // The old totals become the starting point of the count-up before the real ones double. Pay
    // reads the real ones, so leaving in mid-animation still pays the doubled amount. The button
    // is disabled so that the reward cannot be doubled again.
    shownGold = static_cast<float>(gold);
    shownGems = static_cast<float>(gems);
    gold *= 2;
    gems *= 2;
    if (engine::Button* b = popupWin.btnX2Reward.Get()) b->SetInteractable(false);
    Log(LevelEvent("click_extra_mission_", SelectedLevel(), "_x2_reward"));
    countUpElapsed = 0;
    countingUp = true;
}

void ExtraMissionGamePlayResultUI::RewardSecondChance() {
    // The held death is dropped: the offer's end callback must not run it later.
    popupSecondChance.callback = nullptr;
    popupSecondChance.Hide();
    HideLayer();
    // The hero's own body, not whatever enemies aim at: a knocked-down hero gets up and the body
    // that reached zero health is the one refilled.
    if (player::Player* hero = Hero()) {
        hero->ResetRagdoll();
        hero->RestoreHP();
        hero->Immortal = true;
    }
    if (ExtraMissionGamePlay* run = ExtraMissionGamePlay::Instance()) run->isPlaying = true;
    Resume();
    Log(LevelEvent("click_extra_mission_", SelectedLevel(), "_second_chance"));
    // The revived hero cannot be hurt for a delay of 5. RemoveImmortal looks the hero up again
    // when it fires, since the body may have changed or gone by then.
    Invoke("RemoveImmortal", 5, [this] { RemoveImmortal(); });
}

void ExtraMissionGamePlayResultUI::RemoveImmortal() {
    if (player::Player* hero = Hero()) hero->Immortal = false;
}

void ExtraMissionGamePlayResultUI::RewardAddMoreTime() {
    popupAddMoreTime.callback = nullptr;
    popupAddMoreTime.Hide();
    HideLayer();
    if (ExtraMissionGamePlay* run = ExtraMissionGamePlay::Instance()) {
        // The time is added before the run is set playing again, so the controller's clock
        // continues with the bonus already in it.
        run->AddMoreTime();
        run->isPlaying = true;
    }
    Resume();
    Log(LevelEvent("click_extra_mission_", SelectedLevel(), "_add_more_time"));
}

void ExtraMissionGamePlayResultUI::Pay() {
    player::PlayerInfoManager::SetMoney(player::PlayerInfoManager::Money() + gold);
    player::PlayerInfoManager::SetGems(player::PlayerInfoManager::Gems() + gems);
}

void ExtraMissionGamePlayResultUI::OnReturnHome() {
    Pay();
    if (engine::AudioSource* audio = audioSource.Get()) audio->Play();
    Log(LevelEvent("click_extra_mission_", SelectedLevel(), "_exit_to_menu"));
    if (interface::UIGame* hud = interface::UIGame::Instance()) hud->ExitInMenu();
}

// Pays nothing and leaves the selected level as it is; reloading the active scene by name starts
// the run over.
void ExtraMissionGamePlayResultUI::OnRetry() {
    RequestInterstitial("extra_mission_retry");
    Log(LevelEvent("click_extra_mission_", SelectedLevel(), "_retry_level"));
    if (engine::Scene* scene = engine::SceneManager::GetActiveScene()) engine::SceneManager::LoadScene(scene->Name());
}

void ExtraMissionGamePlayResultUI::OnNext() {
    // Paid before the scene is reloaded, because the reward is held in this layer's own fields.
    Pay();
    if (ExtraMissionsManager* missions = ExtraMissionsManager::Instance()) missions->NextLevel();
    RequestInterstitial("extra_mission_next");
    Log(LevelEvent("click_extra_mission_", SelectedLevel(), "_next_level"));
    if (engine::Scene* scene = engine::SceneManager::GetActiveScene()) engine::SceneManager::LoadScene(scene->Name());
}

}  // namespace game::missions
