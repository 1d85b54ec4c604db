#include <cmath>
#include <string>
#include <vector>

#include "camera_controls/camera/camera_collision.h"
#include "camera_controls/camera/camera_instance.h"
#include "camera_controls/camera/camera_manager.h"
#include "camera_controls/camera/car_config.h"
#include "camera_controls/camera/collision_config.h"
#include "camera_controls/camera/dead_camera_mode.h"
#include "camera_controls/camera/dead_config.h"
#include "camera_controls/camera/earthquake.h"
#include "camera_controls/camera/effect_manager.h"
#include "camera_controls/camera/explosion_cfx.h"
#include "camera_controls/camera/fall.h"
#include "camera_controls/camera/fire_kick.h"
#include "camera_controls/camera/fly_camera_mode.h"
#include "camera_controls/camera/fly_config.h"
#include "camera_controls/camera/look_at_camera_mode.h"
#include "camera_controls/camera/look_at_config.h"
#include "camera_controls/camera/no.h"
#include "camera_controls/camera/skill_shake.h"
#include "camera_controls/camera/speed_effect.h"
#include "camera_controls/camera/sprint_shake.h"
#include "camera_controls/camera/stomp.h"
#include "camera_controls/camera/third_person_camera_mode.h"
#include "camera_controls/camera/third_person_camera_mode_big.h"
#include "camera_controls/camera/third_person_config.h"
#include "camera_controls/camera/third_person_config_big.h"
#include "camera_controls/camera/transparency_manager.h"
#include "camera_controls/camera/vehicle_camera_mode.h"
#include "camera_controls/camera/yes.h"
#include "camera_controls/input/blood_splash.h"
#include "camera_controls/input/button_handler.h"
#include "camera_controls/input/input_manager.h"
#include "camera_controls/input/joy_pad.h"
#include "camera_controls/input/joystick.h"
#include "camera_controls/input/look_controls_switcher.h"
#include "camera_controls/input/shoot_rope.h"
#include "camera_controls/input/sprint_button.h"
#include "camera_controls/input/third_person_input.h"
#include "camera_controls/input/touch_pad.h"
#include "content/scenes/city_layout.h"
#include "content/scenes/control_widgets.h"
#include "content/scenes/core_scenes.h"
#include "content/scenes/scene_parts.h"
#include "core/scenes/constants.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"

