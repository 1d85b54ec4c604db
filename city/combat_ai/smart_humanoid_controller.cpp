#include "city/combat_ai/smart_humanoid_controller.h"

#include <algorithm>

#include "city/factions/factions_manager.h"
#include "city/npc/base_npc.h"
#include "city/npc/base_status_npc.h"
#include "combat/weapons/weapon.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "player/body/hit_entity.h"
#include "player/body/player.h"

namespace game::city {

namespace {
bool Holds(const std::vector<engine::Ref<player::HitEntity>>& list, const player::HitEntity* entity) {
    return std::any_of(list.begin(), list.end(), [entity](const auto& r) { return r.Get() == entity; });
}

void Drop(std::vector<engine::Ref<player::HitEntity>>& list, const player::HitEntity* entity) {
    std::erase_if(list, [entity](const auto& r) { return r.Get() == entity; });
}
}  // namespace

void SmartHumanoidController::Init(BaseNPC& controlledNPC) {
    BaseControllerNPC::Init(controlledNPC);
    currentStatus.Reset(controlledNPC.StatusNpc.Get());
}

void SmartHumanoidController::DeInit() {
    if (changeOnDummy) {
        resetSearchJoin_ = {};
        BackToTargetSearching = 0;
        changeOnDummy = false;
    }
    currentStatus.Reset();
    primaryTargets.clear();
    secondaryTargets.clear();
    actionState = 0;
    BaseControllerNPC::DeInit();
}

void SmartHumanoidController::AddTarget(player::HitEntity* newTarget, bool toSecondary) {
    if (!isInited || newTarget == nullptr) return;
    const player::HitEntity* own = currentStatus.Get();
    if (newTarget == own || newTarget->GetTransform().IsChildOf(GetTransform())) return;
    if (own != nullptr && combat::Weapon::IsFriendly(own->Faction, newTarget->Faction)) return;
    auto& list = toSecondary ? secondaryTargets : primaryTargets;
    if (!Holds(list, newTarget)) list.emplace_back(newTarget);
}

void SmartHumanoidController::AddPersonalTarget(player::HitEntity* newTarget) {
    if (!isInited || newTarget == nullptr) return;
    const player::HitEntity* own = currentStatus.Get();
    const Faction ownFaction = own != nullptr ? own->Faction : Faction::NoneFaction;
    if (FactionsManager::InstanceExists() &&
        FactionsManager::Instance().GetRelations(ownFaction, newTarget->Faction) == Relations::Friendly) {
        return;
    }
    if (!Holds(personalTargets, newTarget)) personalTargets.emplace_back(newTarget);
    AddTarget(newTarget, false);
}

void SmartHumanoidController::RemoveTarget(player::HitEntity* oldTarget, bool fromSighnLine) {
    if (!isInited) return;
    if (fromSighnLine && dynamic_cast<player::Player*>(oldTarget) != nullptr) return;
    if (actionState != 3) Drop(primaryTargets, oldTarget);
    Drop(secondaryTargets, oldTarget);
}

void SmartHumanoidController::InitBackToDummyLogic() {
    if (!isInited || changeOnDummy) return;
    if (player::HitEntity* own = currentStatus.Get()) {
        engine::Ref<SmartHumanoidController> me(this);
        resetSearchJoin_ = own->OnHitEvent.Join([me](player::HitEntity*) {
            if (me) me->ResetSearchTimer();
        });
    }
    changeOnDummy = true;
    BackToTargetSearching = BackToSearchTime;
}

}  // namespace game::city
