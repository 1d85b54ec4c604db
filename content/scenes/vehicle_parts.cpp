#include <algorithm>
#include <string>

#include "camera_controls/input/atlas_control_panel.h"
#include "camera_controls/input/bike_control_panel.h"
#include "camera_controls/input/button_handler.h"
#include "camera_controls/input/car_control_panel.h"
#include "camera_controls/input/controls_panel_manager.h"
#include "camera_controls/input/joy_pad.h"
#include "camera_controls/input/joystick.h"
#include "camera_controls/input/mech_control_panel.h"
#include "camera_controls/input/plane_control_panel.h"
#include "camera_controls/input/sub_character_panel.h"
#include "camera_controls/input/sub_panels_controller.h"
#include "camera_controls/input/tank_control_panel.h"
#include "camera_controls/input/touch_pad.h"
#include "content/prefabs/city_car.h"
#include "content/prefabs/dummy_driver_prefabs.h"
#include "content/prefabs/two_wheelers.h"
#include "content/scenes/city_layout.h"
#include "content/scenes/control_widgets.h"
#include "content/scenes/core_scenes.h"
#include "content/scenes/parking_spot.h"
#include "content/scenes/scene_parts.h"
#include "core/scenes/constants.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"
#include "interface/panels/menu_panel_manager.h"
#include "player/body/player.h"
#include "player/interactions/player_interactions_manager.h"
#include "vehicles/body/drivable_vehicle.h"
#include "vehicles/models/helicopter_control_panel.h"

