/*
 * Runs a fighting NPC on two clocks. The slow timer, fed from FixedUpdate, picks a target and
 * leaves its decisions in members: attackEnemy, moveToDestination, the path and the action state.
 * The per-frame Update reads them, refreshes the attack state, and turns path, strafe and obstacle
 * flags into one movement input. Sensor flags gather between frames and are cleared once that
 * input is sent. Target and update calls do nothing until Init has run, and DeInit gives up the
 * subscriptions and references Init took.
 */
#include "city/combat_ai/smart_humanoid_controller.h"

#include <algorithm>
#include <limits>

#include "city/combat_ai/smart_humanoid_weapon_controller.h"
#include "city/factions/factions_manager.h"
#include "city/npc/base_npc.h"
#include "city/npc/base_status_npc.h"
#include "city/npc/body_part_damage_reciever.h"
#include "city/npc/driver_status.h"
#include "city/npc/humanoid_status_npc.h"
#include "city/npc/ragdoll_damage_reciever.h"
#include "city/npc/ragdoll_status.h"
#include "city/npc/ragdoll_wake_uper.h"
#include "combat/weapons/ranged_weapon.h"
#include "combat/weapons/weapon.h"
#include "core/scenes/game_manager.h"
#include "core/world/sector_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/time/time.h"
#include "items_shop/pickups/pick_up_manager.h"
#include "player/body/hit_entity.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "player/movement/animation_controller.h"
#include "vehicles/body/drivable_vehicle.h"
#include "vehicles/body/vehicle_status.h"

