/*
 * Seats a driver in a car as a posed model with a hit box, and later turns that driver into a
 * street NPC or a ragdoll. InitDriver builds the seated state from pools, and DriverDie changes
 * its pose and marks it dead. Then there are two ways out: DropRagdoll does everything in one
 * call, while InitOutOfVehicle starts a routine that spreads the exit over several frames. Both
 * need driverOnVehicle to be set and get the NPC through TakeNpc, and both finish by stopping the
 * car, returning the traffic driver and giving this object back through ReturnSelf. Pooled objects
 * can go away between steps, so references are read again and tested after waits.
 */
#include "vehicles/drivers/dummy_driver.h"

#include <vector>

#include "city/combat_ai/smart_humanoid_animation_controller.h"
#include "city/combat_ai/smart_humanoid_controller.h"
#include "city/combat_ai/smart_humanoid_weapon_controller.h"
#include "city/factions/factions_manager.h"
#include "city/npc/base_npc.h"
#include "city/npc/driver_status.h"
#include "city/npc/humanoid_status_npc.h"
#include "city/traffic/traffic_driver.h"
#include "city/traffic/traffic_manager.h"
#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "player/movement/water_sensor.h"
#include "vehicles/body/drivable_vehicle.h"
#include "vehicles/body/vehicle_specific.h"
#include "vehicles/body/vehicle_status.h"
#include "vehicles/drivers/autopilot.h"
#include "vocabulary/city/faction.h"

