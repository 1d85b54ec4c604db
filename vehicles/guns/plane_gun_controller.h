#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "vehicles/guns/aircraft_gun_controller.h"

namespace game::vehicles {

class DrivablePlane;
class PlaneController;

// The plane's guns: as the helicopter's, but the machine gun also moves through the plane's gun
// points shot by shot, the shots are bounded in the flight model's frame and the reload shows on
// the plane panel.
class PlaneGunController : public AircraftGunController {
public:
    using AircraftGunController::AircraftGunController;

    void Init(DrivablePlane& plane, player::HitEntity& driver);

    engine::Ref<DrivablePlane> currentPlane;
    engine::Ref<PlaneController> planeController;
    std::vector<engine::Ref<engine::GameObject>> minigunPoints;
    int32_t currentMinigunPointIndex = 0;

protected:
    bool Airborne() const override;
    engine::Image* PanelReloadIndicator() const override;
    const engine::Transform* AimFrame() const override;
    void BeforeMinigunShot() override;
    void MinigunAttackEvent(combat::Weapon& weapon) override;
};

}  // namespace game::vehicles