namespace content {

StickRig MakeStickRig(engine::GameObject& parent, const char* name, engine::Vector2 position, engine::Vector2 size) {
    engine::Image& area = engine::UiFactory::CreateImage(name, parent, position, size);
    area.color = {1, 1, 1, 0};
    engine::Image& base = engine::UiFactory::CreateImage("Base", area.GetGameObject(), {0, 0}, {200, 200});
    engine::Image& thumb = engine::UiFactory::CreateImage("Thumb", area.GetGameObject(), {0, 0}, {80, 80});
    base.raycastTarget = false;
    thumb.raycastTarget = false;
    return {&area.GetGameObject(), &base.GetGameObject(), &thumb.GetGameObject()};
}

namespace {

namespace cc = game::camera_controls;

// The speed lines: streaks a little ahead of the main camera, drawn by a camera of their own
// while the hero moves fast.
void BuildSpeedLines(engine::GameObject& main, engine::GameObject& root) {
    engine::GameObject& linesCameraObject = engine::GameObject::Create("SpeedLinesCamera");
    linesCameraObject.GetTransform().SetParent(&main.GetTransform(), false);
    engine::Camera& linesCamera = linesCameraObject.AddComponent<engine::Camera>();
    linesCamera.depth = 1;
    linesCamera.clearFlags = engine::CameraClearFlags::Depth;
    linesCamera.SetEnabled(false);
    engine::GameObject& lines = engine::GameObject::Create("SpeedLines");
    lines.GetTransform().SetParent(&main.GetTransform(), false);
    std::vector<engine::Ref<engine::GameObject>> each;
    constexpr int kLines = 8;
    for (int i = 0; i < kLines; ++i) {
        engine::GameObject& line = engine::GameObject::Create("SpeedLine" + std::to_string(i));
        line.GetTransform().SetParent(&lines.GetTransform(), false);
        const float a = static_cast<float>(i) / kLines * 2 * engine::Pi;
        line.GetTransform().SetLocalPosition({1.6f * std::cos(a), 0.9f * std::sin(a), 10});
        line.AddComponent<engine::MeshRenderer>().mesh = "SpeedLine";
        each.emplace_back(&line);
    }
    lines.SetActive(false);
    engine::GameObject& effect = engine::GameObject::Create("SpeedEffect");
    effect.GetTransform().SetParent(&root.GetTransform(), false);
    effect.AddComponentWith<cc::SpeedEffect>([&](cc::SpeedEffect& e) {
        e.speedLinesCamera = &linesCamera;
        e.linesRoot = &lines;
        e.lines = each;
    });
}

// The effect manager with one component of each effect kind and its feel.
void BuildCameraEffects(engine::GameObject& root) {
    engine::GameObject& effects = engine::GameObject::Create("CameraEffects");
    effects.GetTransform().SetParent(&root.GetTransform(), false);
    effects.AddComponent<cc::EffectManager>();
    // A hard landing: the camera dips on a spring kicked for three frames.
    effects.AddComponentWith<cc::Fall>([](cc::Fall& f) {
        f.Mass = 1;
        f.Strength = 60;
        f.Damping = 8;
        f.Force = 3;
        f.ForceFrames = 3;
        f.Length = 1;
        f.FadeIn = 0.05f;
        f.FadeOut = 0.5f;
    });
    effects.AddComponentWith<cc::SprintShake>([](cc::SprintShake& e) {
        e.Size = 0.6f;
        e.Speed = 12;
        e.FadeIn = 0.3f;
        e.FadeOut = 0.3f;
    });
    effects.AddComponent<cc::SkillShake>();
    effects.AddComponentWith<cc::FireKick>([](cc::FireKick& e) {
        e.KickTime = 0.06f;
        e.Length = 0.3f;
        e.FadeIn = 0;
        e.FadeOut = 0;
    });
    effects.AddComponentWith<cc::Stomp>([](cc::Stomp& e) {
        e.Mass = 1;
        e.Distance = 0.3f;
        e.Strength = 80;
        e.Damping = 6;
    });
    effects.AddComponentWith<cc::ExplosionCFX>([](cc::ExplosionCFX& e) {
        e.Mass = 1;
        e.Distance = 0.5f;
        e.Strength = 50;
        e.Damping = 5;
        e.Size = 2;
        e.Speed = 20;
    });
    effects.AddComponentWith<cc::Earthquake>([](cc::Earthquake& e) {
        e.Size = 1.5f;
        e.Speed = 8;
        e.Length = 3;
    });
    effects.AddComponentWith<cc::Yes>([](cc::Yes& e) {
        e.Angle = 5;
        e.Speed = 12;
    });
    effects.AddComponentWith<cc::No>([](cc::No& e) {
        e.Angle = 5;
        e.Speed = 12;
    });
}

template <class Mode, class Preset>
Mode& ModeObject(engine::GameObject& root, const char* name) {
    engine::GameObject& object = engine::GameObject::Create(name);
    object.GetTransform().SetParent(&root.GetTransform(), false);
    object.AddComponent<Preset>();
    return object.AddComponent<Mode>();
}

// The main camera draws the near city; the far-city camera under it. Under the camera root
// "GameCamera": the camera manager with one object per camera mode beside it (each with its
// preset), the collision service, the transparency manager, the effects, the speed lines and
// the input manager ("CameraInput"). The hero is followed by the third-person mode.
void BuildCamera(engine::Scene&) {
    engine::GameObject& main = engine::GameObject::Create(kMainCamera);
    main.SetTag(engine::Camera::MainCameraTag);
    // Behind the hero's start: the sectors around the camera are the live ones from the first step.
    main.GetTransform().SetPosition(kHeroStart + engine::Vector3{0, 2, -5});
    engine::Camera& mainCamera = main.AddComponent<engine::Camera>();
    main.AddComponent<engine::AudioListener>();
    engine::GameObject& far = engine::GameObject::Create("FarCityCamera");
    engine::Camera& farCamera = far.AddComponent<engine::Camera>();
    farCamera.depth = -1;
    engine::GameObject& root = engine::GameObject::Create(cc::CameraInstance::RootName);

    engine::GameObject& managerObject = engine::GameObject::Create("CameraManager");
    managerObject.GetTransform().SetParent(&root.GetTransform(), false);
    auto& third = ModeObject<cc::ThirdPersonCameraMode, cc::ThirdPersonConfig>(root, "ThirdPerson");
    ModeObject<cc::ThirdPersonCameraModeBIG, cc::ThirdPersonConfigBIG>(root, "ThirdPersonBig");
    ModeObject<cc::VehicleCameraMode, cc::CarConfig>(root, "Vehicle");
    ModeObject<cc::FlyCameraMode, cc::FlyConfig>(root, "Fly");
    ModeObject<cc::DeadCameraMode, cc::DeadConfig>(root, "Dead");
    ModeObject<cc::LookAtCameraMode, cc::LookAtConfig>(root, "LookAt");
    managerObject.AddComponentWith<cc::CameraManager>([&](cc::CameraManager& cameras) {
        cameras.MainCamera = &mainCamera;
        cameras.FarCityCamera = &farCamera;
        cameras.ActivateModeOnStart = &third;
    });

    engine::GameObject& collision = engine::GameObject::Create("CameraCollision");
    collision.GetTransform().SetParent(&root.GetTransform(), false);
    collision.AddComponent<cc::CollisionConfig>();
    collision.AddComponent<cc::CameraCollision>();
    engine::GameObject& transparency = engine::GameObject::Create("TransparencyManager");
    transparency.GetTransform().SetParent(&root.GetTransform(), false);
    transparency.AddComponent<cc::TransparencyManager>();
    BuildCameraEffects(root);
    BuildSpeedLines(main, root);

    engine::GameObject& input = engine::GameObject::Create("CameraInput");
    input.GetTransform().SetParent(&root.GetTransform(), false);
    input.AddComponent<cc::ThirdPersonInput>();
    input.AddComponent<cc::InputManager>();
}

// A round button that holds its virtual button while a finger is on it.
engine::GameObject& HoldButton(engine::GameObject& parent, const char* name, engine::Vector2 position) {
    engine::GameObject& object = engine::UiFactory::CreateImage(name, parent, position, {160, 160}).GetGameObject();
    object.AddComponent<engine::EventTrigger>();
    object.AddComponent<cc::ButtonHandler>();
    return object;
}

// A button that holds the virtual "Fly" while a finger is on it: flight starts and ends on it.
void FlyButton(engine::GameObject& parent, const char* name, engine::Vector2 position) {
    engine::GameObject& button = HoldButton(parent, name, position);
    engine::Ref<cc::ButtonHandler> handler(button.GetComponent<cc::ButtonHandler>());
    auto& trigger = *button.GetComponent<engine::EventTrigger>();
    trigger.AddListener(engine::EventTriggerType::PointerDown, [handler](engine::BaseEventData&) {
        if (handler) handler->SetDownState("Fly");
    });
    trigger.AddListener(engine::EventTriggerType::PointerUp, [handler](engine::BaseEventData&) {
        if (handler) handler->SetUpState("Fly");
    });
}

// The on-foot controls on the ground: the movement stick on the left, the look pad over the
// right half, the fire control (aim pad) and the sprint, jump and rope buttons at the right.
void BuildOnFootControls(engine::Scene&) {
    engine::GameObject* ground = engine::GameObject::Find(kOnGroundControls);
    if (ground == nullptr) {
        engine::Log::Error("controls: the HUD has no OnGroundControls");
        return;
    }
    StickRig move = MakeStickRig(*ground, "MoveStick", {-560, -140}, {800, 800});
    move.area->AddComponentWith<cc::Joystick>([&](cc::Joystick& j) {
        j.Thumb = move.thumb;
        j.Base = move.base;
    });
    engine::Image& lookArea = engine::UiFactory::CreateImage("LookPad", *ground, {480, 300}, {960, 480});
    lookArea.color = {1, 1, 1, 0};
    auto& look = lookArea.GetGameObject().AddComponentWith<cc::TouchPad>([](cc::TouchPad& p) {
        p.HorizontalAxisName = "Horizontal_R";
        p.VerticalAxisName = "Vertical_R";
    });
    // The aim pad keeps its ring on screen in its parent's space measured from the screen's
    // bottom-right corner, so the fire control's area reaches that corner; its ring rests where
    // it always stood, 260 px from the right edge and 200 px up.
    StickRig fire = MakeStickRig(*ground, "Fire", {0, 0}, {410, 350});
    engine::RectTransform& fireRect = engine::RectTransform::Of(*fire.area);
    fireRect.SetAnchors({1, 0}, {1, 0});
    fireRect.SetPivot({1, 0});
    fireRect.SetAnchoredPosition({0, 0});
    for (engine::GameObject* part : {fire.base, fire.thumb})
        engine::RectTransform::Of(*part).SetAnchoredPosition({-55, 25});
    auto& aim = fire.area->AddComponentWith<cc::JoyPad>([&](cc::JoyPad& p) {
        p.Thumb = fire.thumb;
        p.Base = fire.base;
        p.HorizontalAxisName = "Horizontal_R";
        p.VerticalAxisName = "Vertical_R";
        // The camera takes the look axes as a turn per frame: a full push turns it about 140
        // degrees a second.
        p.Multipler = 0.005f;
        p.SetEnabled(false);  // the look pad has the look axes until the fire control is touched
    });
    auto& fireHandler = fire.area->AddComponent<cc::ButtonHandler>();
    fire.area->AddComponentWith<cc::LookControlsSwitcher>([&](cc::LookControlsSwitcher& s) {
        s.TouchPad = &look;
        s.JoyPad = &aim;
        s.ButtonHandler = &fireHandler;
    });

    HoldButton(*ground, "Sprint", {450, -420}).AddComponent<cc::SprintButton>();
    engine::GameObject& jump = HoldButton(*ground, "Jump", {250, -250});
    engine::Ref<cc::ButtonHandler> jumpHandler(jump.GetComponent<cc::ButtonHandler>());
    auto& trigger = *jump.GetComponent<engine::EventTrigger>();
    trigger.AddListener(engine::EventTriggerType::PointerDown, [jumpHandler](engine::BaseEventData&) {
        if (jumpHandler) jumpHandler->SetDownState("Jump");
    });
    trigger.AddListener(engine::EventTriggerType::PointerUp, [jumpHandler](engine::BaseEventData&) {
        if (jumpHandler) jumpHandler->SetUpState("Jump");
    });
    HoldButton(*ground, "Rope", {250, -50}).AddComponent<cc::ShootRope>();
    FlyButton(*ground, "Fly", {450, -50});

    // The flight controls, the on-foot panel's second sub-panel: a stick to steer and the fly
    // button again to land.
    engine::GameObject* character =
        ground->GetTransform().Parent() != nullptr ? &ground->GetTransform().Parent()->GetGameObject() : nullptr;
    if (character == nullptr) return;
    engine::RectTransform& flyingRect = engine::UiFactory::CreateRect(kOnFlyControls, *character);
    flyingRect.SetAnchors({0, 0}, {1, 1});
    flyingRect.SetSizeDelta({0, 0});
    engine::GameObject& flying = flyingRect.GetGameObject();
    StickRig steer = MakeStickRig(flying, "FlyStick", {-560, -140}, {800, 800});
    steer.area->AddComponentWith<cc::Joystick>([&](cc::Joystick& j) {
        j.Thumb = steer.thumb;
        j.Base = steer.base;
    });
    FlyButton(flying, "Land", {450, -50});
    flying.SetActive(false);
}

// The red overlay over the whole HUD, clear until the player is hurt.
void BuildBloodSplash(engine::Scene&) {
    engine::GameObject* game = engine::GameObject::Find(kHudGame);
    if (game == nullptr) return;
    engine::Image& overlay = engine::UiFactory::CreateImage("BloodSplash", *game);
    engine::RectTransform& rect = engine::RectTransform::Of(overlay.GetGameObject());
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    overlay.raycastTarget = false;
    overlay.color = {1, 1, 1, 0};
    overlay.GetGameObject().AddComponentWith<cc::BloodSplash>([&](cc::BloodSplash& b) {
        b.img = &overlay;
        b.startValue = 160;
        b.hurtTime = 0.6f;
        b.upperValue = 140;
        b.lowerValue = 60;
        b.loopTime = 0.8f;
    });
}

}  // namespace

void RegisterControlsParts(SceneParts& parts) {
    const std::string game = game::core::Constants::SceneName(game::core::Constants::Scenes::Game);
    parts.Add(game, PartOrder::Camera, "camera", BuildCamera);
    parts.Add(game, PartOrder::Interface, "on-foot controls", BuildOnFootControls);
    parts.Add(game, PartOrder::Interface, "blood splash", BuildBloodSplash);
}

}  // namespace content
