/*
 * Draws the mission panel of the running extra mission: a title, the quest line and one of three
 * sub-panels for kills, survival or waves. Initialize picks the sub-panel by mission kind and
 * fills in starting values; later calls pass in new numbers, which are turned into text and bar
 * fractions. No counts or clocks are kept here, so what is shown is whatever was last passed in.
 */
#include "missions/extra/extra_mission_game_play_ui.h"

#include <cmath>
#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace game::missions {

namespace {

void SetBar(const engine::Ref<engine::Slider>& slider, float fraction) {
    if (engine::Slider* s = slider.Get()) s->SetValue(fraction);
}

void Show(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

// Switches the whole object that carries the component, and skips a reference that is not set.
template <class T>
void ShowOf(const engine::Ref<T>& component, bool active) {
    if (T* c = component.Get()) c->GetGameObject().SetActive(active);
}

}  // namespace

// Fractions are cut off, so 125.9 gives "02:05". Minutes are not wrapped into hours: 3600 gives
// "60:00".
std::string MinutesAndSeconds(float seconds) {
    const int whole = static_cast<int>(seconds);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", whole / 60, whole % 60);
    return text;
}

void KillEnemyMissionUI::SetActive(bool active) {
    Show(root, active);
}

void KillEnemyMissionUI::SetProgress(int current, int require) {
    SetText(txtProgress, std::to_string(current) + "/" + std::to_string(require));
    // The cast keeps the fraction: 3 of 12 fills a quarter of the bar, where integer division
    // would give 0. A requirement of 0 leaves the bar empty instead of dividing by zero.
    SetBar(progressSlider, require != 0 ? static_cast<float>(current) / static_cast<float>(require) : 0.0f);
}

void KillEnemyMissionUI::SetTimerCounter(float current, float max) {
    // With 45 of 60 seconds left the bar stands at 0.75 and the text reads "00:45". A limit of 0
    // gives an empty bar.
    SetBar(timeCounterSlider, max != 0 ? current / max : 0.0f);
    SetText(txtTimeCounter, MinutesAndSeconds(current));
}

void KillEnemyMissionUI::SetEnableTimeCounter(bool enable) {
    ShowOf(timeCounterSlider, enable);
}

void SurvivalMissionUI::SetActive(bool active) {
    Show(root, active);
}

void SurvivalMissionUI::SetTimerCounter(float current, float max) {
    SetBar(timeCounterSlider, max != 0 ? current / max : 0.0f);
    SetText(txtTimeCounter, MinutesAndSeconds(current));
}

void SurvivalMissionUI::SetEnableTimeCounter(bool enable) {
    ShowOf(timeCounterSlider, enable);
    ShowOf(txtTimeCounter, enable);
}

void SurvivalMissionUI::SetDelayTime(float seconds) {
    // Whole seconds, rounded down: 9.9 reads "Start after: 9".
    SetText(txtDelayTime, "Start after: " + std::to_string(static_cast<int>(seconds)));
}

void ClearWavesMissionUI::SetActive(bool active) {
    Show(root, active);
}

void ClearWavesMissionUI::SetWaves(int current, int max) {
    SetText(txtWaves, "Waves: " + std::to_string(current) + "/" + std::to_string(max));
}

void ExtraMissionGamePlayUI::Initialize(const ExtraMission& mission) {
    GetGameObject().SetActive(true);
    SetText(titleTxt, "Mission " + mission.GetLevel());
    SetText(questTxt, "<color=#00FF00>Quest:</color> " + mission.GetMissionName());
    // Cleared first so that a panel left on by an earlier call cannot stay beside the new one.
    // Kind None then leaves the three of them off.
    killEnemyMissionUI.SetActive(false);
    survivalMissionUI.SetActive(false);
    clearWavesMissionUI.SetActive(false);
    switch (mission.missionType) {
        case ExtraMissionType::KillEnemies:
            killEnemyMissionUI.SetActive(true);
            // A kill mission has a clock only when a time is set; 0 means no limit, and the time
            // bar is hidden.
            killEnemyMissionUI.SetEnableTimeCounter(mission.requireSurvivalTimeSecond != 0);
            // Equal values fill the bar until the first real time arrives.
            killEnemyMissionUI.SetTimerCounter(1, 1);
            killEnemyMissionUI.SetProgress(0, mission.GetEnemiesRequire());
            break;
        case ExtraMissionType::KillBosses:
            killEnemyMissionUI.SetActive(true);
            killEnemyMissionUI.SetEnableTimeCounter(false);
            killEnemyMissionUI.SetProgress(0, mission.GetEnemiesRequire());
            break;
        case ExtraMissionType::ClearWaves:
            clearWavesMissionUI.SetActive(true);
            clearWavesMissionUI.SetWaves(0, mission.GetWavesRequire());
            break;
        case ExtraMissionType::Survival:
            survivalMissionUI.SetActive(true);
            survivalMissionUI.SetDelayTime(10);
            // The survival clock stays hidden during the start delay, and the delay label takes
            // its place until UpdateSurvivalDelayTime swaps them.
            survivalMissionUI.SetEnableTimeCounter(false);
            ShowOf(survivalMissionUI.txtDelayTime, true);
            survivalMissionUI.SetTimerCounter(1, 1);
            break;
        case ExtraMissionType::None:
            break;
    }
}

// At zero or below, the delay label gives way to the survival clock. Repeated calls after that do
// no harm, as they set the same state again; the label comes back through Initialize.
void ExtraMissionGamePlayUI::UpdateSurvivalDelayTime(float value) {
    if (value <= 0) {
        ShowOf(survivalMissionUI.txtDelayTime, false);
        survivalMissionUI.SetEnableTimeCounter(true);
    }
    survivalMissionUI.SetDelayTime(value);
}

}  // namespace game::missions
