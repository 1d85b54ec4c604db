#pragma once

#include <memory>

#include "engine/animation/state_machine_behaviour.h"
#include "engine/core/ref.h"

namespace game::city {

class SmartHumanoidWeaponController;

// Finds the fighting NPC's weapon handler from the animator's body, once per controller: the
// kept link is dropped when that controller goes back to the pool, so a reused body finds its
// next one.
class NPCWeaponControllerLink {
public:
    NPCWeaponControllerLink() : weaponController(std::make_shared<engine::Ref<SmartHumanoidWeaponController>>()) {}

    SmartHumanoidWeaponController* Find(engine::Animator& animator);
    SmartHumanoidWeaponController* Get() const { return weaponController->Get(); }

private:
    std::shared_ptr<engine::Ref<SmartHumanoidWeaponController>> weaponController;
};

// On the NPC's shooting state: fires at the state's first update and at every update past 90 %
// of its pass; the weapon's own delay limits the shots. The state plays at the weapon's rate.
class NPCShootingAssistant : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;

    NPCWeaponControllerLink weaponController;
    bool shooted = false;
};

}  // namespace game::city
