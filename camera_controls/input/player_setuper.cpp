/*
 * Attaches a hero to the camera, the mini-map and the on-screen controls. SetUpUI first copies
 * button and display references from the default hero, then sets their visibility by the new
 * hero's abilities, and last switches the transformation, get-in and get-out buttons on the ground
 * controls and on each listed panel. Missing objects are skipped, so a partly built scene gets
 * whatever can be wired.
 */
#include "camera_controls/input/player_setuper.h"

#include <algorithm>

#include "camera_controls/camera/camera_manager.h"
#include "camera_controls/input/controls_panel_manager.h"
#include "combat/heroes/player_setuper_helper.h"
#include "combat/heroes/super_kick.h"
#include "engine/core/game_object.h"
#include "interface/minimap/mini_map.h"
#include "player/body/player.h"
#include "player/movement/animation_controller.h"

namespace game::camera_controls {

namespace {

// A null root or a path that finds nothing is ignored, which lets callers pass the results of
// their own lookups unchecked.
void Show(engine::Transform* root, std::string_view path, bool show) {
    engine::Transform* found = root != nullptr ? root->Find(path) : nullptr;
    if (found != nullptr) found->GetGameObject().SetActive(show);
}

void ShowChild(engine::Transform* panel, std::string_view name, bool show) {
    Show(panel, name, show);
}

}  // namespace

void PlayerSetuper::SetUpManagers(combat::PlayerSetuperHelper& hero, engine::GameObject* ui) {
    (void)ui;
    player::Player* body = hero.PlayerScript.Get();
    if (body == nullptr) return;
    if (CameraManager* cameras = CameraManager::Instance()) cameras->SetCameraTarget(&body->GetGameObject());
    if (interface::MiniMap* map = interface::MiniMap::Instance()) map->Target.Reset(&body->GetGameObject());
}

void PlayerSetuper::SetUpUI(combat::PlayerSetuperHelper& hero, combat::PlayerSetuperHelper& defaultHero,
                            engine::GameObject* ui) {
    player::Player* body = hero.PlayerScript.Get();
    player::Player* defaultBody = defaultHero.PlayerScript.Get();
    if (body != nullptr && defaultBody != nullptr) {
        auto* kick = body->GetGameObject().GetComponentInChildren<combat::SuperKick>(true);
        auto* defaultKick = defaultBody->GetGameObject().GetComponentInChildren<combat::SuperKick>(true);
        // Copied only when both heroes have the component; otherwise the new hero keeps the
        // reference it had.
        if (kick != nullptr && defaultKick != nullptr) kick->SuperKickButton = defaultKick->SuperKickButton;
    }
    player::AnimationController* controller = hero.AnimationController.Get();
    player::AnimationController* defaultController = defaultHero.AnimationController.Get();
    if (controller != nullptr && defaultController != nullptr) {
        // The copy has to come before the loop below, which shows or hides the buttons now held by
        // the new controller.
        controller->SprintButton = defaultController->SprintButton;
        controller->ShootRopeButtons = defaultController->ShootRopeButtons;
    }
    // Needs only the new hero's controller: without a default one, the hero's own buttons are
    // switched.
    if (controller != nullptr) {
        for (const auto& button : controller->ShootRopeButtons) {
            if (engine::GameObject* b = button.Get()) b->SetActive(hero.Rope);
        }
    }
    if (body != nullptr && defaultBody != nullptr) {
        body->Health.StatDisplay = defaultBody->Health.StatDisplay;
        body->stats.stamina.StatDisplay = defaultBody->stats.stamina.StatDisplay;
    }
    // Same order as with the rope buttons: take over the references, then set their visibility by
    // SuperFly.
    if (controller != nullptr && defaultController != nullptr) controller->FlyInputs = defaultController->FlyInputs;
    if (controller != nullptr) {
        for (const auto& button : controller->FlyInputs) {
            if (engine::GameObject* b = button.Get()) b->SetActive(hero.SuperFly);
        }
    }

    if (ui == nullptr) ui = engine::GameObject::Find("UI");
    engine::Transform* root = ui != nullptr ? &ui->GetTransform() : nullptr;
    const auto& offered = hero.TransformationControlsPanels;
    // One flag drives both groups of buttons: transformation buttons show when it is true, get-in
    // and get-out buttons when it is false.
    const bool t = !offered.empty();
    constexpr std::string_view kOnGround = "Canvas/Game/Controls/Character/OnGroundControls/";
    Show(root, std::string(kOnGround) + "Transformation", t);
    ControlsPanelManager* panels = ControlsPanelManager::Instance();
    for (ControlsType type : allControlsPanels) {
        // Without a manager, or when it returns no panel, the panel's own buttons are skipped but
        // the ground controls are still set.
        engine::Transform* panel = panels != nullptr ? panels->GetControlPanel(type) : nullptr;
        const bool listed = std::find(offered.begin(), offered.end(), type) != offered.end();
        // For a hero offering only Car, the Car panel shows "Transformation" and the other panels
        // hide it, while "GetOutButton" is hidden on all of them. With nothing offered,
        // "Transformation" is hidden everywhere and each panel shows "GetOutButton".
        ShowChild(panel, "Transformation", t && listed);
        ShowChild(panel, "GetOutButton", !t);
        // These two paths do not depend on the panel type, so each pass writes the same values.
        // The joined string is a temporary that lives until the call returns, long enough for the
        // string_view parameter.
        Show(root, std::string(kOnGround) + "Transformation", t);
        Show(root, std::string(kOnGround) + "GetInButton", !t);
    }
}

}  // namespace game::camera_controls
