/*
 * Runs the single steps of a quest. A task's TaskStart sets up what the step needs, such as a
 * pooled point, search marks, an event subscription or shop highlights; an event handler then
 * checks whether the goal is met and calls MoveQwestTo, and Finished takes the setup down again.
 * The link chosen decides the path: NextTask on success, PrevTask when the needed vehicle is lost,
 * ReturnTask while a counter loops. TaskStart may itself move the quest on at once, so derived
 * starts prepare their own data before they call the base. Points and tasks refer to each other
 * while a point is out of the pool, and both sides must be unlinked when it goes back.
 */
#include "missions/quests/tasks.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <glm/geometric.hpp>

#include "city/factions/factions_manager.h"
#include "city/npc/humanoid_status_npc.h"
#include "city/traffic/traffic_manager.h"
#include "combat/weapons/weapon.h"
#include "combat/weapons/weapon_controller.h"
#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/math/random.h"
#include "engine/routines/routine.h"
#include "interface/highlights/ui_highlights_manager.h"
#include "items_shop/ab_test/ab_test_configure.h"
#include "items_shop/combo/combo_manager.h"
#include "items_shop/items/game_item.h"
#include "items_shop/items/items_manager.h"
#include "items_shop/pickups/quest_pick_up.h"
#include "items_shop/shop/shop_manager.h"
#include "missions/quests/game_event_manager.h"
#include "missions/quests/qwest.h"
#include "missions/quests/qwest_defense_point.h"
#include "missions/quests/qwest_point.h"
#include "missions/quests/qwest_run.h"
#include "missions/quests/qwest_vehicle_point.h"
#include "missions/quests/search_process.h"
#include "missions/quests/start_spontaious_quest.h"
#include "player/body/hit_entity.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "player/interactions/player_interactions_manager.h"
#include "player/world/entity_manager.h"
#include "vehicles/body/drivable_vehicle.h"
#include "vehicles/body/vehicle_specific.h"
#include "vehicles/body/vehicle_status.h"

