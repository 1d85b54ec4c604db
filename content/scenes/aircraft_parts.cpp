#include <string>

#include "camera_controls/input/button_handler.h"
#include "camera_controls/input/control_button_manager.h"
#include "camera_controls/input/joystick.h"
#include "camera_controls/input/touch_pad.h"
#include "content/prefabs/aircraft.h"
#include "content/scenes/city_layout.h"
#include "content/scenes/control_widgets.h"
#include "content/scenes/core_scenes.h"
#include "content/scenes/scene_parts.h"
#include "core/scenes/constants.h"
#include "core/world/object_respawner.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_factory.h"
#include "vehicles/models/helicopter_control_panel.h"

namespace content {
namespace {

namespace cc = game::camera_controls;

// On the northern street's quay side, west of the crossing by the third port, nose to the
// west, clear of the traffic down the street's middle.
constexpr engine::Vector3 kParkedHelicopterPosition{96, 0, StreetCentre(CityBlocks) + 6};
constexpr float kParkedHelicopterYaw = -90;
constexpr float kHelicopterRespawnTime = 5;

// A round button that holds the virtual button while a finger is on it.
engine::GameObject& HoldButton(engine::GameObject& parent, const char* name, engine::Vector2 at, const char* button) {
    engine::GameObject& object = engine::UiFactory::CreateImage(name, parent, at, {160, 160}).GetGameObject();
    auto& trigger = object.AddComponent<engine::EventTrigger>();
    engine::Ref<cc::ButtonHandler> handler(&object.AddComponent<cc::ButtonHandler>());
    const std::string held = button;
    trigger.AddListener(engine::EventTriggerType::PointerDown, [handler, held](engine::BaseEventData&) {
        if (handler) handler->SetDownState(held);
    });
    trigger.AddListener(engine::EventTriggerType::PointerUp, [handler, held](engine::BaseEventData&) {
        if (handler) handler->SetUpState(held);
    });
    return object;
}

// A button that pushes the lift axis one way while a finger is on it.
void LiftButton(engine::GameObject& parent, const char* name, engine::Vector2 at, cc::ControlButtonManager& axis,
                float value) {
    engine::GameObject& object = engine::UiFactory::CreateImage(name, parent, at, {160, 160}).GetGameObject();
    auto& trigger = object.AddComponent<engine::EventTrigger>();
    engine::Ref<cc::ControlButtonManager> lift(&axis);
    trigger.AddListener(engine::EventTriggerType::PointerDown, [lift, value](engine::BaseEventData&) {
        if (lift) lift->SetAxis(value);
    });
    trigger.AddListener(engine::EventTriggerType::PointerUp, [lift](engine::BaseEventData&) {
        if (lift) lift->SetAxis(0);
    });
}

// The helicopter panel's controls: the stick that tilts and pushes, the look pad the nose
// follows, the lift up and down buttons, the machine gun and the rockets with their reload.
void BuildHelicopterControls(engine::Scene&) {
    engine::GameObject* panelObject = HudObject("Controls/Copter");
    auto* panel =
        panelObject != nullptr ? panelObject->GetComponent<game::vehicles::HelicopterControlPanel>() : nullptr;
    if (panel == nullptr) {
        engine::Log::Error("aircraft: the HUD has no helicopter panel");
        return;
    }
    engine::GameObject& area = *panelObject;
    // Below the get-out button, which the panel made first.
    StickRig stick = MakeStickRig(area, "CopterStick", {-560, -200}, {600, 600});
    auto& move = stick.area->AddComponentWith<cc::Joystick>([&](cc::Joystick& j) {
        j.Thumb = stick.thumb;
        j.Base = stick.base;
    });
    engine::Image& lookArea = engine::UiFactory::CreateImage("CopterLookPad", area, {480, 300}, {960, 480});
    lookArea.color = {1, 1, 1, 0};
    auto& look = lookArea.GetGameObject().AddComponentWith<cc::TouchPad>([](cc::TouchPad& p) {
        p.HorizontalAxisName = "Horizontal_R";
        p.VerticalAxisName = "Vertical_R";
    });
    auto& lift = area.AddComponentWith<cc::ControlButtonManager>(
        [](cc::ControlButtonManager& m) { m.AxisName = "Vertical_Heli"; });
    LiftButton(area, "CopterUp", {250, -50}, lift, 1);
    LiftButton(area, "CopterDown", {250, -250}, lift, -1);
    HoldButton(area, "CopterFire", {450, -250}, "Fire");
    HoldButton(area, "CopterRockets", {450, -50}, "Fire2");
    engine::Image& reload = engine::UiFactory::CreateImage("CopterReload", area, {450, 100}, {120, 20});
    reload.raycastTarget = false;
    panel->MoveJoystick.Reset(&move);
    panel->RotatePad.Reset(&look);
    panel->ReloadIndicator.Reset(&reload);
}

// A city spawn point keeps the helicopter parked: it is switched with its sector like the other
// placed objects, and puts a new one there after the old one was cleared away or wrecked.
void BuildParkedHelicopter(engine::Scene&) {
    engine::GameObject* city = engine::GameObject::Find(kCity);
    if (city == nullptr) {
        engine::Log::Error("aircraft: no city to park the helicopter in");
        return;
    }
    engine::GameObject& place = engine::GameObject::Create("HelicopterPlace");
    place.GetTransform().SetParent(&city->GetTransform(), false);
    place.GetTransform().SetLocalPosition(kParkedHelicopterPosition);
    place.GetTransform().SetLocalRotation(engine::Euler(0, kParkedHelicopterYaw, 0));
    place.AddComponentWith<game::core::ObjectRespawner>([](game::core::ObjectRespawner& r) {
        r.ObjectPrefab = {kHelicopterTemplate};
        r.ObjectType = game::core::RespawnedObjectType::Entity;
        r.RespawnTime = kHelicopterRespawnTime;
    });
}

}  // namespace

void RegisterAircraftParts(SceneParts& parts) {
    const std::string game = game::core::Constants::SceneName(game::core::Constants::Scenes::Game);
    parts.Add(game, PartOrder::Interface, "helicopter controls", BuildHelicopterControls);
    parts.Add(game, PartOrder::City, "parked helicopter", BuildParkedHelicopter);
}

}  // namespace content
