/*
 * Declares the in-run mission display: one component holds the shared title and goal texts plus
 * three panel structs, for kills, survival and waves. Initialize takes the mission; afterwards the
 * inline update methods hand the current and target values straight to the panel of that kind. The
 * panels store no numbers of their own, so a caller passes both values on each update.
 */
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "missions/extra/extra_mission.h"

namespace engine {
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace game::missions {

// "mm:ss" of a number of seconds.
std::string MinutesAndSeconds(float seconds);

// The kill panel of the kill-enemies and kill-bosses missions.
struct KillEnemyMissionUI {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Slider> progressSlider;
    engine::Ref<engine::Text> txtProgress;
    engine::Ref<engine::Slider> timeCounterSlider;
    engine::Ref<engine::Text> txtTimeCounter;

    void SetActive(bool active);
    void SetProgress(int current, int require);
    void SetTimerCounter(float current, float max);
    void SetEnableTimeCounter(bool enable);
};

// Time is this panel's only measure: it has no count to show, and the delay has a text of its own
// beside the main clock.
struct SurvivalMissionUI {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Slider> timeCounterSlider;
    engine::Ref<engine::Text> txtTimeCounter;
    engine::Ref<engine::Text> txtDelayTime;

    void SetActive(bool active);
    void SetTimerCounter(float current, float max);
    void SetEnableTimeCounter(bool enable);
    void SetDelayTime(float seconds);
};

struct ClearWavesMissionUI {
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Text> txtWaves;

    void SetActive(bool active);
    void SetWaves(int current, int max);
};

// The in-run panel: the mission's title, its goal and the progress panel of its kind.
class ExtraMissionGamePlayUI : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    void Initialize(const ExtraMission& mission);
    // The argument types alone pick the overload: two floats set the kill panel's clock, two ints
    // set its kill count. A mixed call such as (3, 10.0f) is ambiguous and does not compile.
    void UpdateKillEnemiesMission(float current, float max) { killEnemyMissionUI.SetTimerCounter(current, max); }
    void UpdateKillEnemiesMission(int current, int require) { killEnemyMissionUI.SetProgress(current, require); }
    void UpdateClearWavesMission(int current, int require) { clearWavesMissionUI.SetWaves(current, require); }
    void UpdateSurvivalTimeMission(float current, float max) { survivalMissionUI.SetTimerCounter(current, max); }
    void UpdateSurvivalDelayTime(float value);

    engine::Ref<engine::Text> titleTxt;
    engine::Ref<engine::Text> questTxt;
    KillEnemyMissionUI killEnemyMissionUI;
    SurvivalMissionUI survivalMissionUI;
    ClearWavesMissionUI clearWavesMissionUI;
};

}  // namespace game::missions