namespace game::missions {

namespace {

GameEventManager* Manager() {
    return GameEventManager::Instance();
}

player::PlayerInteractionsManager* Interactions() {
    return player::PlayerInteractionsManager::Instance();
}

bool PlayerDrives() {
    player::PlayerInteractionsManager* interactions = Interactions();
    return interactions != nullptr && interactions->IsDrivingAVehicle();
}

// A vehicle without specific data counts as model None.
vehicles::VehicleList ModelOf(vehicles::DrivableVehicle& vehicle) {
    const vehicles::VehicleSpecific* specific = vehicle.VehicleSpecificData();
    return specific != nullptr ? specific->Name : vehicles::VehicleList::None;
}

// None on the task's side means that any model will do. A task that names a model therefore
// rejects vehicles without specific data, while a task with None accepts them.
bool ModelMatches(vehicles::VehicleList wanted, vehicles::DrivableVehicle& vehicle) {
    return wanted == vehicles::VehicleList::None || wanted == ModelOf(vehicle);
}

bool TypeMatches(vehicles::VehicleType wanted, vehicles::DrivableVehicle& vehicle) {
    return wanted == vehicles::VehicleType::Any || wanted == vehicle.GetVehicleType();
}

items_shop::GameItem* CatalogueItem(int32_t id) {
    items_shop::ItemsManager* items = items_shop::ItemsManager::Instance();
    return items != nullptr ? items->GetItem(id) : nullptr;
}

// The object of a task's search marks, named after the task's own class (a derived kind that
// starts its base's search still gives its own name).
engine::GameObject& NewSearchObject(const BaseTask& task) {
    const std::string_view type = task.StoredTypeName();
    // Keeps what follows the last dot: in "a.b.CollectItemsTask" the dot is at 3, so substr(4)
    // gives "CollectItemsTask". Without a dot rfind returns npos, and npos + 1 wraps to 0, which
    // keeps the whole name.
    return engine::GameObject::Create("SearchProcessing_" + std::string(type.substr(type.rfind('.') + 1)));
}

// Adds one component per call, so a holder can carry several searches for different kinds of
// target. The process gets its count and mark type before Init runs, and the component then owns
// it. A null condition is the default, for searches that do not filter.
template <class T>
void AddSearch(engine::GameObject& holder, int count, const std::string& markType,
               typename SearchProcess<T>::ConditionDelegate condition = nullptr) {
    auto process = std::make_unique<SearchProcess<T>>(std::move(condition));
    process->countMarks = count;
    process->markType = markType;
    auto& processing = holder.AddComponent<SearchProcessing>();
    processing.process = std::move(process);
    processing.Init();
}

// Does nothing to the world when no search was made or its object is already gone. The reference
// is emptied either way, so Finished may run without a completed start.
void DestroySearch(engine::Ref<engine::GameObject>& searchGo) {
    if (engine::GameObject* go = searchGo.Get()) engine::Destroy(go);
    searchGo.Reset(nullptr);
}

// Takes a task point from the pool, linked both ways until it goes back, under the manager at
// the position, and makes it the task's target.
template <class Point, class Task>
Point* TakeTaskPoint(Task& task, const engine::Prefab& prefab, engine::Vector3 position) {
    GameEventManager* manager = Manager();
    core::PoolManager* pools = core::PoolManager::Instance();
    if (manager == nullptr || pools == nullptr || !prefab.IsSet()) {
        engine::Log::Warning(std::string("quest task ") + task.StoredTypeName() + ": no pool or point template");
        return nullptr;
    }
    // Null here, as in the check above, leaves the task running without a point and without a
    // Target; callers must test the result before they touch it.
    Point* point = pools->template GetFromPool<Point>(prefab);
    if (point == nullptr) {
        engine::Log::Warning(std::string("quest task ") + task.StoredTypeName() +
                             ": the point template lacks its component");
        return nullptr;
    }
    Task* owner = &task;
    engine::Ref<Point> held(point);
    // The callback undoes the links whether the task returns the point or the point returns
    // itself. It holds the task by plain pointer, so the task must live as long as the point is
    // out, while the point is held by a Ref that is tested before use.
    pools->AddBeforeReturnEvent(point, core::PoolEvent([owner, held](engine::GameObject&) {
                                    Point* p = held.Get();
                                    if (p != nullptr) p->Task = nullptr;
                                    // A point that returns itself after its task took a new one
                                    // (a counter looping back) must not unlink the new one.
                                    if (owner->point != nullptr && owner->point != p) return;
                                    // Reached when the task still holds this very point or has
                                    // already let go of it, as ReturnTaskPoint does before it
                                    // calls the pool.
                                    owner->Target.Reset(nullptr);
                                    owner->point = nullptr;
                                }));
    point->Task = &task;
    point->GetTransform().SetParent(&manager->GetTransform());
    point->GetTransform().SetPosition(position);
    task.point = point;
    task.Target.Reset(&point->GetTransform());
    return point;
}

// Returns a point the task still holds.
template <class Task>
void ReturnTaskPoint(Task& task) {
    if (task.point == nullptr) return;
    // The field is emptied before the pool is called, so code that runs during the return finds
    // the task without a point, and a second call stops at the check above.
    auto* point = task.point;
    task.point = nullptr;
    if (core::PoolManager* pools = core::PoolManager::Instance()) pools->ReturnToPool(point);
}

// A copy of the template when it makes quest items of the kind. A vacant copy tells its kind; with
// every copy out (earlier drops still lying) one is taken to look, and put back when of another kind.
items_shop::QuestPickUp* TakePickUpOfKind(core::PoolManager& pools, const engine::Prefab& prefab,
                                          QwestPickupType kind) {
    if (!prefab.IsSet()) return nullptr;
    // A vacant copy settles the kind without taking anything out of the pool, which spares a take
    // and a return for each template of another kind.
    if (const engine::GameObject* sample = pools.VacantSample(prefab)) {
        const auto* sampled = sample->GetComponent<items_shop::QuestPickUp>();
        if (sampled == nullptr || sampled->type != kind) return nullptr;
    }
    engine::GameObject& taken = pools.GetFromPool(prefab);
    auto* item = taken.GetComponent<items_shop::QuestPickUp>();
    // The copy actually taken is checked as well, and one that does not fit goes straight back so
    // that no stray item stays out.
    if (item != nullptr && item->type == kind) return item;
    pools.ReturnToPool(&taken);
    return nullptr;
}

// The Ref is taken by value because the routine outlives the call that starts it. The wait lasts
// while the player's body is parented to the vehicle; it also ends when the vehicle or the body
// disappears, and without a vehicle nothing is removed.
engine::Routine RemoveVehicleAfterGetOut(engine::Ref<vehicles::DrivableVehicle> vehicle) {
    auto stillInside = [vehicle] {
        player::PlayerManager* players = player::PlayerManager::Instance();
        player::Player* body = players != nullptr ? players->Player.Get() : nullptr;
        return body != nullptr && vehicle && body->GetTransform().Parent() == &vehicle->GetTransform();
    };
    co_await engine::WaitWhile{stillInside};
    // Looked up anew, since the player's body may have been replaced or removed during the wait.
    player::PlayerManager* players = player::PlayerManager::Instance();
    player::Player* body = players != nullptr ? players->Player.Get() : nullptr;
    // A transformer body keeps the vehicle in the world; with no body at all the vehicle is still
    // removed.
    if (vehicle && (body == nullptr || !body->IsTransformer)) {
        core::PoolManager* pools = core::PoolManager::Instance();
        // A vehicle the pool does not take back is destroyed, so it leaves the world either way.
        if (pools == nullptr || !pools->ReturnToPool(&vehicle->GetGameObject()))
            engine::Destroy(&vehicle->GetGameObject());
    }
    co_await engine::NextFrame{};
}

}  // namespace

// ---- BaseTask ----

void BaseTask::TaskStart() {
    // Start dialogs of other tasks are held back while a massacre is active. With no manager the
    // dialog is started.
    GameEventManager* manager = Manager();
    if (manager == nullptr || !manager->MassacreTaskActive) StartSelectedDialog(DialogData);
}

void BaseTask::Finished() {
    StartSelectedDialog(EndDialogData);
    Target.Reset(nullptr);
}

// A null task is passed on as well, since the last task of a quest has no NextTask.
void BaseTask::MoveQwestTo(BaseTask* task) {
    if (CurrentQwest == nullptr) {
        engine::Log::Warning(std::string("quest task ") + StoredTypeName() + " moved on outside a quest");
        return;
    }
    MoveToTask(*CurrentQwest, task);
}

// ---- MassacreTask ----

void MassacreTask::TaskStart() {
    player::PlayerManager* players = player::PlayerManager::Instance();
    if (players == nullptr || !players->PlayerIsDefault()) return;
    // Must precede the flag below, because the base start skips the dialog once the flag is set,
    // and this task's own dialog would be lost.
    BaseTask::TaskStart();
    if (GameEventManager* manager = Manager()) manager->MassacreTaskActive = true;
    auto* weapon = dynamic_cast<items_shop::GameItemWeapon*>(CatalogueItem(WeaponItemID));
    combat::WeaponController* weapons = players->DefaultWeaponController.Get();
    if (weapon != nullptr && weapons != nullptr) {
        // Finds the first slot of the type this weapon belongs in. A negative result means there
        // is none, and the player then fights with what he has.
        const int slot =
            weapons->WeaponSet.FirstSlotOfType(combat::WeaponController::GetTargetSlot(weapon->WeaponTemplate()));
        if (slot >= 0) {
            // The returned ID is kept as the weapon that Finished equips again in this slot.
            defaultWeaponID = weapons->EquipWeapon(weapon, slot, true);
            weapons->ChooseSlot(slot);
            // The set is locked only after the quest weapon is in place and chosen; Finished
            // unlocks it before changing the slot back.
            weapons->LockWeponSet();
            questWeaponEquipped = true;
            questWeaponSlot = slot;
        }
    }
    // The handler captures this, so the subscription must not outlast the task; Finished replaces
    // it with an empty one.
    killSubscription = player::EntityManager::Instance().PlayerKillEvent.Join(
        [this](player::HitEntity* victim) { OnPlayerKill(victim); });
    engine::GameObject& search = NewSearchObject(*this);
    AddSearch<player::HitEntity>(search, MarksCount, MarksTypeNPC);
    searchGo.Reset(&search);
}

void MassacreTask::OnPlayerKill(player::HitEntity* victim) {
    // Wrecked vehicles do not count as victims.
    if (victim == nullptr || dynamic_cast<vehicles::VehicleStatus*>(victim) != nullptr) return;
    // With 50 victims required, the 49th kill returns here and the 50th goes on.
    if (++currVictimsCount < RequiredVictimsCount) return;
    MoveQwestTo(NextTask);
    if (city::FactionsManager::InstanceExists()) {
        city::FactionsManager& factions = city::FactionsManager::Instance();
        // The change is the current value negated: at -30 it is +30, which brings the relation to
        // 0.
        factions.ChangePlayerRelations(city::Faction::Police, -factions.GetPlayerRelationsValue(city::Faction::Police));
    }
    if (city::TrafficManager* traffic = city::TrafficManager::Instance()) traffic->CalmDownCops();
    if (player::PlayerInteractionsManager* interactions = Interactions()) {
        player::EntityManager::Instance().ReturnAllLivingRagdollsAroundPoint(interactions->GetPlayerPosition(), 100);
    }
}

void MassacreTask::Finished() {
    BaseTask::Finished();
    if (GameEventManager* manager = Manager()) manager->MassacreTaskActive = false;
    // Undoes the weapon change only if TaskStart made one; a start that returned early or found no
    // slot leaves the player's weapons untouched.
    if (questWeaponEquipped) {
        player::PlayerManager* players = player::PlayerManager::Instance();
        combat::WeaponController* weapons = players != nullptr ? players->DefaultWeaponController.Get() : nullptr;
        if (weapons != nullptr) {
            weapons->UnlockWeponSet();
            weapons->UnEquipWeapon(questWeaponSlot);
            // If the stored ID leads to no weapon, the cast gives null and the slot is left
            // without a replacement.
            if (auto* previous = dynamic_cast<items_shop::GameItemWeapon*>(CatalogueItem(defaultWeaponID))) {
                weapons->EquipWeapon(previous, questWeaponSlot, false);
            }
        }
        questWeaponEquipped = false;
        questWeaponSlot = -1;
    }
    // Reset here because TaskStart does not do it; otherwise a repeated massacre would begin with
    // the old kills.
    currVictimsCount = 0;
    killSubscription = engine::Subscription();
    DestroySearch(searchGo);
}

std::string MassacreTask::TaskStatus() {
    return TaskText + "\nKilled  " + std::to_string(currVictimsCount) + "/" + std::to_string(RequiredVictimsCount);
}

void MassacreTaskBuyItem::TaskStart() {
    // The drawn weapon has to be in WeaponItemID before the base start, which equips by that ID.
    // With no weapon drawn the ID keeps its value.
    if (StartSpontaiousQuest::InstanceExists()) {
        if (items_shop::GameItem* weapon = StartSpontaiousQuest::Instance().rewardItemWeapon.Get()) {
            WeaponItemID = weapon->ID;
        }
    }
    MassacreTask::TaskStart();
}

// ---- CollectItemsTask ----

void CollectItemsTask::TaskStart() {
    engine::GameObject& search = NewSearchObject(*this);
    // Copied into a local so that the condition holds the value and does not depend on the task.
    const QwestPickupType kind = PickupType;
    AddSearch<items_shop::QuestPickUp>(search, MarksCount, MarksTypePickUp,
                                       [kind](items_shop::QuestPickUp* item) { return item->type == kind; });
    const city::Faction faction = TargetFaction;
    // The second search marks the people who drop the items, beside the first for items already
    // lying about. Both sit on one object, so a single DestroySearch removes them together.
    AddSearch<city::HumanoidStatusNPC>(search, MarksCount, MarksTypeNPC,
                                       [faction](city::HumanoidStatusNPC* npc) { return npc->Faction == faction; });
    searchGo.Reset(&search);
    BaseTask::TaskStart();
    itemsCollected = 0;
}

void CollectItemsTask::NpcKilledEvent(engine::Vector3 position, city::Faction npcFaction, player::HitEntity*,
                                      player::HitEntity*) {
    if (npcFaction != TargetFaction) return;
    GameEventManager* manager = Manager();
    core::PoolManager* pools = core::PoolManager::Instance();
    if (manager == nullptr || pools == nullptr) return;
    // Drops at most one item per kill, from the first template that makes the wanted kind.
    for (const engine::Prefab& prefab : manager->questPickUps) {
        items_shop::QuestPickUp* item = TakePickUpOfKind(*pools, prefab, PickupType);
        if (item == nullptr) continue;
        engine::Ref<items_shop::QuestPickUp> held(item);
        // Clears the link when the item goes back, so a copy reused later does not still point to
        // this task.
        pools->AddBeforeReturnEvent(item, core::PoolEvent([held](engine::GameObject&) {
                                        if (items_shop::QuestPickUp* p = held.Get()) p->RelatedTask = nullptr;
                                    }));
        item->GetTransform().SetParent(&manager->GetTransform());
        item->RelatedTask = this;
        // The circle's x and y become world x and z, with the item one unit up: a kill at (10, 0,
        // 20) and an offset of (0.6, -0.3) put it at (10.6, 1, 19.7). This scatters items from
        // kills at one spot.
        const engine::Vector2 offset = engine::World::Current().random.InsideUnitCircle();
        item->GetTransform().SetPosition(position + engine::Vector3(offset.x, 1, offset.y));
        return;
    }
    engine::Log::Warning("CollectItemsTask: no quest item template of the wanted kind");
}

void CollectItemsTask::PickedQwestItemEvent(engine::Vector3, QwestPickupType pickupType, BaseTask* relatedTask) {
    // Items dropped for another task are ignored even when they are of the same kind.
    if (relatedTask != this || pickupType != PickupType) return;
    // With 3 to collect, the third pickup moves the quest on; a count of 0 still needs one pickup.
    if (++itemsCollected >= InitialCountToCollect) MoveQwestTo(NextTask);
}

void CollectItemsTask::Finished() {
    DestroySearch(searchGo);
    BaseTask::Finished();
}

std::string CollectItemsTask::TaskStatus() {
    return TaskText + "\nItem collected " + std::to_string(itemsCollected) + "/" +
           std::to_string(InitialCountToCollect);
}

// ---- ComboTask ----

void ComboTask::TaskStart() {
    BaseTask::TaskStart();
    maxComboAchieved = 0;
    items_shop::ComboManager* combos = items_shop::ComboManager::Instance();
    if (combos == nullptr) {
        engine::Log::Warning("ComboTask: no combo manager; the combo cannot be made");
        return;
    }
    auto handler = [this](const items_shop::ComboInfo& info) { OnCombo(info); };
    // Only one of the two events is joined, so a combo is not handled twice. The handler holds
    // this, and Finished drops the subscription.
    comboSubscription =
        WeaponDependent ? combos->WeaponComboEvent.Join(handler) : combos->OverallComboEvent.Join(handler);
}

void ComboTask::OnCombo(const items_shop::ComboInfo& info) {
    items_shop::ComboManager* combos = items_shop::ComboManager::Instance();
    // Any switches the weapon filter off. A combo made with another weapon sends the meter a zero
    // and an empty name, and leaves the best result so far as it is.
    if (WeaponDependent && RequiredWeapon != items_shop::WeaponNameList::Any &&
        info.WeaponNameInList != RequiredWeapon) {
        if (combos != nullptr) combos->UpdateComboMeter(0, "", true);
        return;
    }
    if (combos != nullptr)
        combos->UpdateComboMeter(info.ComboMultiplier, items_shop::WeaponNameText(info.WeaponNameInList), false);
    // Only a new best goes further: after a best of 4, combos of 3 and 4 stop here and 5 is
    // recorded.
    if (info.ComboMultiplier <= maxComboAchieved) return;
    maxComboAchieved = info.ComboMultiplier;
    // Exactly the count: a combo that jumps past it does not complete the task.
    if (maxComboAchieved == RequiredComboCount) MoveQwestTo(NextTask);
}

void ComboTask::Finished() {
    BaseTask::Finished();
    comboSubscription = engine::Subscription();
    if (items_shop::ComboManager* combos = items_shop::ComboManager::Instance()) combos->UpdateComboMeter(0, "", true);
}

std::string ComboTask::TaskStatus() {
    return TaskText + "\nMax combo achieved with " + items_shop::WeaponNameText(RequiredWeapon) + ": X" +
           std::to_string(maxComboAchieved) + "/" + std::to_string(RequiredComboCount);
}

// ---- CounterTask ----

void CounterTask::Init(Qwest* qwest) {
    BaseTask::Init(qwest);
    // The count spans the visits of one quest run, so it is cleared on Init and not in TaskStart,
    // which runs again on every loop.
    checkedCount = 0;
}

void CounterTask::TaskStart() {
    // With TaskChecksCount 3, the first and second visits go to ReturnTask and the third goes to
    // NextTask. A value of 1 or less passes on the first visit. The start dialog belongs to the
    // looping visits only.
    if (++checkedCount < TaskChecksCount) {
        BaseTask::TaskStart();
        MoveQwestTo(ReturnTask);
    } else {
        MoveQwestTo(NextTask);
    }
}

// ---- DefenseTask ----

void DefenseTask::TaskStart() {
    BaseTask::TaskStart();
    GameEventManager* manager = Manager();
    core::PoolManager* pools = core::PoolManager::Instance();
    if (manager == nullptr || pools == nullptr || !manager->qwestDefensePointPrefab.IsSet()) return;
    // Taken directly and not through TakeTaskPoint, so no Target is set and no return callback
    // clears the links; the methods below empty the field themselves.
    point = pools->GetFromPool<QwestDefensePoint>(manager->qwestDefensePointPrefab);
    if (point == nullptr) return;
    point->Initialize(RequiredWaves, HasBossWave);
    point->Task = this;
    point->GetTransform().SetParent(&manager->GetTransform());
}

void DefenseTask::DefenseCompleteEvent(BaseTask* task) {
    if (task != this) return;
    // The field is emptied before the return and the move, so that Finished, which also returns a
    // held point, does not give the same one back twice.
    QwestDefensePoint* held = point;
    point = nullptr;
    if (held != nullptr) {
        if (core::PoolManager* pools = core::PoolManager::Instance()) pools->ReturnToPool(held);
    }
    MoveQwestTo(NextTask);
}

void DefenseTask::Finished() {
    ReturnTaskPoint(*this);
    BaseTask::Finished();
}

// ---- DriveToPointTask ----

void DriveToPointTask::TaskStart() {
    // Tested before any setup, so a player on foot goes back a step without hearing the dialog or
    // getting a point.
    if (!PlayerDrives()) {
        MoveQwestTo(PrevTask);
        return;
    }
    BaseTask::TaskStart();
    GameEventManager* manager = Manager();
    if (manager == nullptr) return;
    if (auto* taken = TakeTaskPoint<QwestVehiclePoint>(*this, manager->QwestVehiclePointPrefab, PointPosition)) {
        taken->SetRadius(PointRadius);
    }
}

void DriveToPointTask::PointReachedByVehicleEvent(engine::Vector3, BaseTask* task, vehicles::DrivableVehicle* vehicle) {
    if (task != this || vehicle == nullptr) return;
    // Arriving in a vehicle of the wrong model or type changes nothing: the point stays and the
    // player can come back with another.
    if (!ModelMatches(SpecificVehicleName, *vehicle) || !TypeMatches(VehicleType, *vehicle)) return;
    // Also empties the field, so the return in Finished finds nothing left to do.
    ReturnTaskPoint(*this);
    MoveQwestTo(NextTask);
}

void DriveToPointTask::GetOutVehicleEvent(vehicles::DrivableVehicle*) {
    // Leaving any vehicle sends the quest back, normally to the step in which one is obtained.
    MoveQwestTo(PrevTask);
}

void DriveToPointTask::Finished() {
    ReturnTaskPoint(*this);
    BaseTask::Finished();
}

void DriveToPointBuyCarTask::TaskStart() {
    // Null when the quest is of another kind. Set before the base start because that may move the
    // quest on immediately.
    CurrentQwestBuy = dynamic_cast<QuestForBuyItem*>(CurrentQwest);
    DriveToPointTask::TaskStart();
}

// ---- LeaveACarAtPointTask ----

void LeaveACarAtPointTask::TaskStart() {
    BaseTask::TaskStart();
    if (!PlayerDrives()) {
        MoveQwestTo(PrevTask);
        return;
    }
    GameEventManager* manager = Manager();
    if (manager == nullptr) return;
    if (auto* taken = TakeTaskPoint<QwestVehiclePoint>(*this, manager->QwestVehiclePointPrefab, PointPosition)) {
        taken->SetRadius(PointRadius);
    }
}

void LeaveACarAtPointTask::PointReachedByVehicleEvent(engine::Vector3, BaseTask* task,
                                                      vehicles::DrivableVehicle* vehicle) {
    if (task != this || vehicle == nullptr) return;
    // Arrival only plays a dialog. The step is completed by getting out near the point, so the
    // point stays out until Finished.
    if (ModelMatches(SpecificVehicleName, *vehicle)) StartSelectedDialog(AtPointDialog);
}

void LeaveACarAtPointTask::GetOutVehicleEvent(vehicles::DrivableVehicle* vehicle) {
    if (vehicle == nullptr) {
        MoveQwestTo(PrevTask);
        return;
    }
    engine::Rigidbody* body = vehicle->MainRigidbody();
    // The rigidbody's position is preferred; the transform stands in for a vehicle without one.
    const engine::Vector3 at = body != nullptr ? body->Position() : vehicle->GetTransform().Position();
    // The comparison is strict: with a Range of 10 a car at 9.9 counts, while one at exactly 10
    // sends the quest back to PrevTask.
    if (glm::distance(at, PointPosition) < Range && ModelMatches(SpecificVehicleName, *vehicle) &&
        TypeMatches(VehicleType, *vehicle)) {
        engine::Ref<vehicles::DrivableVehicle> left(vehicle);
        if (player::PlayerInteractionsManager* interactions = Interactions()) {
            // The player may still be parented to the car when this event comes, so removal waits
            // until he is out. The routine runs on the interactions manager because this task is
            // about to end.
            interactions->StartRoutine(RemoveVehicleAfterGetOut(left));
        } else {
            core::PoolManager* pools = core::PoolManager::Instance();
            // With no manager to run the routine the car is removed at once.
            if (pools == nullptr || !pools->ReturnToPool(&vehicle->GetGameObject()))
                engine::Destroy(&vehicle->GetGameObject());
        }
        MoveQwestTo(NextTask);
    } else {
        MoveQwestTo(PrevTask);
    }
}

void LeaveACarAtPointTask::Finished() {
    ReturnTaskPoint(*this);
    BaseTask::Finished();
}

// ---- ReachPointTask and its buy-item kinds ----

void ReachPointTask::TaskStart() {
    BaseTask::TaskStart();
    GameEventManager* manager = Manager();
    if (manager == nullptr) return;
    if (auto* taken = TakeTaskPoint<QwestPoint>(*this, manager->QwestPointPrefab, PointPosition)) {
        // An AdditionalPointRadius of 0 gives scale 1, and 1.5 gives 2.5, on all axes. It is set
        // on each start because a pooled point may carry the scale of an earlier use.
        const float scale = AdditionalPointRadius + 1;
        taken->GetTransform().SetLocalScale(engine::Vector3(scale, scale, scale));
    }
}

void ReachPointTask::PointReachedEvent(engine::Vector3, BaseTask* task) {
    if (task != this) return;
    // The point goes back to the pool by itself.
    point = nullptr;
    MoveQwestTo(NextTask);
}

void ReachPointTask::Finished() {
    ReturnTaskPoint(*this);
    BaseTask::Finished();
}

void ReachPointTaskBuyTask::TaskStart() {
    CurrentQwestBuy = dynamic_cast<QuestForBuyItem*>(CurrentQwest);
    ReachPointTask::TaskStart();
}

void FinishDrivingBuyTask::TaskStart() {
    CurrentQwestBuy = dynamic_cast<QuestForBuyItem*>(CurrentQwest);
    ReachPointTask::TaskStart();
}

void FinishDrivingBuyTask::PointReachedEvent(engine::Vector3 position, BaseTask* task) {
    if (task != this) return;
    // Read before the base call, which moves the quest on. Only the last step gives up the car;
    // with a NextTask the quest may still need it.
    const bool last = NextTask == nullptr;
    ReachPointTask::PointReachedEvent(position, task);
    if (!last || !StartSpontaiousQuest::InstanceExists()) return;
    // The drive is over: the spontaneous quest's car goes back. A hero who drove it back to the
    // end sits in it; it goes once he is out, as a car left at a quest's point does, instead of
    // taking him along into the pool.
    StartSpontaiousQuest& spontaneous = StartSpontaiousQuest::Instance();
    engine::GameObject* car = spontaneous.questCar.Get();
    auto* vehicle = car != nullptr ? car->GetComponent<vehicles::DrivableVehicle>() : nullptr;
    player::PlayerInteractionsManager* interactions = Interactions();
    // Sitting in some vehicle is not enough; it must be the quest's own car, otherwise the car can
    // be hidden at once.
    if (vehicle != nullptr && interactions != nullptr && interactions->inVehicle &&
        interactions->LastDrivableVehicle.Get() == vehicle) {
        // Released first, so the spontaneous quest no longer holds the car while the routine waits
        // for the player to get out.
        spontaneous.questCar.Reset();
        interactions->StartRoutine(RemoveVehicleAfterGetOut(engine::Ref<vehicles::DrivableVehicle>(vehicle)));
        return;
    }
    spontaneous.HideTheCar();
}

// ---- StealAVehicleTask ----

void StealAVehicleTask::TaskStart() {
    // In transformer mode no marks are shown, but the step can still be completed by getting into
    // a fitting vehicle.
    if (!items_shop::ABTestConfigure::IsTransformerGameMode()) {
        engine::GameObject& search = NewSearchObject(*this);
        const vehicles::VehicleList model = SpecificVehicleName;
        const vehicles::VehicleType type = VehicleType;
        AddSearch<vehicles::DrivableVehicle>(search, countVisualMarks, markVisualType,
                                             [model, type](vehicles::DrivableVehicle* vehicle) {
                                                 return ModelMatches(model, *vehicle) && TypeMatches(type, *vehicle);
                                             });
        searchGo.Reset(&search);
    }
    BaseTask::TaskStart();
}

void StealAVehicleTask::GetIntoVehicleEvent(vehicles::DrivableVehicle* vehicle) {
    // With model None and type Any, the first vehicle the player enters completes the step.
    if (vehicle != nullptr && ModelMatches(SpecificVehicleName, *vehicle) && TypeMatches(VehicleType, *vehicle)) {
        MoveQwestTo(NextTask);
    }
}

void StealAVehicleTask::Finished() {
    DestroySearch(searchGo);
    BaseTask::Finished();
}

// ---- CheckAVehicleTast ----

void CheckAVehicleTast::TaskStart() {
    // The spontaneous quest summons the car; with none summoned no vehicle qualifies.
    questVehicleFromTaskname.clear();
    if (StartSpontaiousQuest::InstanceExists()) {
        StartSpontaiousQuest& spontaneous = StartSpontaiousQuest::Instance();
        // The car has to be summoned before its model is read below. Without a car, or without a
        // vehicle component on it, the name stays empty.
        spontaneous.SummonCar(carSpawnPoint);
        engine::GameObject* car = spontaneous.questCar.Get();
        if (auto* vehicle = car != nullptr ? car->GetComponent<vehicles::DrivableVehicle>() : nullptr)
            questVehicleFromTaskname = vehicles::VehicleListName(ModelOf(*vehicle));
    }
    // Marks appear only in transformer mode, the reverse of StealAVehicleTask.
    if (items_shop::ABTestConfigure::IsTransformerGameMode()) {
        engine::GameObject& search = NewSearchObject(*this);
        // This condition reads the name from the task each time it runs, so the search must not
        // outlive the task; Finished destroys it.
        AddSearch<vehicles::DrivableVehicle>(
            search, countVisualMarks, markVisualType, [this](vehicles::DrivableVehicle* vehicle) {
                return !questVehicleFromTaskname.empty() &&
                       std::string(vehicles::VehicleListName(ModelOf(*vehicle))) == questVehicleFromTaskname;
            });
        searchGo.Reset(&search);
    }
    BaseTask::TaskStart();
}

void CheckAVehicleTast::GetIntoVehicleEvent(vehicles::DrivableVehicle* vehicle) {
    if (vehicle == nullptr) return;
    // The match is by model name and not by object, so another vehicle of the summoned car's model
    // qualifies too.
    neededVehicleName = std::string(vehicles::VehicleListName(ModelOf(*vehicle)));
    if (!questVehicleFromTaskname.empty() && neededVehicleName == questVehicleFromTaskname) MoveQwestTo(NextTask);
}

void CheckAVehicleTast::Finished() {
    DestroySearch(searchGo);
    BaseTask::Finished();
}

// ---- BuyGameItemTask ----

void BuyGameItemTask::TaskStart() {
    BaseTask::TaskStart();
    targetItem = CatalogueItem(ItemID);
    items_shop::ShopManager* shop = items_shop::ShopManager::Instance();
    // An item limited to one and already owned cannot be bought again, so the step is skipped
    // before money is given or the shop is highlighted.
    if (targetItem != nullptr && targetItem->ShopVariables.MaxAmount == 1 && shop != nullptr &&
        shop->BoughtAlredy(targetItem)) {
        MoveQwestTo(NextTask);
        return;
    }
    // Paid once per quest while the city lives: a fail and a new start must not pay again.
    if (AddMoneyBeforeStartTask > 0 && !startMoneyGiven) {
        startMoneyGiven = true;
        UniversalReward money;
        money.MoneyReward = AddMoneyBeforeStartTask;
        money.RewardInGems = InGems;
        money.GiveMoneyReward();
    }
    if (interface::UIHighlightsManager* highlights = interface::UIHighlightsManager::Instance()) {
        // The target is set before the buttons are switched on, so the highlights start with the
        // right item.
        highlights->SetTargetItem(targetItem);
        highlights->ActivateShopButtonsHighlights(true);
    }
}

void BuyGameItemTask::BuyItemEvent(items_shop::GameItem* item) {
    // Compared by ID, so the event's item need not be the same object as targetItem.
    if (item == nullptr || item->ID != ItemID) return;
    HighlightsOff();
    MoveQwestTo(NextTask);
}

void BuyGameItemTask::HighlightsOff() {
    // The buttons are switched off while the target is still set, then the target is cleared, and
    // last the way out of the shop is highlighted.
    if (interface::UIHighlightsManager* highlights = interface::UIHighlightsManager::Instance()) {
        highlights->ActivateShopButtonsHighlights(false);
        highlights->SetTargetItem(nullptr);
        highlights->ActivateExitShopButtonsHighlights(true);
    }
}

void BuyGameItemTask::Finished() {
    // Covers a task that ends without a purchase; after a purchase it repeats the call made in
    // BuyItemEvent.
    HighlightsOff();
    BaseTask::Finished();
}

// ---- TeleportPlayerToPositionTask ----

void TeleportPlayerToPositionTask::TaskStart() {
    BaseTask::TaskStart();
    player::PlayerInteractionsManager* interactions = Interactions();
    // Only a teleport that reports success moves the quest on.
    if (interactions != nullptr && interactions->TeleportPlayerToPosition(targetPosition, targetRotarion)) {
        MoveQwestTo(NextTask);
    }
}

}  // namespace game::missions
