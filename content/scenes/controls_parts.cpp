#include "camera_controls/camera/camera_manager.h"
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
#include "content/scenes/core_scenes.h"
#include "content/scenes/scene_parts.h"
#include "core/scenes/constants.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"

namespace content {
namespace {

namespace cc = game::camera_controls;

// The main camera draws the near city; the far-city camera under it. The camera manager and
// the input manager ("CameraInput") sit on the camera root "GameCamera".
void BuildCamera(engine::Scene&) {
    engine::GameObject& main = engine::GameObject::Create(kMainCamera);
    main.SetTag(engine::Camera::MainCameraTag);
    main.GetTransform().SetPosition({0, 2, -5});
    engine::Camera& mainCamera = main.AddComponent<engine::Camera>();
    main.AddComponent<engine::AudioListener>();
    engine::GameObject& far = engine::GameObject::Create("FarCityCamera");
    engine::Camera& farCamera = far.AddComponent<engine::Camera>();
    farCamera.depth = -1;
    engine::GameObject& root = engine::GameObject::Create("GameCamera");
    auto& cameras = root.AddComponent<cc::CameraManager>();
    cameras.MainCamera = &mainCamera;
    cameras.FarCityCamera = &farCamera;
    engine::GameObject& input = engine::GameObject::Create("CameraInput");
    input.GetTransform().SetParent(&root.GetTransform(), false);
    input.AddComponent<cc::ThirdPersonInput>();
    input.AddComponent<cc::InputManager>();
}

struct Rig {
    engine::GameObject* area;
    engine::GameObject* base;
    engine::GameObject* thumb;
};

// A touch area with a ring and a knob at its centre.
Rig StickRig(engine::GameObject& parent, const char* name, engine::Vector2 position, engine::Vector2 size) {
    engine::Image& area = engine::UiFactory::CreateImage(name, parent, position, size);
    area.color = {1, 1, 1, 0};
    engine::Image& base = engine::UiFactory::CreateImage("Base", area.GetGameObject(), {0, 0}, {200, 200});
    engine::Image& thumb = engine::UiFactory::CreateImage("Thumb", area.GetGameObject(), {0, 0}, {80, 80});
    base.raycastTarget = false;
    thumb.raycastTarget = false;
    return {&area.GetGameObject(), &base.GetGameObject(), &thumb.GetGameObject()};
}

// A round button that holds its virtual button while a finger is on it.
engine::GameObject& HoldButton(engine::GameObject& parent, const char* name, engine::Vector2 position) {
    engine::GameObject& object = engine::UiFactory::CreateImage(name, parent, position, {160, 160}).GetGameObject();
    object.AddComponent<engine::EventTrigger>();
    object.AddComponent<cc::ButtonHandler>();
    return object;
}

// The on-foot controls on the ground: the movement stick on the left, the look pad over the
// right half, the fire control (aim pad) and the sprint, jump and rope buttons at the right.
void BuildOnFootControls(engine::Scene&) {
    engine::GameObject* ground = engine::GameObject::Find(kOnGroundControls);
    if (ground == nullptr) {
        engine::Log::Error("controls: the HUD has no OnGroundControls");
        return;
    }
    Rig move = StickRig(*ground, "MoveStick", {-560, -140}, {800, 800});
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
    Rig fire = StickRig(*ground, "Fire", {700, -340}, {300, 300});
    auto& aim = fire.area->AddComponentWith<cc::JoyPad>([&](cc::JoyPad& p) {
        p.Thumb = fire.thumb;
        p.Base = fire.base;
        p.HorizontalAxisName = "Horizontal_R";
        p.VerticalAxisName = "Vertical_R";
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
