/*
 * Turns the rotors, drives their sound and drag, and borrows a gun controller from the pools for
 * the length of a flight. Awake finds the top rotor speed, and FixedUpdate measures
 * bladesRotateSpeed against it to get one share used for both pitch and drag. Drive frees the body
 * and attaches the gun; GetOut and DeInit both give the gun back. The gun reference doubles as the
 * mark that one is attached, so repeated attaching or returning does nothing.
 */
#include "vehicles/models/drivable_helicopter.h"

#include <algorithm>

#include "core/pools/pool_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "player/body/player.h"
#include "vehicles/guns/helicopter_gun_controller.h"
#include "vehicles/models/helicopter_controller.h"

namespace game::vehicles {

void DrivableHelicopter::Awake() {
    DrivableVehicle::Awake();
    // -1 means not resolved yet; a number already set is kept.
    if (waterLayerNumber == -1) waterLayerNumber = engine::LayerMask::NameToLayer(WaterLayerName);
    bladesAudioSource.Reset(GetGameObject().GetComponentInChildren<engine::AudioSource>(true));
    if (engine::AudioSource* loop = bladesAudioSource.Get()) loop->Stop();
    if (!VehicleControllerPrefab.IsSet()) return;
    // The top rotor speed is read off one copy of the flight model's template.
    engine::GameObject* copy = engine::World::Current().prefabs.Instantiate(VehicleControllerPrefab.name);
    if (copy == nullptr) return;
    // A template without this component leaves the top speed as it was, by default 0, which
    // FixedUpdate handles as a share of 1.
    if (const auto* model = copy->GetComponent<HelicopterController>())
        maxBladeRotateSpeed = model->MaxBladesRotateSpeed;
    // The copy served for one reading, so it is destroyed before Awake ends and never stays in the
    // world.
    engine::DestroyImmediate(copy);
}

void DrivableHelicopter::Init() {
    DrivableVehicle::Init();
    bladesRotateSpeed = 0;
    // Parked, it stands fixed where it was put: a body resting in the street would add its
    // contacts to every physics step of the city around it.
    if (engine::Rigidbody* body = MainRigidbody()) body->SetIsKinematic(true);
}

void DrivableHelicopter::DeInit() {
    DrivableVehicle::DeInit();
    ReturnGun();
}

void DrivableHelicopter::Drive(player::Player& driver) {
    // Flown once, it stays a free body wherever it is left.
    if (engine::Rigidbody* body = MainRigidbody()) body->SetIsKinematic(false);
    DrivableVehicle::Drive(driver);
    // Comes after the common drive, so routines started on this body by that call stop as well.
    StopAllRoutines();
    AttachGun(driver);
}

void DrivableHelicopter::GetOut() {
    DrivableVehicle::GetOut();
    ReturnGun();
}

bool DrivableHelicopter::AddObstacle() {
    const bool added = DrivableVehicle::AddObstacle();
    // The extra obstacles follow the common result: when the base adds nothing, they stay as they
    // are.
    if (added) {
        if (engine::GameObject* extra = AdditionalObstacles.Get()) extra->SetActive(true);
    }
    return added;
}

void DrivableHelicopter::RemoveObstacle() {
    DrivableVehicle::RemoveObstacle();
    engine::GameObject* extra = AdditionalObstacles.Get();
    if (extra != nullptr && extra->ActiveSelf()) extra->SetActive(false);
}

bool DrivableHelicopter::IsGrounded() const {
    // The cast gives null both for no controller and for one of another kind, and either counts as
    // grounded.
    const auto* model = dynamic_cast<const HelicopterController*>(controller.Get());
    return model == nullptr || model->IsGrounded();
}

void DrivableHelicopter::FixedUpdate() {
    DrivableVehicle::FixedUpdate();
    const float dt = engine::Time::FixedDeltaTime();
    if (bladesRotateSpeed > 0) {
        // Losing dt each step makes 1 a second, so a speed of 10 takes about ten seconds to die
        // away. The floor at 0 keeps the last step from turning the rotors backwards.
        if (!controller) bladesRotateSpeed = std::max(0.0f, bladesRotateSpeed - dt);
        // The speed is used as an angle per step with no dt: at 10 the big blade turns 10 degrees
        // about its local Y each step, and the small one 10 about its local X.
        if (engine::GameObject* big = BigBlade.Get())
            big->GetTransform().SetLocalRotation(big->GetTransform().LocalRotation() *
                                                 engine::Euler(0, bladesRotateSpeed, 0));
        if (engine::GameObject* small = SmallBlade.Get())
            small->GetTransform().SetLocalRotation(small->GetTransform().LocalRotation() *
                                                   engine::Euler(bladesRotateSpeed, 0, 0));
    }
    // Without a flight model's top speed the rotor counts as flat out.
    const float share = maxBladeRotateSpeed > 0 ? bladesRotateSpeed / maxBladeRotateSpeed : 1.0f;
    // At speed 5 with a top of 20 the share is 0.25, so the loop plays at a quarter pitch. Play is
    // called just when the loop is silent, so a running loop isn't restarted every step.
    if (engine::AudioSource* loop = bladesAudioSource.Get()) {
        if (bladesRotateSpeed > 0) {
            if (!loop->IsPlaying()) loop->Play();
            loop->pitch = share;
        } else if (loop->IsPlaying()) {
            loop->Stop();
        }
    }
    // The speed is tested again because share is 1 when no top speed is known; without the test a
    // helicopter with still rotors would get full drag.
    if (engine::Rigidbody* body = MainRigidbody())
        body->SetDrag(RigidbodyMaxDrag * (bladesRotateSpeed > 0 ? share : 0));
}

void DrivableHelicopter::AttachGun(player::Player& driver) {
    if (!GunController.IsSet() || gunControllerLocal) return;
    core::PoolManager* pools = core::PoolManager::Instance();
    if (pools == nullptr) return;
    auto* gun = pools->GetFromPool<HelicopterGunController>(GunController);
    if (gun == nullptr) {
        engine::Log::Error(GetGameObject().Name() + ": '" + GunController.name + "' has no HelicopterGunController");
        return;
    }
    // The event holds a Ref and checks it, not a bare pointer, because it runs later, when the gun
    // goes back. Tying DeInit to the return means ReturnGun need not call it.
    engine::Ref<HelicopterGunController> attached(gun);
    pools->AddBeforeReturnEvent(gun, core::PoolEvent([attached](engine::GameObject&) {
                                    if (HelicopterGunController* g = attached.Get()) g->DeInit();
                                }));
    gun->GetTransform().SetParent(&GetTransform(), false);
    gun->GetTransform().SetLocalPosition({0, 0, 0});
    gun->GetTransform().SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    // Set before Init, so anything Init reaches through this vehicle already finds the gun
    // attached.
    gunControllerLocal.Reset(gun);
    gun->Init(*this, driver);
}

void DrivableHelicopter::ReturnGun() {
    HelicopterGunController* gun = gunControllerLocal.Get();
    // Cleared before the return, so GetOut followed by DeInit hands the gun back once; the second
    // call finds null and leaves.
    gunControllerLocal.Reset();
    if (gun == nullptr) return;
    if (core::PoolManager* pools = core::PoolManager::Instance()) pools->ReturnToPool(gun);
}

}  // namespace game::vehicles
