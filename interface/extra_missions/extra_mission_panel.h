#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/random.h"
#include "engine/routines/routine.h"
#include "interface/extra_missions/extra_mission_ui.h"

namespace engine {
class Button;
class LineRenderer;
class Text;
class Transform;
}  // namespace engine

namespace game::core {
class LoadSceneController;
}

namespace game::interface {

// The front end's level map: five mission nodes per page on a zig-zag line, the selected
// mission's name and rewards, page arrows and a play button that starts the mission.
class ExtraMissionPanel : public engine::Behaviour {
public:
    static constexpr int MissionsPerPage = 5;

    struct Info {
        engine::Ref<engine::Text> txtQuest;
        engine::Ref<engine::Text> txtGoldReward;
        engine::Ref<engine::Text> txtGemReward;
    };

    using Behaviour::Behaviour;

    // Starts the selected level.
    void Play();
    void NextPage();
    void PreviousPage();
    // Selects the level's node on this page and shows its mission; with startGame the mission
    // starts.
    void ShowInfo(int level, bool startGame);
    // Lays the page's nodes out on a fresh zig-zag.
    void GenPosition();
    // Back to the highest unlocked level, on its page.
    void SelectCurrentLevel();

    engine::Ref<core::LoadSceneController> loadSceneController;
    engine::Ref<engine::Button> btnPlay;
    engine::Ref<engine::Button> btnPreviousLevel;
    engine::Ref<engine::Button> btnNextLevel;
    std::vector<engine::Ref<ExtraMissionUI>> uiMissions;
    engine::Ref<ExtraMissionUI> selectingUIMission;
    engine::Ref<engine::Transform> canvasTransform;
    int selectingLevel = 0;
    int currentLevel = 0;
    Info info;
    engine::Ref<engine::LineRenderer> lineRenderer;
    int totalLevels = 0;
    int page = 0;
    int realWidth = 0;
    int realHeight = 0;
    int step = 0;
    float scaleValue = 1;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    engine::Routine AfterFirstFrame();
    int MissionCount() const;
    // Previous hidden on page 0, next hidden on the last whole page.
    void ShowArrowsForPage();
    void ShowArrow(const engine::Ref<engine::Button>& arrow, bool shown);
    void PlaceArrowX(const engine::Ref<engine::Button>& arrow, float x);
    // The analytics event, the manager's selected level and the scene load.
    void StartLevel(int level);

    // Its own generator, seeded from the world's: the map's zig-zag must not shift the random
    // numbers the city draws after the menu, or the same seed would play a different city.
    engine::Random layoutRandom_;
    bool created_ = false;
    std::vector<engine::Subscription> clicks_;
};

}  // namespace game::interface
