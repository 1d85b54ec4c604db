#pragma once

#include <string_view>

#include "camera_controls/input/controls_type.h"
#include "vocabulary/vehicles/vehicle_type.h"

namespace game::camera_controls {

// Reads named virtual axes and buttons of the current World's registry (a name not yet
// registered reads as 0 or not held, and becomes registered) and switches the control panels.
class Controls {
public:
    // The named axis's value.
    static float GetAxis(std::string_view name);
    // Whether the named button is held.
    static bool GetButton(std::string_view name);
    // Whether the named button went down during the current frame.
    static bool GetButtonDown(std::string_view name);
    // Whether the named button went up during the current frame.
    static bool GetButtonUp(std::string_view name);

    // Opens the control panel of the kind (when the scene has the panels).
    static void SetControlsByType(ControlsType type);
    // Opens the panel of a vehicle kind; kinds without a panel (boats, plain planes) change nothing.
    static void SetControlsByVehicle(vehicles::VehicleType type);
    // The panel kind of a vehicle kind; None for a kind without one.
    static ControlsType ControlsTypeOfVehicle(vehicles::VehicleType type);
    // Opens the panel of the kind and its sub-panel index.
    static void SetControlsSubPanel(ControlsType type, int index);
};

}  // namespace game::camera_controls
