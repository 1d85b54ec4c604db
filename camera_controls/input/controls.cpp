/*
 * Static calls that read virtual input and switch control panels, keeping no state between them.
 * Each read asks the current virtual input afresh, and each switch looks the panel manager up
 * again, so a switch made while there is no manager is silently dropped. A vehicle kind is first
 * mapped to a panel kind and then takes the same path as a direct switch.
 */
#include "camera_controls/input/controls.h"

#include "camera_controls/input/controls_panel_manager.h"
#include "engine/input/virtual_input.h"

namespace game::camera_controls {

float Controls::GetAxis(std::string_view name) {
    return engine::VirtualInput::Current().GetAxis(name);
}
bool Controls::GetButton(std::string_view name) {
    return engine::VirtualInput::Current().GetButton(name);
}
bool Controls::GetButtonDown(std::string_view name) {
    return engine::VirtualInput::Current().GetButtonDown(name);
}
bool Controls::GetButtonUp(std::string_view name) {
    return engine::VirtualInput::Current().GetButtonUp(name);
}

void Controls::SetControlsByType(ControlsType type) {
    if (ControlsPanelManager* panels = ControlsPanelManager::Instance()) panels->SwitchPanel(type);
}
ControlsType Controls::ControlsTypeOfVehicle(vehicles::VehicleType type) {
    using vehicles::VehicleType;
    switch (type) {
        case VehicleType::Car:
            return ControlsType::Car;
        case VehicleType::Motorbike:
            return ControlsType::Moto;
        case VehicleType::Bicycle:
            return ControlsType::Bike;
        case VehicleType::Tank:
            return ControlsType::Tank;
        case VehicleType::Copter:
            return ControlsType::Copter;
        case VehicleType::Mech:
            return ControlsType::Mech;
        case VehicleType::AtlasCar:
        case VehicleType::HornetCar:
            return ControlsType::CarRobot;
        case VehicleType::MismatchPlane:
            return ControlsType::PlaneRobot;
        // A vehicle kind added later also lands here, so it opens no panel until it gets a case of
        // its own.
        default:
            return ControlsType::None;
    }
}

void Controls::SetControlsByVehicle(vehicles::VehicleType type) {
    const ControlsType panel = ControlsTypeOfVehicle(type);
    // None must not reach the manager: a panel whose kind was left at its default is registered
    // under None and would be opened.
    if (panel != ControlsType::None) SetControlsByType(panel);
}

void Controls::SetControlsSubPanel(ControlsType type, int index) {
    if (ControlsPanelManager* panels = ControlsPanelManager::Instance()) panels->SwitchSubPanel(type, index);
}

}  // namespace game::camera_controls
