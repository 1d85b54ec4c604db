#pragma once

#include <vector>

#include "city/npc/base_controller_npc.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace game::player {
class HitEntity;
}

namespace game::city {

class BaseStatusNPC;
class SmartHumanoidAnimationController;
class SmartHumanoidWeaponController;

// The fighting NPC controller. (So far the maniac mark, which makes it attack on its own, its
// personal and sighted targets and the arming of its way back to the quiet controller; the
// fight itself comes with the city's combat AI.)
class SmartHumanoidController : public BaseControllerNPC {
public:
    static constexpr float BackToSearchTime = 0.5f;

    using BaseControllerNPC::BaseControllerNPC;

    // Takes the body and its status.
    void Init(BaseNPC& controlledNPC) override;
    // Disarms the way back, forgets the sighted targets (the personal ones stay) and the status.
    void DeInit() override;

    // Once to the primary or secondary list; nothing before initialisation, for none, a friend,
    // itself or one of its own children.
    void AddTarget(player::HitEntity* newTarget, bool toSecondary);
    // Who hurt or alarmed the NPC, once, unless its faction is a friend of the NPC's; then
    // AddTarget. Nothing before initialisation or for none.
    void AddPersonalTarget(player::HitEntity* newTarget);
    // From both sighted lists; a player lost from sight stays.
    void RemoveTarget(player::HitEntity* oldTarget, bool fromSighnLine);
    // Once per activation: every hit of the NPC restarts the search countdown, and the NPC goes
    // back to its quiet controller after searching in vain.
    void InitBackToDummyLogic();
    void ResetSearchTimer() { BackToTargetSearching = BackToSearchTime; }

    BaseStatusNPC* CurrentStatus() const { return currentStatus.Get(); }

    bool IsManiac = false;
    bool VehiclesAsTargets = false;
    // The action state 3 keeps its primary targets.
    int actionState = 0;
    std::vector<engine::Ref<player::HitEntity>> personalTargets;
    std::vector<engine::Ref<player::HitEntity>> primaryTargets;
    std::vector<engine::Ref<player::HitEntity>> secondaryTargets;
    bool changeOnDummy = false;
    float BackToTargetSearching = 0;
    // The animation driver and the weapon handler the template wires.
    engine::Ref<SmartHumanoidAnimationController> AnimationController;
    engine::Ref<SmartHumanoidWeaponController> WeaponController;

private:
    engine::Ref<BaseStatusNPC> currentStatus;
    engine::Subscription resetSearchJoin_;
};

}  // namespace game::city
