/*
 * Runs a vehicle's body from pool to pool: Init prepares it, the physics step watches water and
 * sectors, contacts become sounds and damage, and DeInit clears up what driving left behind. Drive
 * attaches a pooled brain; GetOut detaches it in two stages, with oldController holding it until
 * its closing work ends. CurrentDriver ties these parts together: seating a dummy driver sets it,
 * drowning and damage read it, and getting out clears it. The rigid body and the status are looked
 * up on first use and cached, so code here goes through their getters.
 */
#include "vehicles/body/drivable_vehicle.h"

#include <cmath>
#include <stdexcept>

#include "city/npc/driver_status.h"
#include "city/traffic/traffic_driver.h"
#include "core/audio/point_sound_manager.h"
#include "core/pools/pool_manager.h"
#include "core/scenes/game_manager.h"
#include "core/utilities/tags.h"
#include "core/world/sector_manager.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/wheel_collider.h"
#include "engine/time/time.h"
#include "frontend/transformer/car_transformer.h"
#include "missions/quests/game_event_manager.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "player/interactions/player_interactions_manager.h"
#include "player/movement/water_sensor.h"
#include "vehicles/body/vehicle_source.h"
#include "vehicles/body/vehicle_specific.h"
#include "vehicles/body/vehicle_status.h"
#include "vehicles/drivers/autopilot.h"
#include "vehicles/drivers/dummy_driver.h"
#include "vehicles/models/vehicle_controller.h"
#include "vocabulary/city/faction.h"

