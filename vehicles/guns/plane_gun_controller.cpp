/*
 * Takes the gun points and flight model from a plane and cycles the machine gun through those
 * points. Init stores them and mounts the weapons at the first point. From then on
 * BeforeMinigunShot puts the muzzle at the point the index names, and MinigunAttackEvent moves the
 * index on.
 */
#include "vehicles/guns/plane_gun_controller.h"

#include "camera_controls/input/plane_control_panel.h"
#include "combat/weapons/ranged_weapon.h"
#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/core/transform.h"
#include "vehicles/models/drivable_plane.h"
#include "vehicles/models/plane_controller.h"

namespace game::vehicles {

void PlaneGunController::Init(DrivablePlane& plane, player::HitEntity& driver) {
    launcherPoints = plane.RocketsPoints();
    minigunPoints = plane.MinigunPoints();
    currentMinigunPointIndex = 0;
    currentPlane.Reset(&plane);
    // The cast gives null for any other driving model; Airborne then stays false and AimFrame has
    // no frame to offer.
    planeController.Reset(dynamic_cast<PlaneController*>(plane.controller.Get()));
    MountWeapons(plane, minigunPoints.empty() ? nullptr : minigunPoints.front().Get(), driver);
}

bool PlaneGunController::Airborne() const {
    const PlaneController* model = planeController.Get();
    return model != nullptr && model->IsInitialized && !model->isGrounded;
}

engine::Image* PlaneGunController::PanelReloadIndicator() const {
    camera_controls::PlaneControlPanel* panel = camera_controls::PlaneControlPanel::InstanceOrNull();
    return panel != nullptr ? panel->ReloadIndicator.Get() : nullptr;
}

const engine::Transform* PlaneGunController::AimFrame() const {
    const PlaneController* model = planeController.Get();
    return model != nullptr ? &model->GetTransform() : nullptr;
}

void PlaneGunController::BeforeMinigunShot() {
    combat::RangedWeapon* gun = minigunInstance.Get();
    const size_t index = static_cast<size_t>(currentMinigunPointIndex);
    // The bounds test also covers a plane without gun points: 0 < 0 fails and the muzzle stays
    // where it was.
    if (gun != nullptr && index < minigunPoints.size() && minigunPoints[index])
        gun->Muzzle.Reset(&minigunPoints[index]->GetTransform());
}

void PlaneGunController::MinigunAttackEvent(combat::Weapon&) {
    const int32_t points = static_cast<int32_t>(minigunPoints.size());
    ++currentMinigunPointIndex;
    // Three points give 0, 1, 2, 0; with no points the index returns to 0 at once.
    if (currentMinigunPointIndex >= points) currentMinigunPointIndex = 0;
}

}  // namespace game::vehicles
