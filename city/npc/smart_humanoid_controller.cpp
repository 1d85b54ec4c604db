/*
 * Keeps the fighting NPC's primary and secondary target lists. AddTarget filters candidates before
 * they enter a list, RemoveTarget takes them out under two exceptions, and InitBackToDummyLogic
 * ties the search timer to hits on the NPC's own entity. Adding and removing do nothing until
 * IsInited is set.
 */
#include "city/npc/smart_humanoid_controller.h"

#include <algorithm>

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

void SmartHumanoidController::AddTarget(player::HitEntity* newTarget, bool toSecondary) {
    if (!IsInited || newTarget == nullptr) return;
    const player::HitEntity* own = self.Get();
    if (newTarget == own || newTarget->GetTransform().IsChildOf(GetTransform())) return;
    // Without an own entity there is no faction to compare, so the friend test is skipped.
    if (own != nullptr && combat::Weapon::IsFriendly(own->Faction, newTarget->Faction)) return;
    auto& list = toSecondary ? secondaryTargets : primaryTargets;
    // Duplicates are checked only in the chosen list, so one entity can be in both.
    if (!Holds(list, newTarget)) list.emplace_back(newTarget);
}

void SmartHumanoidController::RemoveTarget(player::HitEntity* oldTarget, bool fromSighnLine) {
    if (!IsInited) return;
    if (fromSighnLine && dynamic_cast<player::Player*>(oldTarget) != nullptr) return;
    // In state 3 the target still leaves the secondary list.
    if (actionState != 3) Drop(primaryTargets, oldTarget);
    Drop(secondaryTargets, oldTarget);
}

void SmartHumanoidController::InitBackToDummyLogic() {
    // A second call would otherwise join the event again and reset backToSearchTime.
    if (backToDummyInited) return;
    backToDummyInited = true;
    if (player::HitEntity* own = self.Get()) {
        engine::Ref<SmartHumanoidController> me(this);
        hitJoin_ = own->OnHitEvent.Join([me](player::HitEntity*) {
            if (me) me->searchTimer = 0;
        });
    }
    backToSearchTime = 0.5f;
}

}  // namespace game::city