namespace content {
namespace {

namespace cc = game::camera_controls;

// A rectangle filling its parent.
engine::GameObject& FullArea(const char* name, engine::GameObject& parent) {
    engine::RectTransform& rect = engine::UiFactory::CreateRect(name, parent);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    return rect.GetGameObject();
}

// A HUD button, hidden until the interactions show it; its click reaches the interactions
// manager of the moment (none: nothing).
engine::GameObject& InteractionButton(const char* name, engine::GameObject& parent, engine::Vector2 at,
                                      void (*onClick)(game::player::PlayerInteractionsManager&)) {
    engine::Button& button = engine::UiFactory::CreateButton(name, parent, at, {180, 180});
    button.onClick.AddListener([onClick] {
        if (auto* interactions = game::player::PlayerInteractionsManager::Instance()) onClick(*interactions);
    });
    button.GetGameObject().SetActive(false);
    return button.GetGameObject();
}

// A vehicle kind's panel, shut until a vehicle of that kind is entered, with its own get-out
// button shown once the get-in animation is over.
template <class Panel>
engine::GameObject& VehiclePanel(const char* name, cc::ControlsType type, engine::GameObject& controls) {
    engine::GameObject& area = FullArea(name, controls);
    area.AddComponent<engine::Animator>();
    engine::GameObject& getOut =
        InteractionButton("GetOutButton", area, {-560, 200}, [](auto& m) { m.GetOutFromVehicle(false); });
    area.AddComponentWith<Panel>([&](Panel& p) {
        p.ControlsType = type;
        // The plane form's panel holds the button without scheduling it.
        if constexpr (requires { p.GetOutButton; }) p.GetOutButton.Reset(&getOut);
    });
    area.SetActive(false);
    return area;
}

// A two-wheeler's panel rides on one stick: up pedals or throttles, down brakes, sideways steers.
void TwoWheelerStick(engine::GameObject& panel, const char* name) {
    // Below the get-out button, so that a tap on the button never lands on the stick.
    StickRig ride = MakeStickRig(panel, name, {-560, -240}, {600, 600});
    auto& stick = ride.area->AddComponentWith<cc::Joystick>([&](cc::Joystick& j) {
        j.Thumb = ride.thumb;
        j.Base = ride.base;
    });
    if (auto* p = panel.GetComponent<cc::BikeControlPanel>()) p->Joysticks.emplace_back(&stick);
}

// The tank's own controls on its panel: the drive stick on the left, the look pad that turns the
// camera (the turret follows it) over the right half, the cannon's fire button and the reload
// indicator.
void BuildTankControls(engine::GameObject& controls) {
    engine::Transform* found = controls.GetTransform().Find("Tank");
    if (found == nullptr) {
        engine::Log::Error("controls: no tank panel to fill");
        return;
    }
    engine::GameObject& tank = found->GetGameObject();
    StickRig drive = MakeStickRig(tank, "TankStick", {-560, -140}, {800, 800});
    drive.area->AddComponentWith<cc::Joystick>([&](cc::Joystick& j) {
        j.Thumb = drive.thumb;
        j.Base = drive.base;
    });
    engine::Image& lookArea = engine::UiFactory::CreateImage("TankLookPad", tank, {480, 300}, {960, 480});
    lookArea.color = {1, 1, 1, 0};
    lookArea.GetGameObject().AddComponentWith<cc::TouchPad>([](cc::TouchPad& p) {
        p.HorizontalAxisName = "Horizontal_R";
        p.VerticalAxisName = "Vertical_R";
    });
    engine::GameObject& fire =
        engine::UiFactory::CreateImage("TankFire", tank, {450, -250}, {200, 200}).GetGameObject();
    auto& trigger = fire.AddComponent<engine::EventTrigger>();
    engine::Ref<cc::ButtonHandler> handler(&fire.AddComponent<cc::ButtonHandler>());
    trigger.AddListener(engine::EventTriggerType::PointerDown, [handler](engine::BaseEventData&) {
        if (handler) handler->SetDownState("Fire");
    });
    trigger.AddListener(engine::EventTriggerType::PointerUp, [handler](engine::BaseEventData&) {
        if (handler) handler->SetUpState("Fire");
    });
    engine::Image& reload = engine::UiFactory::CreateImage("Reload", fire, {0, 0}, {200, 200});
    if (auto* panel = tank.GetComponent<cc::TankControlPanel>()) panel->ReloadIndicator.Reset(&reload);
    // The get-out button lies over the stick's area: it must stay on top to be pressed.
    if (engine::Transform* getOut = tank.GetTransform().Find("GetOutButton")) getOut->SetAsLastSibling();
}

// The controls area holds one panel per way of moving, switched by the panel manager: the
// on-foot panel "Character" (its sub-panels: on the ground, flying), the car's panel with
// its get-out button and the panels of the other vehicle kinds. The get-in and metro buttons sit on the on-ground
// controls.
void BuildVehicleControls(engine::Scene&) {
    engine::GameObject* controls = HudObject("Controls");
    engine::GameObject* character = HudObject("Controls/Character");
    engine::GameObject* ground = HudObject(std::string("Controls/Character/") + kOnGroundControls);
    if (controls == nullptr || character == nullptr || ground == nullptr) {
        engine::Log::Error("controls: the HUD has no Controls/Character/OnGroundControls");
        return;
    }
    engine::GameObject* flyingFound = HudObject(std::string("Controls/Character/") + kOnFlyControls);
    engine::GameObject& flying = flyingFound != nullptr ? *flyingFound : FullArea(kOnFlyControls, *character);
    flying.SetActive(false);
    ground->AddComponentWith<cc::SubCharacterPanel>([&](cc::SubCharacterPanel& p) {
        p.ControlsType = cc::ControlsType::OnFoot;
        p.AimJoystick.Reset(ground->GetComponentInChildren<cc::JoyPad>(true));
        p.RotatePad.Reset(ground->GetComponentInChildren<cc::TouchPad>(true));
        p.MoveJoystick.Reset(ground->GetComponentInChildren<cc::Joystick>(true));
    });
    flying.AddComponentWith<cc::SubPanel>([](cc::SubPanel& p) { p.ControlsType = cc::ControlsType::OnFly; });
    engine::Animator& onFoot = character->AddComponent<engine::Animator>();
    character->AddComponentWith<cc::SubPanelsController>([&](cc::SubPanelsController& p) {
        p.ControlsType = cc::ControlsType::Character;
        p.ControlPanels = {engine::Ref<engine::GameObject>(ground), engine::Ref<engine::GameObject>(&flying)};
    });
    InteractionButton("GetInButton", *ground, {-560, 200}, [](auto& m) { m.GetIntoVehicle(); });
    InteractionButton("GetInMetroButton", *ground, {-360, 200}, [](auto&) {});

    engine::GameObject& car = FullArea("Car", *controls);
    engine::Animator& carMachine = car.AddComponent<engine::Animator>();
    (void)carMachine;
    car.AddComponentWith<cc::CarControlPanel>([](cc::CarControlPanel& p) { p.ControlsType = cc::ControlsType::Car; });
    // Steering and throttle on one stick: up drives, down brakes and reverses.
    StickRig drive = MakeStickRig(car, "CarStick", {-560, -140}, {800, 800});
    drive.area->AddComponentWith<cc::Joystick>([&](cc::Joystick& j) {
        j.Thumb = drive.thumb;
        j.Base = drive.base;
    });
    InteractionButton("GetOutButton", car, {-560, 200}, [](auto& m) { m.GetOutFromVehicle(false); });
    car.SetActive(false);
    TwoWheelerStick(VehiclePanel<cc::BikeControlPanel>("Moto", cc::ControlsType::Moto, *controls), "MotoStick");
    TwoWheelerStick(VehiclePanel<cc::BikeControlPanel>("Bike", cc::ControlsType::Bike, *controls), "BikeStick");
    VehiclePanel<cc::TankControlPanel>("Tank", cc::ControlsType::Tank, *controls);
    BuildTankControls(*controls);
    VehiclePanel<game::vehicles::HelicopterControlPanel>("Copter", cc::ControlsType::Copter, *controls);
    VehiclePanel<cc::MechControlPanel>("Mech", cc::ControlsType::Mech, *controls);
    VehiclePanel<cc::AtlasControlPanel>("CarRobot", cc::ControlsType::CarRobot, *controls);
    VehiclePanel<cc::PlaneControlPanel>("PlaneRobot", cc::ControlsType::PlaneRobot, *controls);

    controls->AddComponentWith<game::interface::MenuPanelManager>(
        [&](game::interface::MenuPanelManager& m) { m.FirstOpen.Reset(&onFoot); });
    controls->AddComponent<cc::ControlsPanelManager>();
}

// The interactions manager placed with the hero takes the HUD's get-in, get-out and metro
// buttons and the get-in button's icon.
void WireInteractions(engine::Scene&) {
    auto* interactions = engine::FindObjectOfType<game::player::PlayerInteractionsManager>(true);
    if (interactions == nullptr) {
        engine::Log::Error("vehicles: no interactions manager to wire");
        return;
    }
    engine::GameObject* getIn = HudObject(std::string("Controls/Character/") + kOnGroundControls + "/GetInButton");
    interactions->GetInVehicleButton.Reset(getIn);
    interactions->GetOutVehicleButton.Reset(HudObject("Controls/Car/GetOutButton"));
    interactions->GetInMetroButton.Reset(
        HudObject(std::string("Controls/Character/") + kOnGroundControls + "/GetInMetroButton"));
    interactions->m_EnterButtonIcon.Reset(getIn != nullptr ? getIn->GetComponent<engine::Image>() : nullptr);
    if (auto* body = engine::FindObjectOfType<game::player::Player>(true)) {
        body->DriverStatusPrefab = engine::Prefab{kPlayerDriverBoxTemplate};
    }
    auto& sprites = interactions->GetInSprites;
    sprites.Car = "GetInCar";
    sprites.Motorbike = "GetInMotorbike";
    sprites.Bicycle = "GetInBicycle";
    sprites.Tank = "GetInTank";
    sprites.Copter = "GetInCopter";
    sprites.Mech = "GetInMech";
    sprites.Boat = "GetInBoat";
}

// A static wall standing on the ground at the point.
engine::GameObject& StaticWall(const char* name, engine::Vector3 at, engine::Vector3 size) {
    return StaticBox(name, nullptr, at + engine::Vector3{0, size.y / 2, 0}, size, "SimpleStaticObject");
}

// The parked car up the street from the hero's start with a civilian at the wheel (the hero
// pulls him out to get in), the road block down its street and a low wall to vault before it.
void BuildParkedCar(engine::Scene&) {
    engine::GameObject& car = PlaceCityCar(kParkedCarPosition, kParkedCarYaw);
    if (auto* body = car.GetComponent<game::vehicles::DrivableVehicle>()) {
        SeatDummyDriver(*body, kDummyDriverTemplate);
    } else {
        engine::Log::Error("vehicles: the parked car has no body to seat a driver in");
    }
    StaticWall("RoadBlock", kRoadBlockPosition, kRoadBlockSize);
    StaticWall("LowWall", kLowWallPosition, kLowWallSize);
}

// A bicycle and a motorcycle parked on the quay side of the northern street, east of Port3.
void BuildParkedTwoWheelers(engine::Scene&) {
    auto spot = [](const char* name, const char* vehicle, engine::Vector3 at) {
        engine::GameObject::Create(name).AddComponentWith<ParkingSpot>([&](ParkingSpot& p) {
            p.vehicleTemplate = vehicle;
            p.position = at;
            p.yaw = kParkedTwoWheelerYaw;
        });
    };
    spot("BicycleParking", kBicycleTemplate, kParkedBicyclePosition);
    spot("MotorcycleParking", kMotorcycleTemplate, kParkedMotorcyclePosition);
}

}  // namespace

void RegisterVehicleParts(SceneParts& parts) {
    const std::string game = game::core::Constants::SceneName(game::core::Constants::Scenes::Game);
    parts.Add(game, PartOrder::Interface, "vehicle controls", BuildVehicleControls);
    parts.Add(game, PartOrder::City, "parked car", BuildParkedCar);
    parts.Add(game, PartOrder::City, "parked two-wheelers", BuildParkedTwoWheelers);
    parts.Add(game, PartOrder::Dressing, "vehicle interactions", WireInteractions);
}

}  // namespace content
