/*
 * Builds the cut-scene panel on the HUD and the entry cut-scene at the metro entrance.
 * BuildCutscenes needs the HUD's controls to exist already, since it hangs the panel on them and
 * links their components. It then registers a camera template by name, adds the panel, and puts
 * the cut-scene steps on one root object. The manager on that root comes last, because its two
 * frames refer to the steps made before it.
 */
#include "content/scenes/cutscene_parts.h"

#include "camera_controls/camera/custscen_camera_control.h"
#include "camera_controls/camera/cutscene_player_move_to_point.h"
#include "camera_controls/camera/look_at_camera_mode.h"
#include "camera_controls/camera/look_at_config.h"
#include "camera_controls/input/animate_panel.h"
#include "camera_controls/input/cutscene_panel.h"
#include "content/scenes/city_layout.h"
#include "content/scenes/core_scenes.h"
#include "core/scenes/cutscene_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "interface/panels/menu_panel_manager.h"

namespace content {
namespace {

// Serves as both the template's registered name and the name the camera steps look it up by, so
// both uses must keep to this constant.
constexpr const char* kCutsceneCameraMode = "CutsceneLookAtMode";
// The first metro station's entrance, on the corner west of the start.
constexpr engine::Vector3 kMetroEntrance{StreetCentre(2) + 10, 0, StreetCentre(4) + 10};

// Makes an empty marker under the parent. The position is set after parenting and is a world
// position: callers add the entrance themselves, so an offset of (6, 4, -6) puts the marker that
// far from a root standing at the entrance.
engine::Transform& Point(const char* name, engine::Transform& parent, engine::Vector3 at) {
    engine::GameObject& g = engine::GameObject::Create(name);
    g.GetTransform().SetParent(&parent, false);
    g.GetTransform().SetPosition(at);
    return g.GetTransform();
}

}  // namespace

void BuildCutscenes(engine::Scene&) {
    engine::World& world = engine::World::Current();
    engine::GameObject* controls = HudObject("Controls");
    engine::GameObject* character = HudObject("Controls/Character");
    // Checked before anything is created, so a HUD without these objects leaves no half-built
    // panel, template or cut-scene behind, only the log line.
    if (controls == nullptr || character == nullptr) {
        engine::Log::Error("cutscenes: the HUD has no Controls/Character");
        return;
    }
    // Templates belong to the World, which may already hold this one from an earlier build; the
    // check keeps the first registration.
    if (!world.prefabs.Has(kCutsceneCameraMode)) {
        world.prefabs.Register(kCutsceneCameraMode, []() -> engine::GameObject& {
            engine::GameObject& g = engine::GameObject::Create(kCutsceneCameraMode);
            g.AddComponent<game::camera_controls::LookAtConfig>();
            g.AddComponent<game::camera_controls::LookAtCameraMode>();
            return g;
        });
    }

    // The cut-scene panel: a clear image over the HUD that the fade colours; it stays on (clear,
    // letting touches through) so that it is known before the switcher first opens it.
    engine::Image& panelImage = engine::UiFactory::CreateImage("CutscenePanel", *controls);
    engine::RectTransform& rect = engine::RectTransform::Of(panelImage.GetGameObject());
    // Anchors at opposite corners with a zero size delta make the panel cover the whole controls
    // area at whatever size that has.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    panelImage.color = {0, 0, 0, 0};
    panelImage.raycastTarget = false;
    engine::Animator& panelAnimator = panelImage.GetGameObject().AddComponent<engine::Animator>();
    panelImage.GetGameObject().AddComponentWith<game::camera_controls::CutscenePanel>(
        [&](game::camera_controls::CutscenePanel& p) {
            // The panel gets two animators: its own, made just above, and the one of the
            // character's controls.
            p.CutsceneAnimator.Reset(&panelAnimator);
            p.mainAnimator.Reset(character->GetComponent<engine::Animator>());
            p.MenuManager.Reset(controls->GetComponent<game::interface::MenuPanelManager>());
        });

    // The entry cut-scene: the camera by the entrance while the hero walks to the stairs (the
    // walk ends the frame), then the camera holds while the screen fades.
    engine::GameObject& root = engine::GameObject::Create("MetroEntryCutscene");
    root.GetTransform().SetPosition(kMetroEntrance);
    engine::Transform& cameraPoint =
        Point("CameraPoint", root.GetTransform(), kMetroEntrance + engine::Vector3(6, 4, -6));
    engine::Transform& stairs = Point("Stairs", root.GetTransform(), kMetroEntrance + engine::Vector3(0, 0, 3));
    // The camera step names its mode by template and takes its place from the marker, so moving
    // the shot means moving only CameraPoint.
    auto& firstCamera = root.AddComponentWith<game::camera_controls::CustscenCameraControl>(
        [&](game::camera_controls::CustscenCameraControl& c) {
            c.Name = "Camera";
            c.CameraMode = engine::Prefab{kCutsceneCameraMode};
            c.CameraPosition.Reset(&cameraPoint);
        });
    auto& walk = root.AddComponentWith<game::camera_controls::CutscenePlayerMoveToPoint>(
        [&](game::camera_controls::CutscenePlayerMoveToPoint& w) {
            w.Name = "Walk";
            // This marks the walk as the action that its frame's EndMainAction refers to; the
            // camera step beside it is left unmarked.
            w.IsMainAction = true;
            w.EndPosition.Reset(&stairs);
        });
    // A second component with the same mode and point as the first, so that each frame has a
    // camera step of its own and the view does not move between them.
    auto& secondCamera = root.AddComponentWith<game::camera_controls::CustscenCameraControl>(
        [&](game::camera_controls::CustscenCameraControl& c) {
            c.Name = "Camera";
            c.CameraMode = engine::Prefab{kCutsceneCameraMode};
            c.CameraPosition.Reset(&cameraPoint);
        });
    auto& fade = root.AddComponentWith<game::camera_controls::AnimatePanel>([](game::camera_controls::AnimatePanel& f) {
        f.Name = "Fade";
        f.IsMainAction = true;
        f.TimeOut = 1;
        f.Speed = 4;
    });
    // The frames are filled as locals and then stored in order, Approach before Enter. They only
    // refer to the steps, which belong to the same root object and so live as long as the manager
    // does.
    root.AddComponentWith<game::core::CutsceneManager>([&](game::core::CutsceneManager& m) {
        game::core::CutsceneManager::Frame approach;
        approach.Name = "Approach";
        approach.Scenes = {engine::Ref<game::core::Cutscene>(&firstCamera), engine::Ref<game::core::Cutscene>(&walk)};
        approach.EndMainAction = true;
        game::core::CutsceneManager::Frame enter;
        enter.Name = "Enter";
        enter.Scenes = {engine::Ref<game::core::Cutscene>(&secondCamera), engine::Ref<game::core::Cutscene>(&fade)};
        // Only this frame sets a time; Approach keeps the default and relies on the walk to end
        // it.
        enter.Time = 3;
        enter.EndMainAction = true;
        m.Scenes = {approach, enter};
    });
}

}  // namespace content