namespace game::city {

namespace {
constexpr float Infinity = std::numeric_limits<float>::infinity();
// How a player who vanished from a list comes back.
constexpr int AsPersonal = 0;
constexpr int AsSight = 1;
constexpr int AsSecondary = 2;

// Compares by pointer, so a list holds an entity at most once when callers test this before
// adding.
bool Holds(const std::vector<engine::Ref<player::HitEntity>>& list, const player::HitEntity* entity) {
    return std::any_of(list.begin(), list.end(), [entity](const auto& r) { return r.Get() == entity; });
}

// With a null entity this removes the entries whose reference has gone empty, which is how
// NearestOf sweeps the lists.
void Drop(std::vector<engine::Ref<player::HitEntity>>& list, const player::HitEntity* entity) {
    std::erase_if(list, [entity](const auto& r) { return r.Get() == entity; });
}

// A vector too short to have a direction gives zero instead of a division by almost nothing, so
// callers can pass the difference of two equal points.
engine::Vector3 Normalized(engine::Vector3 v) {
    const float length = glm::length(v);
    return length <= 1e-5f ? engine::Vector3{0, 0, 0} : v / length;
}

bool IsZero(engine::Vector3 v) {
    return glm::length(v) <= 1e-5f;
}

// Stays squared to spare the root, so limits must be squared too: a reach of 15 is compared as
// 225.
float SqrDistance(engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 d = a - b;
    return glm::dot(d, d);
}

// Clamps each coordinate to the collider's bounding box, so large targets are measured to their
// near side and not their centre. A point inside the box comes back unchanged, which makes the
// distance 0.
engine::Vector3 ClosestOnCollider(const player::HitEntity& target, engine::Vector3 from) {
    const engine::Collider* collider = target.MainCollider.Get();
    if (collider == nullptr) return target.GetTransform().Position();
    const engine::Bounds bounds = collider->GetBounds();
    return glm::clamp(from, bounds.Min(), bounds.Max());
}

player::Player* CurrentPlayerBody() {
    const player::PlayerManager* players = player::PlayerManager::Instance();
    return players != nullptr ? players->Player.Get() : nullptr;
}
}  // namespace

SmartHumanoidController::SmartHumanoidController(engine::GameObject& owner)
    : BaseControllerNPC(owner), slowUpdateProc([this] { SlowUpdate(); }, SlowUpdatePeriod) {}

void SmartHumanoidController::Init(BaseNPC& controlledNPC) {
    BaseControllerNPC::Init(controlledNPC);
    if (const SpecificNPCLinks* links = controlledNPC.SpecificNpcLinks.Get()) {
        NPCActionType = links->SmartActionType;
        SprintDurationTime = links->SmartSprintTime;
    }
    // Has to be set before the joins below, which subscribe to this status; without one the NPC
    // reacts to neither hits nor its own death.
    currentStatus.Reset(controlledNPC.StatusNpc.Get());
    if (player::HitEntity* own = currentStatus.Get()) {
        // The callbacks hold a reference and test it, so an event that fires after the controller
        // is gone does nothing.
        engine::Ref<SmartHumanoidController> me(this);
        aggroJoin_ = own->OnHitEvent.Join([me](player::HitEntity* disturber) {
            if (me) me->AggroOnHitEvent(disturber);
        });
        diedJoin_ = own->DiedEvent.Join([me] {
            if (me) me->DropGunOnDeath();
        });
    }
    rootTransform.Reset(&controlledNPC.GetTransform());
    // The animation driver lives on the body (the animator calls back its own object only).
    if (!AnimationController) AnimationController.Reset(controlledNPC.GetComponent<SmartHumanoidAnimationController>());
    if (AnimationController) AnimationController->Init(controlledNPC);
    if (WeaponController) WeaponController->Init(controlledNPC);
    attackDistance = MeleeAttackDistance;
    SwitchOnComfortWeapon(RangeAttackDistance);
    if (AutoAimTrigger) AutoAimTrigger->SetEnabled(true);
    if (NavigationAgent) NavigationAgent->SetEnabled(true);
    if (WeaponController) {
        for (const auto& weapon : WeaponController->Weapons) {
            if (weapon && weapon->Archetype == combat::WeaponArchetype::Ranged) {
                if (const auto* ranged = dynamic_cast<const combat::RangedWeapon*>(weapon.Get())) {
                    RangeAttackDistance = ranged->RangedFireDistanceNPC;
                }
            }
        }
    }
    // Turns layer indices into mask bits, for example index 8 into 256. An unknown layer becomes
    // 0, and clearing 0 from a mask in TargetInSightLine then changes nothing.
    const int big = engine::LayerMask::NameToLayer("BigDynamic");
    const int small = engine::LayerMask::NameToLayer("SmallDynamic");
    bigDynamicLM = big >= 0 ? 1 << big : 0;
    smallDynamicLM = small >= 0 ? 1 << small : 0;
}

void SmartHumanoidController::DeInit() {
    // The hit subscription and the countdown exist only after InitBackToDummyLogic; clearing the
    // flag lets the next activation arm them again.
    if (changeOnDummy) {
        resetSearchJoin_ = {};
        BackToTargetSearching = 0;
        changeOnDummy = false;
    }
    aggroJoin_ = {};
    diedJoin_ = {};
    currentStatus.Reset();
    rootTransform.Reset();
    previousAim = false;
    stashedMoveVector = {0, 0, 0};
    evadeTimer = 0;
    targetInSightSensor.clear();
    secondaryTargetInSightSensor.clear();
    currentActionState = ActionState::None;
    if (AnimationController) AnimationController->DeInit();
    if (WeaponController) WeaponController->DeInit();
    if (AutoAimTrigger) AutoAimTrigger->SetEnabled(false);
    if (NavigationAgent) NavigationAgent->SetEnabled(false);
    path.ClearCorners();
    BaseControllerNPC::DeInit();
}

void SmartHumanoidController::AddTarget(player::HitEntity* newTarget, bool toSecondary) {
    // A body part's hit box stands for the body it passes its hits to; the box itself never dies.
    if (auto* part = dynamic_cast<BodyPartDamageReciever*>(newTarget)) newTarget = part->RerouteEntity.Get();
    // Tested after the reroute, because a body part with no RerouteEntity ends up null here.
    if (!isInited || newTarget == nullptr) return;
    const player::HitEntity* own = currentStatus.Get();
    // Nothing of the NPC's own body (its limbs and boxes hang under the root, not under us).
    const engine::Transform& body = rootTransform ? *rootTransform : GetTransform();
    if (newTarget == own || newTarget->GetTransform().IsChildOf(body)) return;
    // Only friends are turned away at this point; whether a neutral or hostile entity is worth
    // fighting is decided by SightFilter at each choice.
    if (own != nullptr && combat::Weapon::IsFriendly(own->Faction, newTarget->Faction)) return;
    auto& list = toSecondary ? secondaryTargetInSightSensor : targetInSightSensor;
    if (!Holds(list, newTarget)) list.emplace_back(newTarget);
}

// Ends up in two lists: the personal one, which is searched first, and through AddTarget the
// primary sighted one.
void SmartHumanoidController::AddPersonalTarget(player::HitEntity* newTarget) {
    if (!isInited || newTarget == nullptr) return;
    if (RelationTo(*newTarget) == Relations::Friendly) return;
    if (!Holds(personalTargets, newTarget)) personalTargets.emplace_back(newTarget);
    AddTarget(newTarget, false);
}

// Never touches personalTargets, so an attacker who leaves the sensors is still pursued; only
// RemoveFromAll takes entries out of that list.
void SmartHumanoidController::RemoveTarget(player::HitEntity* oldTarget, bool fromSighnLine) {
    if (!isInited) return;
    if (fromSighnLine && dynamic_cast<player::Player*>(oldTarget) != nullptr) return;
    if (currentActionState != ActionState::RunOut) Drop(targetInSightSensor, oldTarget);
    Drop(secondaryTargetInSightSensor, oldTarget);
}

void SmartHumanoidController::InitBackToDummyLogic() {
    // The flag guards against a second activation, which would restart the countdown.
    if (!isInited || changeOnDummy) return;
    if (player::HitEntity* own = currentStatus.Get()) {
        engine::Ref<SmartHumanoidController> me(this);
        resetSearchJoin_ = own->OnHitEvent.Join([me](player::HitEntity*) {
            if (me) me->ResetSearchTimer();
        });
    }
    changeOnDummy = true;
    BackToTargetSearching = BackToTargetSearchingTime;
}

// Only raises flags. ProceedMove lowers them after use, so a report made in a physics step lasts
// until the next frame that moves the NPC.
void SmartHumanoidController::UpdateSensorInfo(SmartHumanoidCollisionTrigger::HumanoidSensorType sensorType) {
    using Sensor = SmartHumanoidCollisionTrigger::HumanoidSensorType;
    switch (sensorType) {
        case Sensor::Front:
            frontBlocked = true;
            break;
        case Sensor::Right:
            rightBlocked = true;
            break;
        case Sensor::Left:
            leftBlocked = true;
            break;
    }
}

// Falls back to Neutral without a factions manager. Personal targets then still pass their filter,
// while sighted ones pass only for a maniac.
Relations SmartHumanoidController::RelationTo(const player::HitEntity& target) const {
    const player::HitEntity* own = currentStatus.Get();
    const Faction ownFaction = own != nullptr ? own->Faction : Faction::NoneFaction;
    if (!FactionsManager::InstanceExists()) return Relations::Neutral;
    return FactionsManager::Instance().GetRelations(ownFaction, target.Faction);
}

// Looser than SightFilter: a neutral who hurt the NPC is accepted, since only friends are refused.
bool SmartHumanoidController::PersonalFilter(const player::HitEntity* target) const {
    return target != nullptr && currentStatus && RelationTo(*target) != Relations::Friendly;
}

// A neutral passer-by is ignored by a normal NPC and attacked by one with IsFCKingManiac set;
// friends are refused in both cases.
bool SmartHumanoidController::SightFilter(const player::HitEntity* target) const {
    if (target == nullptr) return false;
    const Relations relation = RelationTo(*target);
    return IsFCKingManiac ? relation != Relations::Friendly : relation == Relations::Hostile;
}

// Changes the three source lists but not the filtered copies, which is what allows NearestOf to
// call it in the middle of its loop.
void SmartHumanoidController::RemoveFromAll(const player::HitEntity* target) {
    Drop(personalTargets, target);
    Drop(targetInSightSensor, target);
    Drop(secondaryTargetInSightSensor, target);
}

// The result is squared and runs from the NPC's root to the near side of the target's box.
float SmartHumanoidController::RangeTo(const player::HitEntity& target) const {
    const engine::Vector3 root = rootTransform ? rootTransform->Position() : GetTransform().Position();
    return SqrDistance(root, ClosestOnCollider(target, root));
}

// The candidates must be a filtered copy, never a source list: the loop adds to and removes from
// the source lists, which would invalidate its iterators. The range is both input and output; a
// candidate must beat it strictly, so of two equally near ones the earlier wins.
player::HitEntity* SmartHumanoidController::NearestOf(TargetList& candidates, float& range, int playerAs) {
    player::HitEntity* best = nullptr;
    player::PlayerManager* players = player::PlayerManager::Instance();
    const player::Player* body = CurrentPlayerBody();
    for (const auto& ref : candidates) {
        player::HitEntity* candidate = ref.Get();
        if (candidate == nullptr) {
            RemoveFromAll(nullptr);
            continue;
        }
        if (!candidate->IsActiveAndEnabled()) {
            const bool isPlayerBody = dynamic_cast<player::Player*>(candidate) != nullptr;
            const auto* driver = dynamic_cast<DriverStatus*>(candidate);
            bool standsForPlayer = isPlayerBody || (driver != nullptr && driver->IsPlayer);
            // Only the personal pass also recognises a ragdoll, when its wake-up component names
            // the current player body as the original entity.
            if (playerAs == AsPersonal) {
                if (const auto* ragdoll = dynamic_cast<RagdollStatus*>(candidate)) {
                    standsForPlayer = standsForPlayer || (ragdoll->wakeUper && body != nullptr &&
                                                          ragdoll->wakeUper->OriginHitEntity() == body);
                }
            }
            // The player's present target form is put into the source lists, so it is considered
            // when they are next copied. A null form is harmless, as both add methods return on
            // it.
            if (standsForPlayer && players != nullptr) {
                player::HitEntity* asTarget = players->PlayerAsTarget();
                if (playerAs == AsPersonal) {
                    AddPersonalTarget(asTarget);
                } else {
                    AddTarget(asTarget, playerAs == AsSecondary);
                }
            }
            // While the player is getting in or out, the switched-off player body keeps its place
            // in the lists; other inactive entries are dropped.
            if (!(isPlayerBody && players != nullptr && players->IsGettingInOrOut())) RemoveFromAll(candidate);
        }
        if (candidate->IsDead()) {
            RemoveFromAll(candidate);
            continue;
        }
        const float candidateRange = RangeTo(*candidate);
        if (candidateRange < range) {
            range = candidateRange;
            best = candidate;
        }
    }
    return best;
}

// The lists are ranked, not merged: the sighted list is looked at only if no personal target won,
// and the secondary only after both. A personal target 10 units away therefore beats a hostile one
// at 3.
player::HitEntity* SmartHumanoidController::FindNearesEnemyTarget(float& range) {
    range = Infinity;
    if (personalTargets.empty() && targetInSightSensor.empty() && secondaryTargetInSightSensor.empty()) {
        if (DebugLog) engine::Log::Info("Вокруг ни души");
        return nullptr;
    }
    // The filtered copies are members, so they must be emptied before each choice or old
    // candidates would return.
    personalTargetsToAttack.clear();
    targetsToAttack.clear();
    secondaryTargetsToAttack.clear();
    for (const auto& t : personalTargets) {
        if (PersonalFilter(t.Get())) personalTargetsToAttack.push_back(t);
    }
    player::HitEntity* winner = NearestOf(personalTargetsToAttack, range, AsPersonal);
    if (winner == nullptr) {
        for (const auto& t : targetInSightSensor) {
            if (SightFilter(t.Get())) targetsToAttack.push_back(t);
        }
        winner = NearestOf(targetsToAttack, range, AsSight);
    }
    if (winner == nullptr) {
        for (const auto& t : secondaryTargetInSightSensor) {
            if (SightFilter(t.Get())) secondaryTargetsToAttack.push_back(t);
        }
        winner = NearestOf(secondaryTargetsToAttack, range, AsSecondary);
    }
    // The driver of an armoured vehicle is swapped for the vehicle's status, so the shots go at
    // the vehicle. The range is not measured again and remains the driver's. With no winner the
    // cast gives null and the swap is skipped.
    if (const auto* driver = dynamic_cast<DriverStatus*>(winner); driver != nullptr && driver->InArmoredVehicle) {
        if (auto* vehicle = driver->GetGameObject().GetComponentInParent<vehicles::DrivableVehicle>()) {
            if (player::HitEntity* status = vehicle->GetVehicleStatus()) winner = status;
        }
    }
    if (DebugLog) {
        if (winner != nullptr) {
            engine::Log::Info("Выбрал целью " + winner->GetGameObject().Name());
        } else {
            engine::Log::Info("Не нашел подходящей цели");
        }
    }
    return winner;
}

bool SmartHumanoidController::TargetInSightLine(const player::HitEntity& target) const {
    // Without an animation driver the mask is 1, which means layer 0 alone.
    int32_t mask = AnimationController ? AnimationController->GroundLayerMask : 1;
    // Large dynamic bodies are taken out of the mask for vehicles and drivers; otherwise the
    // vehicle the target belongs to could itself block the line.
    if (dynamic_cast<const vehicles::VehicleStatus*>(&target) != nullptr ||
        dynamic_cast<const DriverStatus*>(&target) != nullptr) {
        mask &= ~bigDynamicLM;
    }
    // The same exception for ragdoll parts, with the small dynamic layer.
    if (dynamic_cast<const RagdollDamageReciever*>(&target) != nullptr) mask &= ~smallDynamicLM;
    const engine::Vector3 offset = currentStatus ? currentStatus->NPCShootVectorOffset() : engine::Vector3{0, 0, 0};
    const engine::Vector3 from = GetTransform().Position() + offset;
    const engine::Vector3 to = target.GetTransform().Position() + target.NPCShootVectorOffset();
    return !engine::Physics::Linecast(from, to, mask);
}

void SmartHumanoidController::FixedUpdate() {
    slowUpdateProc.ProceedOnFixedUpdate();
}

// Both decisions start at false on every run and must be earned again; Update goes on using the
// last result until the next run.
void SmartHumanoidController::SlowUpdate() {
    if (!isInited) return;
    float range = Infinity;
    enemyTarget.Reset(FindNearesEnemyTarget(range));
    rangeToNearestTarget = range;
    attackEnemy = false;
    moveToDestination = false;
    if (player::HitEntity* target = enemyTarget.Get()) {
        if (DebugLog) engine::Log::Info(target->GetGameObject().Name());
        // Having any target refills the countdown, so the search for a way back starts only after
        // a spell without one.
        BackToTargetSearching = BackToTargetSearchingTime;
        switch (NPCActionType) {
            case ActionType::Coward:
                RunAwayFromTarget(target);
                break;
            case ActionType::Neutral:
                // A neutral NPC fights while its health is above 30 percent: with a maximum of 100
                // it fights at 31 and flees at 30. Without a status it flees.
                if (currentStatus && currentStatus->Health.Current > 0.3f * currentStatus->Health.Max) {
                    UpdateEnemyState(rangeToNearestTarget);
                } else {
                    RunAwayFromTarget(target);
                }
                break;
            case ActionType::Agressive:
                UpdateEnemyState(rangeToNearestTarget);
                break;
        }
        return;
    }
    if (changeOnDummy && BackToTargetSearching <= 0) {
        SearchForTarget();
        // The search may have handed the body to another controller, so the state below is touched
        // only if this one is still initialised.
        if (!isInited) return;
    } else if (BackToTargetSearching > 0) {
        BackToTargetSearching -= engine::Time::DeltaTime();
    }
    // Losing an enemy in a fight leads to a run to where it was last seen; losing it in flight
    // simply ends the flight.
    if (currentActionState == ActionState::Enemy) {
        UpdateEnemyLostState();
    } else {
        currentActionState = ActionState::None;
    }
}

// Also false with no handler or no weapon in hand. A true result proves that WeaponController is
// set, and callers rely on that when they dereference it without a test.
bool SmartHumanoidController::CurrentWeaponIs(combat::WeaponArchetype archetype) const {
    if (!WeaponController) return false;
    const auto current = WeaponController->CurrentArchetype();
    return current.has_value() && *current == archetype;
}

// Writes into the shared path member. SetNavMeshPath uses the agent without checking it, so it may
// be called only after this has returned true.
bool SmartHumanoidController::ComputePath(engine::Vector3 target) {
    if (!NavigationAgent || !NavigationAgent->IsActiveAndEnabled() || !NavigationAgent->IsOnNavMesh()) return false;
    return NavigationAgent->CalculatePath(target, path);
}

void SmartHumanoidController::SetNavMeshPath() {
    // A path is followed at the run speed: the NPC's own speed too, which standing to shoot
    // had brought down to a crawl.
    moveSpeed = RunSpeed;
    NavigationAgent->speed = RunSpeed;
    // ProceedMove stops the agent whenever the NPC stands, so a new path has to release it again.
    NavigationAgent->isStopped = false;
    NavigationAgent->SetPath(path);
}

// Needs a non-null enemyTarget, which SlowUpdate has checked. The range passed in is squared.
void SmartHumanoidController::UpdateEnemyState(float minRangeToTarget) {
    player::HitEntity& target = *enemyTarget;
    const engine::Vector3 targetPosition = target.GetTransform().Position();
    // The ground is looked for on the layers the player's own movement treats as obstacles, or on
    // the default ones if there is no player controller.
    const int32_t groundMask = [] {
        const player::PlayerManager* players = player::PlayerManager::Instance();
        const player::AnimationController* anim =
            players != nullptr ? players->DefaultAnimationController.Get() : nullptr;
        return anim != nullptr ? anim->ObstaclesLayerMask : engine::Physics::DefaultRaycastLayers;
    }();
    engine::RaycastHit hit;
    // Nothing below the target (over a hole): the target's own position stands for the ground.
    enemyTargetPosition = engine::Physics::Raycast(targetPosition + engine::Vector3{0, 0.01f, 0},
                                                   engine::Vector3{0, -1, 0}, hit, Infinity, groundMask)
                              ? hit.point
                              : targetPosition;
    const float h2 = SqrDistance(targetPosition, enemyTargetPosition);
    // The height is squared as well, so a target counts as airborne from 1 unit above the ground.
    // If the ray found no ground the height is 0 and the target counts as standing.
    const bool airborne = h2 >= 1;
    if (CurrentWeaponIs(combat::WeaponArchetype::Ranged)) {
        // Shooting at a flying target doubles the reach, for example from 15 to 30. The value is
        // set anew on each run, so it falls back once the target lands.
        attackDistance = airborne ? RangeAttackDistance * AirAttackDistanceCounter : RangeAttackDistance;
    }
    // The path leads to the ground point under the target. A flying target is followed only if its
    // height is within reach, since standing beneath it would otherwise be useless.
    if (ComputePath(enemyTargetPosition) && (!airborne || h2 <= attackDistance * attackDistance)) {
        SetNavMeshPath();
        moveToDestination = true;
    } else {
        moveToDestination = false;
    }
    const engine::Vector3 root = rootTransform ? rootTransform->Position() : GetTransform().Position();
    // Takes a plain distance, unlike the squared range above. It runs before the reach test
    // because a weapon change also changes attackDistance.
    SwitchOnComfortWeapon(glm::length(root - ClosestOnCollider(target, root)));
    if (minRangeToTarget < attackDistance * attackDistance && TargetInSightLine(target)) {
        // True when the next corner lies within 1 unit of the destination, so the NPC is on the
        // last leg of its path and no longer rounding corners.
        const bool nearEnd = NavigationAgent != nullptr &&
                             SqrDistance(NavigationAgent->SteeringTarget(), NavigationAgent->Destination()) < 1;
        attackEnemy = nearEnd || airborne;
        // Stopping begins 2 units inside the reach. With 15 the NPC shoots from below 15 but keeps
        // closing in until 13, so a target that steps back a little does not leave its reach at
        // once.
        const float follow = attackDistance - 2;
        if (minRangeToTarget < follow * follow && attackEnemy) moveToDestination = false;
        if (currentControlledNpc) currentControlledNpc->TryTalk(PhraseType::Attack);
    } else if (currentControlledNpc) {
        currentControlledNpc->TryTalk(PhraseType::Alarm);
    }
    currentActionState = ActionState::Enemy;
}

void SmartHumanoidController::RunAwayFromTarget(player::HitEntity* target) {
    const float now = engine::Time::ScaledTime();
    if (currentActionState != ActionState::RunOut) {
        // Set only on entering the flight, so the sprint is timed from the first fright and not
        // from each slow step.
        startRunTime = now;
        if (currentControlledNpc) currentControlledNpc->TryTalk(PhraseType::RunOut);
    }
    const engine::Vector3 root = rootTransform ? rootTransform->Position() : GetTransform().Position();
    const bool inActive =
        core::SectorManager::InstanceExists() && core::SectorManager::Instance().IsInActiveSector(root);
    if (inActive) {
        previousAim = false;
        moveToDestination = true;
        // With the default values the speed is 2.5 for the first 2 seconds and 1 after that.
        moveSpeed = now <= startRunTime + SprintDurationTime ? RunSpeed * RunOutSpeedCounter : RunSpeed;
        currentActionState = ActionState::RunOut;
        return;
    }
    // Reached outside the active sector or without a sector manager. The flight stops here, as
    // moveToDestination stays false from the start of SlowUpdate.
    RemoveTarget(target, false);
    IsFCKingManiac = false;
    moveSpeed = WalkSpeed;
}

void SmartHumanoidController::UpdateEnemyLostState() {
    const engine::Vector3 root = rootTransform ? rootTransform->Position() : GetTransform().Position();
    // enemyTargetPosition still holds the last ground point seen; the NPC runs there and gives up
    // once it is within 1 unit.
    if (SqrDistance(root, enemyTargetPosition) > 1) {
        moveToDestination = true;
        moveSpeed = RunSpeed;
    } else {
        currentActionState = ActionState::None;
    }
}

void SmartHumanoidController::SearchForTarget() {
    if (!changeOnDummy || BackToTargetSearching > 0) return;
    const float now = engine::Time::ScaledTime();
    // Zero means that no search is running. A search begun at 10 seconds ends at 13.
    if (SearchingStartTime == 0) SearchingStartTime = now;
    if (now - SearchingStartTime >= BackToDummyTime) {
        SearchingStartTime = 0;
        // The pointer is copied to a local first, because changing the controller may clear
        // currentControlledNpc during the call.
        if (BaseNPC* npc = currentControlledNpc.Get()) npc->ChangeController(npc->QuietControllerType);
    }
    if (!isInited) return;
    engine::Random& random = engine::World::Current().random;
    // Until the time is up, each run sends the NPC to a random point at most 1 unit away along
    // each ground axis, so it looks around on the spot.
    const float dx = random.Range(-1.0f, 1.0f);
    const float dz = random.Range(-1.0f, 1.0f);
    if (ComputePath(GetTransform().Position() + engine::Vector3{dx, 0, dz})) {
        SetNavMeshPath();
        moveToDestination = true;
    }
}

void SmartHumanoidController::DropGunOnDeath() {
    items_shop::PickUpManager* pickups = items_shop::PickUpManager::Instance();
    if (pickups == nullptr) return;
    const engine::Transform& root = rootTransform ? *rootTransform : GetTransform();
    // Subtracting the right vector puts the drop at the body's left side.
    const engine::Vector3 point = root.Position() - root.Right();
    const core::GameManager* game = core::GameManager::Instance();
    const bool transformerMode = game != nullptr && game->IsTransformersGame;
    const auto* humanoid = dynamic_cast<const HumanoidStatusNPC*>(currentStatus.Get());
    if (humanoid != nullptr && humanoid->IsTransformer && transformerMode) pickups->GenerateEnergyOnPoint(point);
    // In transformer mode no ammunition is dropped, even by an NPC that is not a transformer
    // itself.
    if (!transformerMode && CurrentWeaponIs(combat::WeaponArchetype::Ranged)) {
        if (const auto* ranged = dynamic_cast<const combat::RangedWeapon*>(WeaponController->CurrentWeapon())) {
            pickups->GenerateBulletsOnPoint(point, ranged->AmmoType);
        }
    }
}

// Callers change attackDistance only on true, so the reach keeps matching the weapon in hand if
// the switch is refused.
bool SmartHumanoidController::ChangeWeaponType(combat::WeaponArchetype archetype) {
    return WeaponController && WeaponController->ActivateWeaponByType(archetype);
}

// Picks by plain distance with strict bounds. By default 5 calls for the gun and 1.5 for melee,
// while exactly 2, or anything from 15 up, leaves the current weapon alone.
void SmartHumanoidController::SwitchOnComfortWeapon(float range) {
    if (MeleeWeaponDistance < range && range < RangeAttackDistance &&
        !CurrentWeaponIs(combat::WeaponArchetype::Ranged)) {
        if (ChangeWeaponType(combat::WeaponArchetype::Ranged)) attackDistance = RangeAttackDistance;
    } else if (range < MeleeWeaponDistance && !CurrentWeaponIs(combat::WeaponArchetype::Melee)) {
        if (ChangeWeaponType(combat::WeaponArchetype::Melee)) {
            // Otherwise UpdateAttack would take the switch for a lowered gun and hold the aim for
            // 2 more seconds with a melee weapon.
            previousAim = false;
            attackDistance = MeleeAttackDistance;
        }
    }
}

void SmartHumanoidController::Update() {
    if (!isInited || !AnimationController || AnimationController->CantMove()) return;
    // Keeps this object fixed to its parent; TargetInSightLine starts its line from here, so any
    // drift would shift the line of sight.
    GetTransform().SetLocalPosition({0, 0, 0});
    GetTransform().SetLocalRotation(engine::Quaternion{1, 0, 0, 0});
    // Must come first: UpdateAttack edits this state and ProceedMove then hands its address to the
    // animation driver.
    if (WeaponController) currentAttackState = WeaponController->UpdateAttackState(attackEnemy);
    UpdateAttack(currentAttackState);
    ProceedMove();
}

void SmartHumanoidController::UpdateAttack(player::AttackState& attackState) {
    const float now = engine::Time::ScaledTime();
    // Catches the moment the aim drops and holds it up for AimDelay: dropped at 10 seconds, it
    // stays raised until 12, so short breaks in firing do not make the gun bob.
    if (!attackState.Aim && previousAim) {
        lastAimTime = now;
        smoothAim = true;
    }
    // Stores the handler's own value before the hold below overwrites it; storing the held one
    // would start a new hold each time one ended.
    previousAim = attackState.Aim;
    if (smoothAim) {
        if (now < lastAimTime + AimDelay) {
            attackState.Aim = true;
        } else {
            smoothAim = false;
        }
    }
    if (attackState.RangedAttackState == combat::RangedAttackState::ShootInFriendly) {
        // A new side-step picks its side once; a held one keeps it.
        if (strafeTimer <= 0) strafeSide = engine::World::Current().random.Value() < 0.5f ? -1.0f : 1.0f;
        // Refilled each frame a friend is in the line of fire, so the step lasts until 1 second
        // after the line clears.
        strafeTimer = StrafeTime;
    }
    // An empty gun is exchanged for melee whatever the distance, and the reach shrinks with it.
    if (CurrentWeaponIs(combat::WeaponArchetype::Ranged) && !WeaponController->CheckCurrentWeaponAmmoExist()) {
        if (ChangeWeaponType(combat::WeaponArchetype::Melee)) {
            previousAim = false;
            attackDistance = MeleeAttackDistance;
        }
    }
    if (attackState.CanAttack && WeaponController) {
        if (DebugLog && enemyTarget) engine::Log::Info("Атакую: " + enemyTarget->GetGameObject().Name());
        WeaponController->Attack(enemyTarget.Get());
    }
}

// Builds three vectors: d is the direction in the world, s the input with x sideways and y
// forward, and l the point to look at. Later branches override earlier ones, with the side-step
// last.
void SmartHumanoidController::ProceedMove() {
    const engine::Transform& root = rootTransform ? *rootTransform : GetTransform();
    const engine::Vector3 p = root.Position();
    const engine::Vector3 f = root.Forward();
    const engine::Vector3 u = engine::Vector3{0, 1, 0} * TargetHeightOffset;
    engine::Vector3 d{0, 0, 0};
    engine::Vector3 s{0, 0, 0};
    engine::Vector3 l{0, 0, 0};
    engine::NavMeshAgent* agent = NavigationAgent.Get();
    if (moveToDestination) {
        if (agent != nullptr && agent->HasPath()) {
            d = SmoothVelocityVector(Normalized(agent->SteeringTarget() - p));
            // Obstacles are avoided only when not attacking, so that a detour does not turn the
            // NPC away from its target.
            if (!attackEnemy) d = CalculateMoveVectorWithObstaclesAvoid(d, true, EvadeTime);
            s.y = moveSpeed;
            l = p + d + u;
        } else {
            l = p + f + u;
        }
        // Replaces the path direction with the one straight away from the enemy, and holds a
        // detour for 5 seconds instead of 1.
        if (currentActionState == ActionState::RunOut && enemyTarget) {
            d = CalculateMoveVectorWithObstaclesAvoid(
                SmoothVelocityVector(Normalized(p - enemyTarget->GetTransform().Position())), true, RunOutEvadeTime);
            s.y = moveSpeed;
            l = p + d + u;
        }
    } else {
        if (agent != nullptr && agent->IsActiveAndEnabled() && agent->IsOnNavMesh()) agent->isStopped = true;
        l = enemyTargetPosition + u;
        if (enemyTarget) {
            d = Normalized(enemyTargetPosition - p);
            // Leaves d pointing at the enemy while CamMove shrinks to almost nothing. The value
            // persists, so whatever starts the NPC moving again has to set moveSpeed.
            moveSpeed = 0.01f;
        }
    }
    if (strafeTimer > 0) {
        // Sideways, on the side drawn when the step began.
        s = engine::Vector3{strafeSide, 0, 0};
        d = Normalized(enemyTargetPosition - p);
        strafeTimer -= engine::Time::DeltaTime();
    }
    // Closes a share of the gap each frame: at 0.02 seconds the share is 0.04, so a speed of 0
    // heading for 1 becomes 0.04. The clamp keeps frames longer than half a second from
    // overshooting.
    smoothedSpeed += (s.y - smoothedSpeed) * std::clamp(engine::Time::DeltaTime() * LerpMult, 0.0f, 1.0f);
    input.CamMove = d * moveSpeed;
    input.InputMove = engine::Vector3{s.x, smoothedSpeed, s.z};
    input.LookPos = l;
    input.SmoothAimRotation = true;
    input.AimTurn = true;
    // Points at a member and not a local, so the address stays valid after this call returns.
    input.AttackState = &currentAttackState;
    AnimationController->Move(input);
    // Cleared only after the avoidance above has read them; a side that is still blocked is
    // reported again by its sensor.
    frontBlocked = false;
    rightBlocked = false;
    leftBlocked = false;
}

// Works on the ground plane alone and drops the height. Filtering changes the length, so the
// result is brought back to 1, or to zero when the samples cancel out.
engine::Vector3 SmartHumanoidController::SmoothVelocityVector(engine::Vector3 v) {
    velocityFilter.AddSample(engine::Vector2{v.x, v.z});
    const engine::Vector2 value = velocityFilter.GetValue();
    return Normalized(engine::Vector3{value.x, 0, value.y});
}

engine::Vector3 SmartHumanoidController::CalculateMoveVectorWithObstaclesAvoid(engine::Vector3 v, bool resetEvade,
                                                                               float evadeTime) {
    // While a detour runs, its stored direction replaces the wanted one, so the NPC does not turn
    // straight back into the obstacle once the front is free.
    if (evadeTimer > 0) {
        if (IsZero(stashedMoveVector)) {
            stashedMoveVector = v;
        } else {
            v = stashedMoveVector;
        }
        if (resetEvade) {
            evadeTimer -= engine::Time::DeltaTime();
            // Emptied with the timer, so that the next detour cannot begin from this old
            // direction.
            if (evadeTimer <= 0) stashedMoveVector = {0, 0, 0};
        }
    }
    // Only a blocked front starts a detour; the side flags just choose its side. It goes left if
    // the right alone is blocked, and right in the other cases, including both sides blocked.
    if (frontBlocked) {
        const engine::Transform& root = rootTransform ? *rootTransform : GetTransform();
        const engine::Vector3 right = Normalized(root.Right());
        if (leftBlocked) {
            v += right;
        } else if (rightBlocked) {
            v -= right;
        } else {
            v += right;
        }
        // Forward (0, 0, 1) plus right (1, 0, 0) becomes about (0.71, 0, 0.71), a turn of 45
        // degrees. If the front stays blocked, the next call adds to this stored direction and
        // turns further.
        v = Normalized(v);
        stashedMoveVector = v;
        evadeTimer = evadeTime;
    }
    return v;
}

}  // namespace game::city
