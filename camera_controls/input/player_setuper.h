#pragma once

#include <array>

#include "camera_controls/input/controls_type.h"

namespace engine {
class GameObject;
}

namespace game::combat {
class PlayerSetuperHelper;
}

namespace game::camera_controls {

// Wires a newly loaded hero body to the HUD's shared buttons and to the panels' transformation
// and get-out buttons.
class PlayerSetuper {
public:
    // The panels whose transformation and get-out buttons follow the hero (Mech twice, as
    // the game lists it).
    static constexpr std::array<ControlsType, 8> allControlsPanels = {
        ControlsType::Moto, ControlsType::Car,  ControlsType::Copter,   ControlsType::Mech,
        ControlsType::Mech, ControlsType::Tank, ControlsType::CarRobot, ControlsType::PlaneRobot};

    // The camera and the mini-map follow the hero's body (ui is not used).
    static void SetUpManagers(combat::PlayerSetuperHelper& hero, engine::GameObject* ui);
    // The new hero takes the default hero's buttons and displays; rope and flight buttons
    // follow the new hero's abilities; a hero with transformation panels shows transformation
    // buttons instead of the get-in and get-out buttons. ui: the HUD root, else the scene's.
    static void SetUpUI(combat::PlayerSetuperHelper& hero, combat::PlayerSetuperHelper& defaultHero,
                        engine::GameObject* ui);
};

}  // namespace game::camera_controls
