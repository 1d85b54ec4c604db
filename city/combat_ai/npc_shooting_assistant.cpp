/*
 * Ties an animator state to the NPC's weapon handler and attacks from it. Entry resolves the link
 * through the NPC's current controller and sets the animation rate; updates only read the kept
 * link, so without a successful lookup at entry they attack with nothing.
 */
#include "city/combat_ai/npc_shooting_assistant.h"

#include "city/combat_ai/smart_humanoid_controller.h"
#include "city/combat_ai/smart_humanoid_weapon_controller.h"
#include "city/npc/base_npc.h"
#include "combat/weapons/weapon.h"
#include "core/pools/pool_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"

namespace game::city {

SmartHumanoidWeaponController* NPCWeaponControllerLink::Find(engine::Animator& animator) {
    if (*weaponController) return weaponController->Get();
    const BaseNPC* npc = animator.GetGameObject().GetComponent<BaseNPC>();
    auto* smart = npc != nullptr ? dynamic_cast<SmartHumanoidController*>(npc->CurrentController()) : nullptr;
    if (smart == nullptr) return nullptr;
    weaponController->Reset(smart->WeaponController.Get());
    if (core::PoolManager* pools = core::PoolManager::Instance()) {
        // The event holds the link weakly, so it neither keeps the link alive nor touches it after
        // its owner is gone.
        std::weak_ptr<engine::Ref<SmartHumanoidWeaponController>> kept = weaponController;
        pools->AddBeforeReturnEvent(&smart->GetGameObject(), core::PoolEvent([kept](engine::GameObject&) {
            if (auto link = kept.lock()) link->Reset();
        }));
    }
    return weaponController->Get();
}

void NPCShootingAssistant::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&, int) {
    if (SmartHumanoidWeaponController* weapons = weaponController.Find(animator)) {
        // The shooting animation plays once per shot the gun allows; a gun without a delay
        // plays it at its own pace.
        if (const combat::Weapon* weapon = weapons->CurrentWeapon()) {
            // A delay of 0.5 gives a speed of 2; zero or less falls back to 1, which also avoids a
            // division by zero.
            animator.SetFloat("ShootSpeed", weapon->AttackDelay > 0 ? 1 / weapon->AttackDelay : 1.0f);
        }
    }
    shooted = false;
}

void NPCShootingAssistant::OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo& state, int) {
    if (!shooted) {
        if (SmartHumanoidWeaponController* weapons = weaponController.Get()) weapons->InvokedAttack();
        shooted = true;
    }
    // After a shot, the update that first passes 0.9 only clears the flag; the one after it
    // attacks.
    if (state.normalizedTime > 0.9f) shooted = false;
}

}  // namespace game::city