namespace game::vehicles {

namespace {

// The reference held by the status wins; the component on the status's own object is the fallback.
// The result can still be null.
city::BaseNPC* BodyOf(city::HumanoidStatusNPC& status) {
    if (city::BaseNPC* body = status.BaseNPC.Get()) return body;
    return status.GetGameObject().GetComponent<city::BaseNPC>();
}

// Null when there is no body, or when the controller handed back is of another type, so callers
// test the result before use.
city::SmartHumanoidController* SwitchToSmart(city::BaseNPC* body) {
    if (body == nullptr) return nullptr;
    return dynamic_cast<city::SmartHumanoidController*>(body->ChangeController(city::NPCControllerType::Smart));
}

// A null entity counts as not the player, so callers need no test of their own.
bool IsPlayerFaction(const player::HitEntity* entity) {
    return entity != nullptr && entity->Faction == city::Faction::Player;
}

engine::Rigidbody* HipsBody(city::HumanoidStatusNPC& status) {
    engine::Transform* hips = status.GetRagdollHips();
    return hips != nullptr ? hips->GetGameObject().GetComponent<engine::Rigidbody>() : nullptr;
}

}  // namespace

// Poses model like ideal, matching children by name and not by index. The model's children lead:
// one without a namesake in ideal keeps its pose, along with everything below it. With "hips" and
// "gun" in the model but only "hips" in ideal, "gun" stays as it was. If ideal has two children of
// the same name, the first one is used.
void DummyDriver::CopyTransformRecurse(engine::Transform* ideal, engine::GameObject* model) {
    if (ideal == nullptr || model == nullptr) return;
    engine::Transform& target = model->GetTransform();
    target.SetLocalPosition(ideal->LocalPosition());
    target.SetLocalRotation(ideal->LocalRotation());
    target.SetLocalScale(ideal->LocalScale());
    for (int i = 0; i < target.ChildCount(); ++i) {
        engine::Transform* child = target.GetChild(i);
        const std::string& name = child->GetGameObject().Name();
        for (int j = 0; j < ideal->ChildCount(); ++j) {
            engine::Transform* match = ideal->GetChild(j);
            if (match->GetGameObject().Name() != name) continue;
            CopyTransformRecurse(match, &child->GetGameObject());
            break;
        }
    }
}

// Without a model template or a pool manager this returns before any state changes, so HaveDriver
// and driverOnVehicle must not be expected to change after such a call.
void DummyDriver::InitDriver(DrivableVehicle& vehicle) {
    if (!DriverModel.IsSet()) return;
    core::PoolManager* pools = core::PoolManager::Instance();
    if (pools == nullptr) return;
    driverOnVehicle = true;
    engine::Transform& car = vehicle.GetTransform();
    engine::GameObject& model = pools->GetFromPool(DriverModel, car.Position(), car.Rotation());
    model.GetTransform().SetParent(&GetTransform(), true);
    initedDriverModel.Reset(&model);
    localDrivableVehicle.Reset(&vehicle);
    VehicleSpecific* specific = vehicle.VehicleSpecificData();

    // A hit box is fetched only if none is held. It hangs under the hips so that it follows the
    // pose, or under the model's root when that path does not exist.
    if (!driverStatusGO && DriverVehStatusPrefab.IsSet()) {
        engine::GameObject& box = pools->GetFromPool(DriverVehStatusPrefab);
        engine::Transform* hips = model.GetTransform().Find("metarig/hips");
        box.GetTransform().SetParent(hips != nullptr ? hips : &model.GetTransform(), false);
        if (specific != nullptr) {
            box.GetTransform().SetLocalPosition(specific->DriverStatusPosition);
            box.GetTransform().SetLocalEulerAngles(specific->DriverStatusRotation);
        }
        driverStatusGO.Reset(&box);
        // The hook holds a Ref and not a bare pointer, because the box may go back after this
        // driver is gone. It clears both references, whoever returned the box.
        engine::Ref<DummyDriver> self(this);
        pools->AddBeforeReturnEvent(&box, core::PoolEvent([self](engine::GameObject&) {
            if (DummyDriver* dummy = self.Get()) {
                dummy->driverStatusGO.Reset();
                dummy->DriverStatus.Reset();
            }
        }));
    }
    // Runs for a new box and for one already held, so the status is set up again for the present
    // car in both cases.
    if (engine::GameObject* box = driverStatusGO.Get()) {
        DriverStatus.Reset(box->GetComponent<city::DriverStatus>());
        if (city::DriverStatus* status = DriverStatus.Get())
            status->Init(GetGameObject(), vehicle.DriverIsVulnerable());
    }
    vehicle.SetDummyDriver(this);
    engine::Ref<DummyDriver> self(this);
    // Whichever way this driver goes back to its pool, its hit box goes along. If DeInitDriver has
    // already returned the box, its own hook has emptied driverStatusGO and nothing is returned
    // here.
    pools->AddBeforeReturnEvent(this, core::PoolEvent([self](engine::GameObject&) {
                                    DummyDriver* dummy = self.Get();
                                    if (dummy == nullptr) return;
                                    if (engine::GameObject* box = dummy->driverStatusGO.Get()) {
                                        if (core::PoolManager* p = core::PoolManager::Instance()) p->ReturnToPool(box);
                                    }
                                }));
    // The object may be reused from the pool, so a death from its previous use must not carry
    // over.
    DriverDead = false;
    // Kept beyond this call because DropRagdoll gives the NPC's body the same seated pose. A car
    // without a skeleton gives null here, and the copy then leaves the model's pose alone.
    driverIdeal.Reset(specific != nullptr ? specific->Skeleton.Get() : nullptr);
    CopyTransformRecurse(driverIdeal.Get(), &model);
}

// Only changes the pose and state of the seated driver; taking the body out is left to the exit
// methods.
void DummyDriver::DriverDie() {
    if (DrivableVehicle* car = localDrivableVehicle.Get()) {
        if (VehicleSpecific* specific = car->VehicleSpecificData())
            CopyTransformRecurse(specific->SkeletonDead.Get(), initedDriverModel.Get());
    }
    // Set before the autopilot is told to drop anyone, since the exit steps read it: a dead driver
    // takes no pedestrian slot, uses the corpse timing and becomes a ragdoll that cannot wake up.
    DriverDead = true;
    DeInitTrafficDriver();
    // A police car's autopilot stops and puts the dead officer out.
    if (DrivableVehicle* car = localDrivableVehicle.Get()) {
        // The autopilot must also report this very car as its own; one that sits below the car but
        // drives another, or none, is left alone.
        Autopilot* autopilot = car->GetGameObject().GetComponentInChildren<Autopilot>();
        if (autopilot != nullptr && autopilot->Vehicle() == car) autopilot->DropPassangers();
    }
    if (DrivableVehicle* car = localDrivableVehicle.Get()) car->StopVehicle();
}

// Fetches the street NPC at the seat's place. Null means that nobody comes out, and both callers
// carry on with clearing the car in that case.
city::HumanoidStatusNPC* DummyDriver::TakeNpc() {
    core::PoolManager* pools = core::PoolManager::Instance();
    engine::GameObject* seated = initedDriverModel.Get();
    if (pools == nullptr || !DriverNPC.IsSet() || seated == nullptr) return nullptr;
    engine::Transform& seat = seated->GetTransform();
    // With every copy out (the walkers share the template) nobody comes out; the pool warns.
    engine::GameObject* npc = pools->TryGetFromPool(DriverNPC, seat.Position(), seat.Rotation());
    if (npc == nullptr) return nullptr;
    auto* status = npc->GetComponentInChildren<city::HumanoidStatusNPC>(true);
    // An object without a status is of no use here, so it goes straight back and its pool does not
    // lose a copy.
    if (status == nullptr) {
        pools->ReturnToPool(npc);
        return nullptr;
    }
    // Damage taken in the seat was counted on the hit box, so its current health moves to the NPC:
    // a driver shot down to 40 steps out with 40.
    if (driverStatusGO) {
        if (const city::DriverStatus* box = DriverStatus.Get()) status->Health.Current = box->Health.Current;
    }
    return status;
}

// Takes the slot and ties its release to the NPC's return. Callers skip this for a dead driver, so
// a corpse neither takes a slot nor frees one.
void DummyDriver::TakePedestrianSlot(city::HumanoidStatusNPC& npc) {
    city::TrafficManager* traffic = city::TrafficManager::Instance();
    core::PoolManager* pools = core::PoolManager::Instance();
    if (traffic == nullptr) return;
    traffic->TakePedestrianSlot(BodyOf(npc));
    // Freed once, when this NPC goes back; a driver who took no slot frees none.
    engine::Ref<city::TrafficManager> counted(traffic);
    if (pools != nullptr) {
        pools->AddBeforeReturnEvent(&npc, core::PoolEvent([counted](engine::GameObject&) {
            if (city::TrafficManager* t = counted.Get()) t->FreePedestrianSlot();
        }));
    }
}

// The immediate way out, with no climbing animation. The closing steps run even when no NPC could
// be taken, so the car is still stopped and the seated driver still removed.
void DummyDriver::DropRagdoll(player::HitEntity* disturber, engine::Vector3 direction, bool canWakeUp, bool isOnWater,
                              float waterHight) {
    if (!HaveDriver() || !driverOnVehicle) return;
    DrivableVehicle* car = localDrivableVehicle.Get();
    if (city::HumanoidStatusNPC* status = TakeNpc()) {
        city::BaseNPC* body = BodyOf(*status);
        engine::GameObject& npc = status->GetGameObject();
        // The ragdoll copies the body's model, so the model takes the seated pose first.
        if (engine::Transform* model = body != nullptr ? body->RootModel.Get() : nullptr) {
            CopyTransformRecurse(driverIdeal.Get(), &model->GetGameObject());
            model->SetLocalPosition({0, 0, 0});
        }
        engine::Transform& seat = initedDriverModel->GetTransform();
        npc.GetTransform().SetPositionAndRotation(seat.Position(), seat.Rotation());
        if (body != nullptr) body->QuietControllerType = city::NPCControllerType::Pedestrian;
        if (!DriverDead) TakePedestrianSlot(*status);
        // The switch to the smart controller comes first, because the target has to be given to
        // that controller. If the switch fails, the alarm is still raised.
        if (disturber != nullptr) {
            city::SmartHumanoidController* smart = SwitchToSmart(body);
            status->OnStatusAlarm(disturber);
            if (smart != nullptr) {
                smart->AddPersonalTarget(disturber);
                smart->InitBackToDummyLogic();
            }
            // Only the player's acts are reported. A victim who can wake up counts as an attack on
            // a human, one who cannot counts as a crime.
            if (IsPlayerFaction(disturber) && city::FactionsManager::InstanceExists()) {
                if (canWakeUp) {
                    city::FactionsManager::Instance().PlayerAttackHuman(DriverStatus.Get());
                } else {
                    city::FactionsManager::Instance().CommitedACrime();
                }
            }
        }
        // The water state is written before the body is replaced, while the status still stands
        // for the whole NPC. The height is lowered by 1.6: a surface at 10 is stored as 8.4.
        status->IsInWater = isOnWater;
        status->LastWaterHeight = waterHight - 1.6f;
        status->ReplaceOnRagdoll(canWakeUp, engine::Vector3(0, 0, 0));
        // The hips are looked up after the replacement, since they belong to the ragdoll. Without
        // them the body just drops with no push.
        if (engine::Rigidbody* hips = HipsBody(*status)) hips->AddForce(direction * DropForce);
    }
    // DeInitDriver goes before ReturnSelf because it returns the seated model to its own pool; the
    // hook that runs when this object returns handles only the hit box.
    if (car != nullptr) car->StopVehicle();
    DeInitTrafficDriver();
    DeInitDriver();
    ReturnSelf();
}

// Starts the animated exit. The disturber is wrapped in a Ref because the routine outlives this
// call and the disturber may vanish meanwhile.
void DummyDriver::InitOutOfVehicle(bool force, player::HitEntity* disturber, bool isReplaceOnRagdoll) {
    if (!HaveDriver() || !driverOnVehicle) return;
    StartRoutine(GetOutRoutine(force, engine::Ref<player::HitEntity>(disturber), isReplaceOnRagdoll));
}

// The local ClimbingOut lives in the routine across its waits and carries what StartClimbingOut
// changed, so that EndClimbingOut can undo exactly that.
engine::Routine DummyDriver::GetOutRoutine(bool force, engine::Ref<player::HitEntity> disturber,
                                           bool isReplaceOnRagdoll) {
    ClimbingOut out;
    StartClimbingOut(force, out);
    // The seated model is still in the car during this wait; PlaceAtExit removes it afterwards,
    // once the NPC has begun its animation.
    co_await engine::WaitForEndOfFrame{};

    const float wait = PlaceAtExit(force, out);
    co_await engine::WaitForSeconds{wait};

    // The NPC may never have been taken or may have gone during the wait. Its steps are then
    // skipped, but FinishGetOut below still clears the car.
    if (city::HumanoidStatusNPC* status = initedStatusNpc.Get()) {
        EndClimbingOut(*status, out);
        if (DriverDead) {
            status->ReplaceOnRagdoll(false, engine::Vector3(0, 0, 0));
        } else {
            if (city::BaseNPC* body = BodyOf(*status)) body->QuietControllerType = city::NPCControllerType::Pedestrian;
            if (city::SmartHumanoidController* controller = out.smart.Get()) controller->InitBackToDummyLogic();
            if (isReplaceOnRagdoll) {
                status->ReplaceOnRagdoll(true, engine::Vector3(0, 0, 0));
                // Waits about one frame after the replacement before the ragdoll's parts are
                // looked up, and reads the status again since it may have gone.
                co_await engine::WaitForSeconds{engine::Time::DeltaTime()};
                const FallingBody fall = FallingBodyOf(initedStatusNpc.Get());
                // The body falls backwards out of the car.
                for (int i = 0; i < 4; ++i) {
                    // One push per physics step, so the force is spread over four steps and not
                    // given as a single blow.
                    co_await engine::WaitForFixedUpdate{};
                    PushBackwards(fall);
                }
            } else {
                engine::Transform& t = status->GetGameObject().GetTransform();
                // Keeps only the heading, so the NPC stands upright even if the exit point was
                // tilted: (20, 90, 5) becomes (0, 90, 0).
                t.SetRotation(engine::Euler(0, t.EulerAngles().y, 0));
            }
        }
    }
    TurnOnDisturber(force, disturber.Get(), out);
    FinishGetOut();
}

// First half of the exit: takes the NPC, makes it passable and pauses its brain.
void DummyDriver::StartClimbingOut(bool force, ClimbingOut& out) {
    // Cleared first, because both exit methods test it: no second exit can begin while this one is
    // under way.
    driverOnVehicle = false;
    DrivableVehicle* vehicle = localDrivableVehicle.Get();
    // A car left without a driver stops belonging to a faction. If somebody else is already its
    // current driver, the faction stays.
    if (vehicle != nullptr && !vehicle->CurrentDriver) {
        if (VehicleStatus* status = vehicle->GetVehicleStatus()) status->Faction = city::Faction::NoneFaction;
    }
    core::PoolManager* pools = core::PoolManager::Instance();
    city::HumanoidStatusNPC* status = TakeNpc();
    initedStatusNpc.Reset(status);
    if (status == nullptr) return;
    engine::GameObject& npc = status->GetGameObject();
    // The NPC comes from a pool, so its water sensor is reset now, and the hook below resets it
    // again when it goes back.
    if (auto* sensor = npc.GetComponentInChildren<player::WaterSensor>(true)) sensor->Reset();
    if (!DriverDead) TakePedestrianSlot(*status);
    out.smart.Reset(SwitchToSmart(BodyOf(*status)));
    if (pools != nullptr) {
        engine::Ref<engine::GameObject> taken(&npc);
        pools->AddBeforeReturnEvent(&npc, core::PoolEvent([taken](engine::GameObject&) {
            engine::GameObject* g = taken.Get();
            if (g == nullptr) return;
            if (auto* sensor = g->GetComponentInChildren<player::WaterSensor>(true)) sensor->Reset();
        }));
    }
    if (city::SmartHumanoidController* controller = out.smart.Get()) controller->InitBackToDummyLogic();
    out.npcBody.Reset(npc.GetComponent<engine::Rigidbody>());
    // The body passes through the car while it climbs out.
    npc.GetTransform().SetParent(GetTransform().Parent(), true);
    // Colliders that were triggers already are skipped and not recorded; otherwise EndClimbingOut
    // would turn them solid.
    for (engine::Collider* collider : npc.GetComponentsInChildren<engine::Collider>(true)) {
        if (collider->IsTrigger()) continue;
        out.solidColliders.emplace_back(collider);
        collider->SetIsTrigger(true);
    }
    // Kinematic, so gravity and contacts do not move the body while the animation plays.
    if (engine::Rigidbody* body = out.npcBody.Get()) body->SetIsKinematic(true);
    if (driverStatusGO) {
        if (const city::DriverStatus* box = DriverStatus.Get()) status->Health.Current = box->Health.Current;
    }
    if (auto* animation = npc.GetComponentInChildren<city::SmartHumanoidAnimationController>(true)) {
        animation->StartInCar(vehicle != nullptr ? vehicle->GetVehicleType() : VehicleType::Car, force, DriverDead);
    }
    // The brain pauses while the body climbs out.
    if (city::SmartHumanoidController* controller = out.smart.Get()) {
        // A controller on the NPC's own object is only disabled, as switching that object off
        // would take the whole body with it. On a separate object, that object is switched off. An
        // empty out.brain later tells EndClimbingOut that the first case applied.
        if (&controller->GetGameObject() == &npc) {
            controller->SetEnabled(false);
        } else {
            out.brain.Reset(&controller->GetGameObject());
            out.brain->SetActive(false);
        }
    }
}

// Moves the NPC to its exit point, removes the seated model and returns how many seconds the exit
// animation needs.
float DummyDriver::PlaceAtExit(bool force, const ClimbingOut& out) {
    DrivableVehicle* vehicle = localDrivableVehicle.Get();
    city::HumanoidStatusNPC* status = initedStatusNpc.Get();
    // The gun sits in the hands, outside the paused brain, so it is hidden on its own.
    if (city::SmartHumanoidController* controller = out.smart.Get();
        controller != nullptr && controller->WeaponController)
        controller->WeaponController->HideWeapon();
    if (vehicle != nullptr && status != nullptr) {
        // Point 2 is for a forced exit, 4 for a corpse and 0 for a normal one. Force is tested
        // first here but death is tested first for the wait below, so a dead driver with force set
        // uses point 2 and the corpse's length.
        const size_t exit = force ? 2 : (DriverDead ? 4 : 0);
        const auto& points = vehicle->VehiclePoints.EnterFromPositions;
        // When the car's list is too short or the entry is empty, the NPC stays where the seat
        // was.
        if (exit < points.size() && points[exit]) {
            status->GetTransform().SetPositionAndRotation(points[exit]->Position(), points[exit]->Rotation());
        }
    }
    core::PoolManager* pools = core::PoolManager::Instance();
    if (pools != nullptr && initedDriverModel) pools->ReturnToPool(initedDriverModel.Get());
    // Emptied at once so that DeInitDriver does not return the same model a second time.
    initedDriverModel.Reset();
    float wait = getOutAnimationLength;
    if (DriverDead) {
        wait = CorpseFallAnimationLength;
    } else if (force) {
        VehicleSpecific* specific = vehicle != nullptr ? vehicle->VehicleSpecificData() : nullptr;
        // The forced length belongs to the car, with 3 seconds as the fallback when the car has no
        // specific data.
        wait = specific != nullptr ? specific->forceGetOutAnimationLength : 3.0f;
    }
    return wait;
}

// Undoes StartClimbingOut: the weapon is shown, the brain wakes, the recorded colliders turn
// solid, and only then does physics take the body over again.
void DummyDriver::EndClimbingOut(city::HumanoidStatusNPC& status, const ClimbingOut& out) {
    engine::GameObject& npc = status.GetGameObject();
    if (city::SmartHumanoidController* controller = out.smart.Get()) {
        if (controller->WeaponController) controller->WeaponController->ShowWeapon();
        if (engine::GameObject* paused = out.brain.Get()) {
            paused->SetActive(true);
        } else {
            controller->SetEnabled(true);
        }
    }
    for (const engine::Ref<engine::Collider>& ref : out.solidColliders) {
        if (engine::Collider* collider = ref.Get()) collider->SetIsTrigger(false);
    }
    if (engine::Rigidbody* body = out.npcBody.Get()) body->SetIsKinematic(false);
    // Out into the street: under the car's own parent, never under the car itself.
    engine::Transform& top = GetTransform().Root();
    const DrivableVehicle* car = localDrivableVehicle.Get();
    npc.GetTransform().SetParent(car != nullptr && &top == &car->GetTransform() ? nullptr : &top, true);
}

// Collects the two ragdoll parts to push. The spine is searched for by name directly below the
// hips, and either part may be null.
DummyDriver::FallingBody DummyDriver::FallingBodyOf(city::HumanoidStatusNPC* status) {
    FallingBody fall;
    fall.hips.Reset(status != nullptr ? HipsBody(*status) : nullptr);
    if (engine::Rigidbody* h = fall.hips.Get()) {
        if (engine::Transform* s = h->GetTransform().Find("spine"))
            fall.spine.Reset(s->GetGameObject().GetComponent<engine::Rigidbody>());
    }
    return fall;
}

// The directions come from this driver's transform, not from the tumbling body. The hips get 1400
// backwards and 70 upwards (0.05 of 1400), the spine 2000 backwards; the harder push above the
// hips tips the body over.
void DummyDriver::PushBackwards(const FallingBody& fall) {
    const engine::Vector3 forward = GetTransform().Forward();
    const engine::Vector3 up = GetTransform().Up();
    if (engine::Rigidbody* h = fall.hips.Get()) h->AddForce((up * 0.05f - forward) * 1400.0f);
    if (engine::Rigidbody* s = fall.spine.Get()) s->AddForce(forward * -2000.0f);
}

// Called after EndClimbingOut, so the target goes to a brain that is running again. It counts as a
// crime only if the player forced the driver out; without an NPC nothing is reported.
void DummyDriver::TurnOnDisturber(bool force, player::HitEntity* who, const ClimbingOut& out) {
    city::HumanoidStatusNPC* status = initedStatusNpc.Get();
    if (who == nullptr || status == nullptr) return;
    status->OnStatusAlarm(who);
    if (city::SmartHumanoidController* controller = out.smart.Get()) controller->AddPersonalTarget(who);
    if (force && IsPlayerFaction(who) && city::FactionsManager::InstanceExists())
        city::FactionsManager::Instance().CommitedACrime();
}

void DummyDriver::FinishGetOut() {
    DummyExitEvent.Invoke();
    // Listeners are dropped after one call, so they are not called again when this pooled object
    // serves another car.
    DummyExitEvent.Clear();
    if (DrivableVehicle* car = localDrivableVehicle.Get()) car->StopVehicle();
    DeInitTrafficDriver();
    DeInitDriver();
    ReturnSelf();
}

void DummyDriver::DeInitDriver() {
    core::PoolManager* pools = core::PoolManager::Instance();
    // After the animated exit the model is already gone and this block is skipped; after
    // DropRagdoll it is still held and goes back here.
    if (initedDriverModel) {
        if (pools != nullptr) pools->ReturnToPool(initedDriverModel.Get());
        initedDriverModel.Reset();
        driverIdeal.Reset();
        initedStatusNpc.Reset();
    }
    // The hit box's own hook forgets it.
    if (driverStatusGO && pools != nullptr) pools->ReturnToPool(driverStatusGO.Get());
}

// Returns the traffic driver found under the car, if there is one. It relies on
// localDrivableVehicle, so without a car it does nothing.
void DummyDriver::DeInitTrafficDriver() {
    DrivableVehicle* car = localDrivableVehicle.Get();
    if (car == nullptr) return;
    city::TrafficDriver* driver = car->GetGameObject().GetComponentInChildren<city::TrafficDriver>(true);
    if (driver == nullptr) return;
    if (core::PoolManager* pools = core::PoolManager::Instance()) pools->ReturnToPool(driver);
}

// Last step of both exits. A driver taken from a pool goes back to it, which also runs the hook
// set in InitDriver.
void DummyDriver::ReturnSelf() {
    driverOnVehicle = false;
    core::PoolManager* pools = core::PoolManager::Instance();
    if (pools != nullptr && pools->IsTaken(&GetGameObject())) {
        pools->ReturnToPool(&GetGameObject());
    } else {
        // A driver that is not out of a pool is only switched off, so it takes itself off the car
        // by hand. The comparison keeps a different driver, seated there since, from being
        // removed.
        if (DrivableVehicle* car = localDrivableVehicle.Get()) {
            if (car->DummyDriver.Get() == this) car->DummyDriver.Reset();
        }
        GetGameObject().SetActive(false);
    }
}

}  // namespace game::vehicles
