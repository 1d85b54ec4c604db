#include "city/combat_ai/smart_humanoid_animation_controller.h"

#include "engine/animation/animator.h"

namespace game::city {

void SmartHumanoidAnimationController::StartInCar(vehicles::VehicleType vehicleType, bool force, bool driverDead) {
    engine::Animator* animator = NPCAnimator.Get();
    if (animator == nullptr || !animator->IsInitialized()) return;
    animator->SetInteger("VehicleType", static_cast<int>(vehicleType));
    animator->SetBool("ForceGet", force);
    animator->SetBool("DeadInCar", driverDead);
    animator->SetTrigger("StartInCar");
}

bool SmartHumanoidAnimationController::CantMove() const {
    const engine::Animator* animator = NPCAnimator.Get();
    return animator != nullptr && animator->IsInitialized() && animator->GetBool("ForceGet");
}

}  // namespace game::city
