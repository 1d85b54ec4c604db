/*
 * Fits the shared aircraft guns to a helicopter by supplying its gun points, its flight state, its
 * panel indicator and its own transform as the aiming frame. Init must run first, because the
 * flight state and the frame come from the references it stores.
 */
#include "vehicles/guns/helicopter_gun_controller.h"

#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "vehicles/models/drivable_helicopter.h"
#include "vehicles/models/helicopter_control_panel.h"
#include "vehicles/models/helicopter_controller.h"

namespace game::vehicles {

void HelicopterGunController::Init(DrivableHelicopter& helicopter, player::HitEntity& driver) {
    // Copied before MountWeapons, which takes the first of these points for the launcher.
    launcherPoints = helicopter.RocketsPoints;
    currentHelicopter.Reset(&helicopter);
    helicopterController.Reset(dynamic_cast<HelicopterController*>(helicopter.controller.Get()));
    MountWeapons(helicopter, helicopter.MinigunPoint.Get(), driver);
}

bool HelicopterGunController::Airborne() const {
    const HelicopterController* model = helicopterController.Get();
    // If the controller is of another kind, the cast in Init gives null and the guns stay silent.
    return model != nullptr && model->IsInitialized && !model->isGrounded;
}

engine::Image* HelicopterGunController::PanelReloadIndicator() const {
    HelicopterControlPanel* panel = HelicopterControlPanel::InstanceOrNull();
    return panel != nullptr ? panel->ReloadIndicator.Get() : nullptr;
}

const engine::Transform* HelicopterGunController::AimFrame() const {
    const DrivableHelicopter* body = currentHelicopter.Get();
    return body != nullptr ? &body->GetTransform() : nullptr;
}

}  // namespace game::vehicles