namespace game::vehicles {

namespace {

// Every half second the vehicle compares the water surface with its own height.
engine::Routine WaterCheck(DrivableVehicle& vehicle, const float* waterDepth) {
    // The loop has no exit of its own and ends with the vehicle's routines. The limit follows the
    // tilt: with the default 0.8 and the vehicle at height 10, it is 10.8 upright, 10 on its side
    // and 9.2 upside down.
    while (true) {
        const engine::Transform& t = vehicle.GetTransform();
        vehicle.DeepInWater = *waterDepth > t.Position().y + t.Up().y * vehicle.MaxAcceptableWaterHigh;
        co_await engine::WaitForSeconds{0.5f};
    }
}

}  // namespace

// These lookups go by name, so the strings must match the project's layer names exactly; the
// contact code compares the results with the layer of the object that was hit.
int DrivableVehicle::terrainLayerNumber() {
    return engine::LayerMask::NameToLayer("Terrain");
}
int DrivableVehicle::chatacterLayerNumber() {
    return engine::LayerMask::NameToLayer("Character");
}
int DrivableVehicle::staticObjectLayerNumber() {
    return engine::LayerMask::NameToLayer("SimpleStaticObject");
}
int DrivableVehicle::smallDynamicLayerNumber() {
    return engine::LayerMask::NameToLayer("SmallDynamic");
}
int DrivableVehicle::complexStaticObjectLayerNumber() {
    return engine::LayerMask::NameToLayer("ComplexStaticObject");
}
int DrivableVehicle::bigDynamicLayerNumber() {
    return engine::LayerMask::NameToLayer("BigDynamic");
}
int DrivableVehicle::defaultLayerNumber() {
    return engine::LayerMask::NameToLayer("Default");
}

DrivableVehicle::DrivableVehicle(engine::GameObject& owner) : Behaviour(owner) {}

DrivableVehicle::~DrivableVehicle() = default;

void DrivableVehicle::Awake() {
    m_PropertyBlock = engine::MaterialPropertyBlock{};
    AnimateGetInOut = true;
    // The link is made both ways: the vehicle keeps the source and its collider, and the source
    // learns its owner. Inactive children are searched too.
    vehicleSource.Reset(GetGameObject().GetComponentInChildren<VehicleSource>(true));
    if (VehicleSource* source = vehicleSource.Get()) {
        boxSource.Reset(source->SourceCollider());
        source->owner.Reset(this);
    }
    // The callback holds a bare this; the vehicle owns the timer, so the two end together. The
    // timer advances only through FixedUpdate.
    verySlowUpdateProc = std::make_unique<core::SlowUpdateProc>([this] { VerySlowUpdate(); }, 10.0f);
    isTransformer = GetGameObject().GetComponent<frontend::CarTransformer>() != nullptr;
}

void DrivableVehicle::OnEnable() {
    // Runs at each activation, so a vehicle fresh from its pool starts with its wheels braked. The
    // water routine ended when the vehicle was switched off and has to be started again; given the
    // address of waterDepth, it reads the newest height at each check.
    StopVehicle();
    StartRoutine(WaterCheck(*this, &waterDepth));
}

void DrivableVehicle::FixedUpdate() {
    if (verySlowUpdateProc) verySlowUpdateProc->ProceedOnFixedUpdate();
    // Counts down at double speed: with a 0.02 s step it loses 0.04, so a value of 1 is used up
    // after about 25 steps, or half a second. It stops falling once it reaches -1.
    if (hitTimer > -1) hitTimer -= 2 * engine::Time::FixedDeltaTime();
    player::WaterSensor* sensor = WaterSensor.Get();
    if (sensor != nullptr) waterDepth = sensor->CurrWaterSurfaceHeight();
    // InWater is asked at this moment, while DeepInWater may be half a second old. While both
    // hold, the driver is told in each physics step, not just once.
    if (sensor != nullptr && sensor->InWater() && DeepInWater) {
        if (city::DriverStatus* driver = CurrentDriver.Get()) driver->Drowning(waterDepth, 1);
    }
    // Unlike the check above, this one needs no sensor contact. The dummy leaves as a ragdoll, and
    // ResetDriver then removes his hit box and faction from the empty vehicle.
    if (DeepInWater) {
        if (vehicles::DummyDriver* dummy = DummyDriver.Get()) {
            dummy->DropRagdoll(nullptr, engine::Vector3(0), false, true, waterDepth);
            ResetDriver();
        }
    }
    CheckLocationOnGround();
}

void DrivableVehicle::VerySlowUpdate() {
    // In a scene without a sector manager there are no active sectors to compare with, so the
    // vehicle stays.
    if (!core::SectorManager::InstanceExists()) return;
    if (!core::SectorManager::Instance().IsInActiveSector(GetTransform().Position())) DestroyVehicle();
}

// ---- Pool life ----

void DrivableVehicle::Init() {
    const int colours = static_cast<int>(m_Colors.size());
    // Chosen before ChangeColor runs below, which paints with this index. Without colours the
    // index is 0 and GetVehicleColor answers white.
    m_ColorIndex = colours > 0 ? engine::World::Current().random.Range(0, colours) : 0;
    if (!VehicleControllerPrefab.IsSet()) {
        throw std::runtime_error(GetGameObject().Name() + " DrivableVehicle is missing VehicleControllerPrefab");
    }
    if (VehicleStatus* status = GetVehicleStatus()) status->Initialization(true, true);
    // Also recomputes the inertia, even when the template has no centre point.
    ApplyCenterOfMass(VehiclePoints.CenterOfMass.Get());
    ChangeColor(m_Renderers);
    if (!WaterSensor) WaterSensor.Reset(GetGameObject().GetComponentInChildren<player::WaterSensor>(true));
    if (player::WaterSensor* sensor = WaterSensor.Get()) sensor->Init();
}

void DrivableVehicle::DeInit() {
    AnimateGetInOut = true;
    // A brain still closing the doors after the driver got out would wait forever: its routine
    // ended with the vehicle. It finishes now and goes back to the pools.
    if (VehicleController* old = oldController.Get()) old->FinishDeInit();
    // A brain still attached here means the vehicle is leaving while driven. The reference must
    // end up empty, because Drive refuses a vehicle that already has a brain and this same object
    // will be used again.
    if (VehicleController* brain = controller.Get()) {
        if (core::PoolManager* pools = core::PoolManager::Instance()) pools->ReturnToPool(&brain->GetGameObject());
    }
    controller.Reset();
    RemoveObstacle();
    if (player::WaterSensor* sensor = WaterSensor.Get()) sensor->Reset();
}

// ---- Queries ----

VehicleStatus* DrivableVehicle::GetVehicleStatus() {
    // The flag remembers a failed search too, so a vehicle without a status is not searched on
    // every call. A status added to the children after the first call is therefore not found.
    // Drive also reads the flag.
    if (!statusLookedUp) {
        statusLookedUp = true;
        vehicleStatus.Reset(GetGameObject().GetComponentInChildren<VehicleStatus>(true));
    }
    return vehicleStatus.Get();
}

VehicleSpecific* DrivableVehicle::VehicleSpecificData() {
    if (!specificData && VehicleSpecificPrefab.IsSet()) {
        // The record is read off one copy of the template, kept switched off under the vehicle.
        engine::GameObject* copy = engine::World::Current().prefabs.Instantiate(VehicleSpecificPrefab.name);
        if (copy != nullptr) {
            copy->SetActive(false);
            copy->GetTransform().SetParent(&GetTransform(), false);
            specificData.Reset(copy->GetComponent<VehicleSpecific>());
        }
    }
    return specificData.Get();
}

float DrivableVehicle::Speed() {
    engine::Rigidbody* body = MainRigidbody();
    if (body == nullptr) return 0;
    // The projection on the forward axis leaves out sideways sliding and falling: 10 m/s straight
    // ahead gives 36, the same speed in reverse gives -36, and a pure side slide gives 0.
    return engine::Dot(body->Velocity(), GetTransform().Forward()) * 3.6f;
}

bool DrivableVehicle::IsAbleToEnter() {
    engine::Rigidbody* body = MainRigidbody();
    // The full velocity in m/s, not the signed km/h of Speed, so sliding and falling count as
    // well. The limit of 20 equals 72 km/h, and exactly 20 is already too fast.
    const float speed = body != nullptr ? engine::Magnitude(body->Velocity()) : 0.0f;
    return speed < MaxSpeedToEnter && !isTransformer;
}

bool DrivableVehicle::PointOnTheLeft(engine::Vector3 point) {
    engine::Rigidbody* body = MainRigidbody();
    const engine::Vector3 centre = body != nullptr ? body->Position() : GetTransform().Position();
    const engine::Vector3 right = GetTransform().Right();
    // Compares the distances to two marks one unit either side of the centre. With the centre at
    // the origin and right along x, a point at x = 3 lies 2 from the right mark and 4 from the
    // left one, which gives true; a tie gives false.
    return engine::Distance(point, centre + right) < engine::Distance(point, centre - right);
}

engine::Vector3 DrivableVehicle::GetExitPosition(bool toLeft) {
    const size_t index = toLeft ? 1 : 0;
    const auto& points = VehiclePoints.EnterFromPositions;
    // A template with too few points, or with an empty entry, falls back to the vehicle's own
    // position, so the caller gets a usable point in either case.
    if (index < points.size() && points[index]) return points[index]->Position();
    return GetTransform().Position();
}

bool DrivableVehicle::IsDoorBlockedOffset(int32_t layerMask, engine::Transform* driver, engine::Vector3& offset,
                                          bool horizontalCheckOnly) {
    (void)driver;  // the player's capsule decides, whoever drives
    const engine::Transform& t = GetTransform();
    const VehicleSpecific* specific = VehicleSpecificData();
    const float maxHeight = specific != nullptr ? specific->MaxHeight : 2.0f;
    // Half the model's height above the pivot, so the side rays pass through the middle of the
    // body; with the fallback height of 2 that is 1 up.
    const engine::Vector3 origin = t.Position() + t.Up() * (maxHeight * 0.5f);
    const engine::Vector3 left = -t.Right();
    const bool leftBlocked = engine::Physics::Raycast(origin, left, ExitLeftMinDistance, layerMask);
    bool headBlocked = false;
    if (!horizontalCheckOnly) {
        player::PlayerManager* players = player::PlayerManager::Instance();
        const player::Player* body = players != nullptr ? players->Player.Get() : nullptr;
        const auto* capsule =
            body != nullptr ? dynamic_cast<const engine::CapsuleCollider*>(body->collider.Get()) : nullptr;
        if (capsule != nullptr) {
            const engine::Transform& c = capsule->GetTransform();
            const engine::Vector3 top =
                c.Position() + c.TransformDirection(capsule->Center()) + c.Up() * (capsule->Height() * 0.5f);
            // Cast downwards from the top of the player's capsule over 0.8 of its height: a
            // capsule 2 high is checked along its upper 1.6. Without a player or a capsule this
            // check is skipped and only the side ray counts.
            headBlocked = engine::Physics::Raycast(top, -c.Up(), capsule->Height() * 0.8f, layerMask);
        }
    }
    if (!leftBlocked && !headBlocked) {
        offset = left * ExitLeftMinDistance;
        return false;
    }
    // The ways out are tried in order: left, right, then up. With the defaults, a blocked left and
    // a free right give 1.5 to the right; with both blocked, the way out is 3 along the world's
    // up, however the vehicle is tilted. Both cases return true, since the result speaks of the
    // left door only.
    if (engine::Physics::Raycast(origin, t.Right(), ExitRightMinDistance, layerMask)) {
        offset = engine::Vector3(0, 1, 0) * ExitUpMinDistance;
    } else {
        offset = t.Right() * ExitRightMinDistance;
    }
    return true;
}

bool DrivableVehicle::DriverIsVulnerable() {
    const VehicleStatus* status = GetVehicleStatus();
    return status == nullptr || !status->IsArmored;
}

// ---- The driver protocol ----

void DrivableVehicle::Drive(player::Player& driver) {
    // A second call while a brain is attached changes nothing, and a template without a brain
    // makes the call do nothing.
    if (!VehicleControllerPrefab.IsSet() || controller) return;
    core::PoolManager* pools = core::PoolManager::Instance();
    if (pools == nullptr) {
        engine::Log::Error(GetGameObject().Name() + ": no pools to take a driving brain from");
        return;
    }
    ChangeSubstrate(false);
    // A status first found here (the vehicle never came through its pool) is set up now.
    const bool known = statusLookedUp;
    VehicleStatus* status = GetVehicleStatus();
    if (status != nullptr && !known) status->Initialization(true, true);
    if (status != nullptr) {
        status->SetCameraIgnoreCollision();
        status->Faction = driver.Faction;
    }
    // The vehicle is brought to rest before the brain takes over.
    if (engine::Rigidbody* body = MainRigidbody()) body->SetVelocity({0, 0, 0});

    VehicleController* brain = pools->GetFromPool<VehicleController>(VehicleControllerPrefab);
    if (brain == nullptr) {
        engine::Log::Error(GetGameObject().Name() + ": the driving brain template has no VehicleController");
        return;
    }
    // The hook holds the model instead of the vehicle, so the simple model reappears whichever
    // path returns the brain: the end of GetOut or DeInit.
    engine::Ref<engine::GameObject> simpleModel = SimpleModel;
    pools->AddBeforeReturnEvent(brain, core::PoolEvent([simpleModel](engine::GameObject&) {
                                    if (engine::GameObject* model = simpleModel.Get()) model->SetActive(true);
                                }));
    brain->GetTransform().SetParent(&GetTransform(), false);
    brain->GetTransform().SetLocalPosition({0, 0, 0});
    brain->GetTransform().SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    // Set before the brain's Init, so code reached from there already sees the vehicle as driven.
    controller.Reset(brain);
    brain->Init(*this);
    if (engine::GameObject* model = SimpleModel.Get()) model->SetActive(false);
    // The city's driver stops pushing the car the player now drives.
    if (auto* traffic = GetGameObject().GetComponentInChildren<city::TrafficDriver>()) pools->ReturnToPool(traffic);
    // So does a police or transformer autopilot; its return hook settles the slot it held.
    if (auto* pilot = GetGameObject().GetComponentInChildren<Autopilot>()) pools->ReturnToPool(pilot);
    // Told last, when the brain is in place and the other drivers have been removed.
    if (missions::GameEventManager* quests = missions::GameEventManager::Instance()) {
        quests->Event.GetIntoVehicleEvent(this);
    }
    AnimateGetInOut = true;
}

void DrivableVehicle::GetOut() {
    CurrentDriver.Reset();
    // Taken before controller is emptied below. The quest event at the end depends on it, so
    // calling GetOut on a vehicle nobody drove reports nothing.
    const bool wasDriven = static_cast<bool>(controller);
    if (VehicleController* brain = controller.Get()) {
        // Moved before the brain's DeInit starts, because the callback looks for it in
        // oldController. DeInit of the vehicle finds it there too, if the vehicle is pooled before
        // the callback has run.
        oldController = controller;
        controller.Reset();
        engine::Ref<DrivableVehicle> self(this);
        brain->DeInit([self] {
            DrivableVehicle* vehicle = self.Get();
            if (vehicle == nullptr) return;
            // The wheels give way to the substrate only now, after the brain has finished. The
            // self reference is checked first, since the vehicle may be gone by then.
            vehicle->ChangeSubstrate(true);
            if (VehicleController* old = vehicle->oldController.Get()) {
                if (core::PoolManager* pools = core::PoolManager::Instance())
                    pools->ReturnToPool(&old->GetGameObject());
            }
            vehicle->oldController.Reset();
        });
    }
    // Done at once, without waiting for the brain, and also when there was none.
    if (VehicleStatus* status = GetVehicleStatus()) {
        status->RemoveCameraIgnoreCollision();
        status->Faction = city::Faction::NoneFaction;
    }
    if (wasDriven) {
        if (missions::GameEventManager* quests = missions::GameEventManager::Instance()) {
            quests->Event.GetOutVehicleEvent(this);
        }
    }
}

void DrivableVehicle::SetDummyDriver(vehicles::DummyDriver* driver) {
    if (driver == nullptr) return;
    DummyDriver.Reset(driver);
    // From here on, drowning and collision damage refer to the dummy's hit box.
    CurrentDriver = driver->DriverStatus;
    core::PoolManager* pools = core::PoolManager::Instance();
    if (pools == nullptr) return;
    engine::Ref<DrivableVehicle> self(this);
    // Runs just before the dummy goes back to the pools, so the vehicle does not keep pointing at
    // a driver who may be reused elsewhere.
    pools->AddBeforeReturnEvent(driver, core::PoolEvent([self](engine::GameObject&) {
                                    DrivableVehicle* vehicle = self.Get();
                                    if (vehicle == nullptr) return;
                                    vehicle->DummyDriver.Reset();
                                    // The player's own car keeps the player's hit box as its driver.
                                    player::PlayerInteractionsManager* interactions =
                                        player::PlayerInteractionsManager::Instance();
                                    if (interactions != nullptr && interactions->LastDrivableVehicle.Get() == vehicle)
                                        return;
                                    vehicle->ResetDriver();
                                }));
}

void DrivableVehicle::ResetDriver() {
    CurrentDriver.Reset();
    if (VehicleStatus* status = GetVehicleStatus()) status->Faction = city::Faction::NoneFaction;
}

void DrivableVehicle::SetCurrentDriverColliderTrigger(bool value) {
    city::DriverStatus* driver = CurrentDriver.Get();
    if (driver == nullptr) return;
    if (engine::Collider* c = driver->GetGameObject().GetComponent<engine::Collider>()) c->SetIsTrigger(value);
}

// ---- Around the vehicle ----

bool DrivableVehicle::AddObstacle() {
    // One obstacle at a time; the false result tells the caller that this call did not add it.
    if (obstacle) return false;
    const engine::BoxCollider* box = nullptr;
    for (engine::BoxCollider* found : GetGameObject().GetComponentsInChildren<engine::BoxCollider>(true)) {
        // Triggers are passed over because they mark zones, not solid body. The first solid box
        // found is used, even on an inactive child; without one the obstacle keeps its default
        // size.
        if (!found->IsTrigger()) {
            box = found;
            break;
        }
    }
    engine::NavMeshObstacle& added = GetGameObject().AddComponent<engine::NavMeshObstacle>();
    if (box != nullptr) {
        added.size = box->Size();
        added.center = box->Center();
    }
    added.carving = true;
    // Carves while the vehicle moves as well, not only after it has come to rest.
    added.carveOnlyStationary = false;
    obstacle.Reset(&added);
    return true;
}

void DrivableVehicle::RemoveObstacle() {
    if (engine::NavMeshObstacle* added = obstacle.Get()) engine::Destroy(added);
    // Emptied at once, so that AddObstacle can add a new one later. Calling this without an
    // obstacle does no harm.
    obstacle.Reset();
}

void DrivableVehicle::StopVehicle() {
    // Inactive wheels are included, because ChangeSubstrate may have switched off the object that
    // holds them. The list is used only right after it is filled.
    GetGameObject().GetComponentsInChildren<engine::WheelCollider>(stoppedWheels, true);
    for (engine::WheelCollider* wheel : stoppedWheels) {
        wheel->SetBrakeTorque(BrakeTorqueOnStart);
    }
}

void DrivableVehicle::ChangeSubstrate(bool isSubstrate) {
    engine::GameObject* wheels = Wheels.Get();
    engine::GameObject* substrate = VehicleSubstrateColider.Get();
    // Both parts are required, so a vehicle without a substrate never loses its wheels here.
    if (wheels == nullptr || substrate == nullptr) return;
    wheels->SetActive(!isSubstrate);
    substrate->SetActive(isSubstrate);
}

void DrivableVehicle::ApplyCenterOfMass(engine::Transform* newCenterOfMass) {
    engine::Rigidbody* body = MainRigidbody();
    if (body != nullptr && newCenterOfMass != nullptr) {
        const engine::Vector3 scale = GetTransform().LocalScale();
        // Multiplied axis by axis, because the point's local position does not include the
        // vehicle's scale: (0, -0.5, 0.2) at scale 2 becomes (0, -1, 0.4).
        body->SetCenterOfMass(newCenterOfMass->LocalPosition() * scale);
    }
    CalculateInertiaTensor();
}

void DrivableVehicle::CalculateInertiaTensor() {
    engine::Rigidbody* body = MainRigidbody();
    VehicleStatus* status = GetVehicleStatus();
    const engine::Collider* box = status != nullptr ? status->MainCollider.Get() : nullptr;
    if (body == nullptr || box == nullptr) return;
    engine::Transform& t = GetTransform();
    // The vehicle is turned to no rotation while it is measured, so the bounds follow its own
    // axes; at an angle they would come out too large. The kept rotation is put back at the end.
    const engine::Quaternion kept = t.Rotation();
    t.SetRotation(engine::Quaternion(1, 0, 0, 0));
    const engine::Vector3 size = box->GetBounds().Size();
    // Each axis takes the squares of the two sides across it. A mass of 1000 gives k = 83; for a
    // box 2 wide, 1.5 high and 4 long the tensor is about (1515, 1660, 519), so turning about the
    // height is hardest.
    const float k = body->Mass() * MagicConstant;
    body->SetInertiaTensorRotation(engine::Quaternion(1, 0, 0, 0));
    body->SetInertiaTensor({k * (size.y * size.y + size.z * size.z), k * (size.x * size.x + size.z * size.z),
                            k * (size.x * size.x + size.y * size.y)});
    // Any spin the vehicle had is lost, so calling this in mid-drive would stop its rotation.
    body->SetAngularVelocity({0, 0, 0});
    t.SetRotation(kept);
}

engine::Color DrivableVehicle::GetVehicleColor() const {
    // Covers the empty list too: index 0 is not below a size of 0, so white is returned.
    if (m_ColorIndex < 0 || m_ColorIndex >= static_cast<int32_t>(m_Colors.size())) return engine::Color{1, 1, 1, 1};
    return m_Colors[static_cast<size_t>(m_ColorIndex)];
}

void DrivableVehicle::ChangeColor(const std::vector<engine::Ref<engine::Renderer>>& renderers) {
    // With no colours to choose from there is nothing to paint with.
    if (!Tuning || m_Colors.empty()) return;
    for (const engine::Ref<engine::Renderer>& ref : renderers) {
        engine::Renderer* renderer = ref.Get();
        if (renderer == nullptr) continue;
        // Starts from the renderer's present block, so other properties set on it survive the new
        // tint. The member is only a working copy, overwritten for each renderer.
        m_PropertyBlock = renderer->GetPropertyBlock();
        m_PropertyBlock.SetColor("_ColorTint", GetVehicleColor());
        renderer->SetPropertyBlock(m_PropertyBlock);
    }
}

// ---- Contacts ----

void DrivableVehicle::OnContact(const engine::Collision& collision) {
    // Comes before the speed test, because slow contacts can still make a sound.
    ImpactEffects(collision);
    if (collision.contacts.empty() || collision.collider == nullptr) return;
    const engine::ContactPoint& first = collision.contacts.front();
    // The engine reports closing bodies with a positive speed along the normal.
    const float s = engine::Dot(collision.relativeVelocity, first.normal);
    // With the defaults, a speed of 5 along the normal ends here, while 8 goes on with a damage of
    // 80. A scrape along a wall has little speed along the normal and so may cost nothing.
    if (std::abs(s) < SpeedForImpact) return;
    // The damage model takes nothing from a negative hit, so only closing impacts hurt.
    const float damage = s * DamagePerSpeed;
    player::HitEntity* driver = CurrentDriver.Get();
    engine::GameObject& other = collision.collider->GetGameObject();
    const int layer = other.Layer();
    if (layer == bigDynamicLayerNumber()) {
        // The collider may sit above or below the status in the other vehicle's hierarchy, so both
        // directions are searched. Only the rammed vehicle is damaged in this branch, with this
        // vehicle's driver, or null, named as the cause.
        VehicleStatus* rammed = other.GetComponentInChildren<VehicleStatus>(true);
        if (rammed == nullptr) rammed = other.GetComponentInParent<VehicleStatus>(true);
        if (rammed != nullptr) {
            const engine::Vector3 toPoint = first.point - GetTransform().Position();
            const float length = engine::Magnitude(toPoint);
            // A contact exactly at the pivot has no direction; the zero vector avoids a division
            // by zero.
            const engine::Vector3 direction = length > 0.00001f ? toPoint / length : engine::Vector3(0);
            rammed->OnHit(player::DamageType::Collision, driver, damage, first.point, direction);
        }
    }
    if (DamagingFromCollision && (layer == complexStaticObjectLayerNumber() || layer == staticObjectLayerNumber() ||
                                  layer == terrainLayerNumber())) {
        if (VehicleStatus* status = GetVehicleStatus()) {
            status->OnHit(player::DamageType::Collision, driver, damage, first.point, engine::Normalize(first.normal));
        }
    }
    // Reached only by contacts that passed the speed test, whatever layer was hit.
    OnCollisionSpecific(collision);
}

void DrivableVehicle::ImpactEffects(const engine::Collision& collision) {
    if (collision.contacts.empty() || collision.collider == nullptr) return;
    engine::GameObject& other = collision.collider->GetGameObject();
    const int layer = other.Layer();
    if (layer == terrainLayerNumber()) return;
    const engine::ContactPoint& first = collision.contacts.front();
    // The sign is dropped here, unlike in OnContact, so effects depend only on how hard the
    // contact was.
    const float x = std::abs(engine::Dot(collision.relativeVelocity, first.normal));
    core::PointSoundManager* sounds = core::PointSoundManager::Instance();
    auto play = [&](core::TypeOfSound kind) {
        if (sounds != nullptr) sounds->PlaySoundAtPoint(first.point, kind);
    };
    // Ends here without sparks. A player in transformer form sounds like a car, not like a person.
    if (layer == chatacterLayerNumber() && x > 7) {
        bool transformer = false;
        if (other.CompareTag(core::Tags::Player)) {
            const auto* body = other.GetComponentInParent<player::Player>(true);
            transformer = body != nullptr && body->IsTransformer;
        }
        play(transformer ? core::TypeOfSound::CarHitCar : core::TypeOfSound::CarHitHuman);
        return;
    }
    core::TypeOfSound kind;
    // Fixed objects have no minimum speed here, while vehicles need more than 7 and small objects
    // more than 2.
    if (layer == staticObjectLayerNumber() || layer == complexStaticObjectLayerNumber()) {
        kind = core::TypeOfSound::CarHit;
    } else if ((layer == bigDynamicLayerNumber() && x > 7) || layer == defaultLayerNumber()) {
        kind = core::TypeOfSound::CarHitCar;
    } else if (layer == smallDynamicLayerNumber() && x > 2) {
        if (const engine::Rigidbody* body = collision.rigidbody) {
            // Light props make a softer sound, at most every half second.
            if (body->Mass() < 5 && hitTimer < 0) {
                hitTimer = 1;
                play(core::TypeOfSound::CarHitHuman);
            }
            // Small objects with a rigid body never reach the shared sound and the sparks below;
            // only those without one do.
            return;
        }
        kind = core::TypeOfSound::CarHit;
    } else {
        return;
    }
    // From 30 upwards the strong sound replaces the chosen one: a wall hit at 29 plays CarHit, at
    // 30 StrongCarHit. Sparks need a brain, so a vehicle not driven by the player makes none.
    play(x >= relativeSpeedForStrongHit ? core::TypeOfSound::StrongCarHit : kind);
    if (VehicleController* brain = controller.Get()) brain->Particles(collision);
}

void DrivableVehicle::DestroyVehicle() {
    // A traffic car leaves through its driver, so the traffic manager keeps its count.
    if (auto* traffic = GetGameObject().GetComponentInChildren<city::TrafficDriver>()) {
        traffic->DestroyVehicle();
        return;
    }
    core::PoolManager* pools = core::PoolManager::Instance();
    // Only an object the pools have handed out may go back to them; one placed in the scene by
    // other means is destroyed below.
    if (pools != nullptr && pools->IsTaken(&GetGameObject())) {
        pools->ReturnToPool(&GetGameObject());
        return;
    }
    if (core::GameManager::ShowDebugs()) engine::Log::Debug("Shouldn't happen: Vehicle Destroy on DrivableVehicle");
    engine::Destroy(&GetGameObject());
}

}  // namespace game::vehicles
