/*
 * Lays out one page of extra missions and turns clicks into a selection or a scene load. Awake
 * measures the screen, picks the page of the current level and places nodes and arrows;
 * GenPosition reuses those measures on each later layout. A node's press comes back through
 * ShowInfo, which marks the node, fills in the texts and may go on to StartLevel. The page decides
 * which level a node stands for, so it has to be set before GenPosition runs.
 */
#include "interface/extra_missions/extra_mission_panel.h"

#include <cstdint>
#include <string>

#include "core/scenes/load_scene_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/line_renderer.h"
#include "engine/render/screen.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "missions/extra/extra_missions_manager.h"
#include "services/analytics/fir_helper.h"

namespace game::interface {

namespace {

using missions::ExtraMissionsManager;

// The arrows sit this far outside the outermost nodes.
constexpr int kArrowMargin = 50;

}  // namespace

void ExtraMissionPanel::Awake() {
    // Callbacks hold this reference and test it before use, so a click that arrives after the
    // panel is gone does nothing.
    engine::Ref<ExtraMissionPanel> self(this);
    auto wire = [&](const engine::Ref<engine::Button>& button, void (ExtraMissionPanel::*handler)()) {
        if (engine::Button* b = button.Get())
            clicks_.push_back(b->onClick.Join([self, handler] {
                if (self) (self.Get()->*handler)();
            }));
    };
    wire(btnPlay, &ExtraMissionPanel::Play);
    wire(btnNextLevel, &ExtraMissionPanel::NextPage);
    wire(btnPreviousLevel, &ExtraMissionPanel::PreviousPage);

    // Sizes are in screen pixels. A 1920 by 1080 screen gives a width of 1720, a height of 780
    // and, by integer division, a step of 286.
    realWidth = engine::Screen::Width() - 200;
    realHeight = engine::Screen::Height() - 300;
    step = realWidth / 6;
    if (engine::Transform* canvas = canvasTransform.Get()) {
        // A screen-space canvas takes its scale from the screen on its first layout read.
        if (auto* rect = canvas->GetGameObject().GetComponent<engine::RectTransform>()) rect->Sync();
        scaleValue = canvas->LocalScale().x;
    }
    // The scale is a divisor for every position below: zero would give unusable coordinates and a
    // negative value would mirror the map.
    if (scaleValue <= 0) {
        engine::Log::Error("level map: canvas scale " + std::to_string(scaleValue) + ", laid out unscaled");
        scaleValue = 1;
    }

    // Mixing in the frame count gives a panel created on another frame a different seed. The
    // product may wrap, which is well defined for unsigned numbers.
    layoutRandom_.SetSeed(engine::World::Current().random.Seed() ^
                          static_cast<uint32_t>(engine::Time::FrameCount()) * 2654435761u);

    selectingLevel = currentLevel = ExtraMissionsManager::CurrentLevel();
    // Integer division picks the page: level 7 is on page 1, whose nodes stand for levels 5 to 9.
    page = currentLevel / MissionsPerPage;

    for (const engine::Ref<ExtraMissionUI>& node : uiMissions) {
        if (ExtraMissionUI* n = node.Get())
            n->SetShowInfo([self](int level, bool start) {
                if (self) self->ShowInfo(level, start);
            });
    }

    ShowArrowsForPage();
    PlaceArrowX(btnPreviousLevel, static_cast<float>(-realWidth / 2 - kArrowMargin) / scaleValue);
    GenPosition();
    PlaceArrowX(btnNextLevel, static_cast<float>(realWidth / 2 + kArrowMargin) / scaleValue);
    // Until this is set, SelectCurrentLevel leaves the page and the arrows as they are.
    created_ = true;
}

void ExtraMissionPanel::OnEnable() {
    SelectCurrentLevel();
}

void ExtraMissionPanel::Start() {
    StartRoutine(AfterFirstFrame());
}

engine::Routine ExtraMissionPanel::AfterFirstFrame() {
    // The mission count and texts are read one frame after Start rather than within it.
    co_await engine::NextFrame{};
    totalLevels = MissionCount();
    ShowInfo(selectingLevel, false);
}

void ExtraMissionPanel::SelectCurrentLevel() {
    selectingLevel = ExtraMissionsManager::CurrentLevel();
    // After the player paged away the selected node would be off the page: turn back to it.
    const int levelPage = selectingLevel / MissionsPerPage;
    if (created_ && levelPage != page) {
        page = levelPage;
        ShowArrowsForPage();
    }
    GenPosition();
    ShowInfo(selectingLevel, false);
}

void ExtraMissionPanel::GenPosition() {
    std::vector<engine::Vector3> points;
    for (size_t i = 0; i < uiMissions.size(); ++i) {
        ExtraMissionUI* node = uiMissions[i].Get();
        if (node == nullptr) continue;
        const int index = static_cast<int>(i);
        const int level = index + MissionsPerPage * page;
        // Six steps across the width leave five inner points. With a width of 1720 and a step of
        // 286, the first node is at -574 and the fifth at 570 pixels, before dividing by the
        // canvas scale.
        const float x = static_cast<float>(step * (index + 1) - realWidth / 2) / scaleValue;
        // For a height of 780 this draws between -195 and about 289 pixels, so the band reaches
        // higher above the centre than below it.
        const float y =
            layoutRandom_.Range(-0.25f * static_cast<float>(realHeight), static_cast<float>(realHeight) / 2.7f) /
            scaleValue;
        engine::Transform& t = node->GetTransform();
        t.SetLocalPosition({x, y, t.LocalPosition().z});

        node->SetLevel(level);
        node->SetEmptyBorderColor();
        node->DisSelect();
        // Has to follow DisSelect, which would switch the new highlight off again. When the
        // selected level is on another page no node matches, and the texts keep showing that
        // mission.
        if (level == selectingLevel) ShowInfo(selectingLevel, false);
        // Played levels and the next one can be chosen, later ones cannot.
        node->SetEnableButton(currentLevel >= level);
        // Points are added in node order, so the line runs from left to right; a missing node adds
        // no point, but its place stays empty.
        points.push_back(t.LocalPosition());
    }
    if (engine::LineRenderer* line = lineRenderer.Get()) line->SetPositions(std::move(points));
}

void ExtraMissionPanel::ShowInfo(int level, bool startGame) {
    // The old highlight is cleared first, so two nodes are not left marked when the selection
    // moves.
    if (ExtraMissionUI* previous = selectingUIMission.Get()) previous->DisSelect();
    selectingUIMission.Reset();
    selectingLevel = level;
    const int index = level - MissionsPerPage * page;
    // A level on another page is no error: level 12 on page 1 gives index 7, so no node is marked,
    // yet its texts are still shown.
    if (index >= 0 && index < static_cast<int>(uiMissions.size())) {
        if (ExtraMissionUI* node = uiMissions[static_cast<size_t>(index)].Get()) {
            node->ShowSelect();
            selectingUIMission.Reset(node);
        }
    }

    ExtraMissionsManager* manager = ExtraMissionsManager::Instance();
    if (manager == nullptr) {
        engine::Log::Error("level map: no extra-mission manager to show level " + std::to_string(level));
        return;
    }
    const missions::ExtraMission* mission = manager->GetMission(level);
    if (mission == nullptr) {
        engine::Log::Error("level map: no extra mission at level " + std::to_string(level));
        return;
    }
    SetText(info.txtQuest, "Level " + std::to_string(level + 1) + ": " + mission->GetMissionName());
    SetText(info.txtGemReward, std::to_string(manager->GetGemsReward(level)));
    SetText(info.txtGoldReward, std::to_string(manager->GetGoldsReward(level)));
    if (startGame) StartLevel(level);
}

void ExtraMissionPanel::Play() {
    StartLevel(selectingLevel);
}

// Paging leaves selectingLevel alone, so Play still starts the mission chosen earlier even when
// its node is out of view.
void ExtraMissionPanel::NextPage() {
    page += 1;
    ShowArrowsForPage();
    GenPosition();
}

void ExtraMissionPanel::PreviousPage() {
    page -= 1;
    ShowArrowsForPage();
    GenPosition();
}

void ExtraMissionPanel::StartLevel(int level) {
    ExtraMissionsManager* manager = ExtraMissionsManager::Instance();
    if (manager == nullptr || manager->GetMission(level) == nullptr) {
        engine::Log::Error("level map: no extra mission at level " + std::to_string(level) + " to play");
        return;
    }
    // The event carries the 0-based level: the mission shown as "Level 5" is logged with the
    // suffix 4.
    services::FIRhelper::logEvent("click_play_extra_mission_" + std::to_string(level));
    // Stored before the load begins, so the manager already holds the choice when the scene
    // changes.
    manager->SetSelectedLevel(level);
    if (core::LoadSceneController* loader = loadSceneController.Get())
        loader->Load();
    else
        engine::Log::Error("level map: no scene loader to start level " + std::to_string(level));
}

int ExtraMissionPanel::MissionCount() const {
    const ExtraMissionsManager* manager = ExtraMissionsManager::Instance();
    // Without a manager the count is 0, so callers need no null check.
    return manager != nullptr ? static_cast<int>(manager->GetMissions().size()) : 0;
}

void ExtraMissionPanel::ShowArrowsForPage() {
    ShowArrow(btnPreviousLevel, page != 0);
    ShowArrow(btnNextLevel, MissionCount() / MissionsPerPage != page + 1);
}

void ExtraMissionPanel::ShowArrow(const engine::Ref<engine::Button>& arrow, bool shown) {
    if (engine::Button* b = arrow.Get()) b->GetGameObject().SetActive(shown);
}

void ExtraMissionPanel::PlaceArrowX(const engine::Ref<engine::Button>& arrow, float x) {
    if (engine::Button* b = arrow.Get()) {
        // Only x changes; the arrow keeps its own height and depth.
        engine::Transform& t = b->GetTransform();
        engine::Vector3 at = t.LocalPosition();
        at.x = x;
        t.SetLocalPosition(at);
    }
}

}  // namespace game::interface
