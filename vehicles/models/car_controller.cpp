/*
 * Drives a car from the player's axes in fixed physics steps. Init gathers wheels and sounds and
 * derives the gear step from the top speed. Update turns the steered wheels, while FixedUpdate
 * measures the speed first and then feeds it to the brake effects, the gearbox, the engine pitch
 * and finally the forces. The gearbox state links sound and pull: currGear sets the pitch range
 * and gearEffect scales the force. DeInit undoes the set-up and, with animated doors, leaves the
 * common detaching to FinishDeInit, reached by a timer or by an earlier call.
 */
#include "vehicles/models/car_controller.h"

#include <algorithm>
#include <cmath>

#include "camera_controls/input/controls.h"
#include "core/audio/audio_playback.h"
#include "core/audio/point_sound_manager.h"
#include "core/pools/pool_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "player/body/hit_effects.h"
#include "player/progress/stats_manager.h"
#include "vehicles/body/drivable_vehicle.h"
#include "vehicles/body/steering_wheels.h"
#include "vehicles/body/vehicle_sound.h"
#include "vehicles/body/vehicle_status.h"
#include "vehicles/models/car_specific.h"

namespace game::vehicles {

namespace {

// The player's upgraded stat; a game without upgrades drives at the plain values.
float PlayerStat(player::StatsList stat) {
    const player::StatsManager* stats = player::StatsManager::Instance();
    return stats != nullptr ? stats->GetPlayerStat(stat) : 1.0f;
}

// Moves value toward target by the share t (clamped to [0, 1]) of the difference.
float Toward(float value, float target, float t) {
    return value + (target - value) * std::clamp(t, 0.0f, 1.0f);
}

}  // namespace

void CarController::Init(vehicles::DrivableVehicle& vehicle) {
    VehicleController::Init(vehicle);
    // The brain is pooled and may be initialised again, so wheels of an earlier car must not stay
    // in the lists.
    wheels.clear();
    steerWheels.clear();
    engine::Rigidbody* body = vehicle.MainRigidbody();
    engine::GameObject& root = body != nullptr ? body->GetGameObject() : vehicle.GetGameObject();
    for (engine::WheelCollider* wheel : root.GetComponentsInChildren<engine::WheelCollider>(true)) {
        wheels.emplace_back(wheel);
        wheel->SetBrakeTorque(0);
    }
    if (const auto* steering = root.GetComponentInChildren<SteeringWheels>(true)) steerWheels = steering->Wheels;
    carSpecific.Reset(dynamic_cast<CarSpecific*>(VehicleSpecific.Get()));
    vehicleStatus.Reset(vehicle.GetVehicleStatus());
    if (CarSpecific* record = carSpecific.Get()) {
        vehicleSound = vehicle.SoundsPrefab;
        if (VehicleSound* sounds = vehicleSound.Get()) {
            // The interior's clips replace the vehicle's own just where the interior has some; an
            // empty list or a null clip keeps what was there.
            if (!record->EngineSounds.empty()) sounds->EngineSounds = record->EngineSounds;
            if (record->GearShiftSound != nullptr) sounds->GearShiftSound = record->GearShiftSound;
        }
        if (engine::AudioSource* brake = BrakeAudioSource.Get(); brake != nullptr && record->BrakeSound != nullptr) {
            brake->SetClip(record->BrakeSound);
            brake->loop = true;
        }
        if (engine::AudioSource* engineSound = EngineAudioSource.Get()) engineSound->pitch = 0.7f;
    }
    const float max = CalcMaxSpeed(false);
    // The first five gears share the speed left after the last gear's 30 percent. A top speed of
    // 100 km/h gives (100 - 30) / 5 = 14 km/h per gear.
    speedToNextGear = (max - max * lastGearOverallPercentage) / static_cast<float>(GearsCount - 1);
    // With a top speed of 100 and a step of 14 this is 100 / (14 * 6), about 1.19 seconds between
    // shifts. The fallback avoids a division by zero when the top speed is 0.
    shiftGearTimeOut = speedToNextGear > 0 ? max / (speedToNextGear * static_cast<float>(GearsCount)) : 0.9f;
    // Update and FixedUpdate skip their driving work until this is set, so it follows the wheel
    // lists and the gear values they read.
    inited = true;
    StartRoutine(SyncTransformAfter(2));
}

engine::Routine CarController::SyncTransformAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    engine::Physics::SyncTransforms();
}

void CarController::Animate(vehicles::DrivableVehicle& vehicle) {
    CarSpecific* record = carSpecific.Get();
    engine::Animator* doors = record != nullptr ? record->CarAnimator.Get() : nullptr;
    if (doors == nullptr || !vehicle.AnimateGetInOut) return;
    // The same LeftOpen trigger serves both directions; this flag tells getting in from the
    // getting out that DeInit plays.
    doors->SetBool("EnterInCar", true);
    doors->SetTrigger("LeftOpen");
}

void CarController::Update() {
    if (!inited) return;
    // A full axis of 1 at a steerRate of 1 turns the wheels by 30 degrees.
    const float steer = camera_controls::Controls::GetAxis(SteerAxeName) * SteerMaxAngle * steerRate;
    for (const auto& ref : steerWheels) {
        if (engine::WheelCollider* wheel = ref.Get()) wheel->SetSteerAngle(steer);
    }
}

float CarController::CalcMaxSpeed(bool isReverse) const {
    const vehicles::DrivableVehicle* vehicle = DrivableVehicle.Get();
    const float top = vehicle != nullptr ? vehicle->MaxSpeed : 100.0f;
    return (isReverse ? top * 0.5f : top) * PlayerStat(player::StatsList::DrivingMaxSpeed);
}

float CarController::CalcSpeedKmh() const {
    const engine::Rigidbody* body = MainRigidbody.Get();
    if (body == nullptr) return 0;
    // The projection on the forward axis leaves sideways sliding out and makes reversing negative:
    // 10 m/s straight ahead gives 36 km/h.
    return engine::Dot(body->Velocity(), body->GetTransform().Forward()) * 3.6f;
}

bool CarController::OnGround() const {
    for (const auto& ref : wheels) {
        if (const engine::WheelCollider* wheel = ref.Get(); wheel != nullptr && !wheel->IsGrounded()) return false;
    }
    return true;
}

// One grounded wheel is enough here, while OnGround wants them all. The two also differ on an
// empty list, where this one returns false.
bool CarController::EnabledToExit() {
    for (const auto& ref : wheels) {
        if (const engine::WheelCollider* wheel = ref.Get(); wheel != nullptr && wheel->IsGrounded()) return true;
    }
    return false;
}

void CarController::FixedUpdate() {
    VehicleController::FixedUpdate();
    if (!inited) {
        // The brake clip loops, so a car released in the middle of braking has to silence it here.
        // The flag stays set until a source is there to stop.
        if (isBraking) {
            if (engine::AudioSource* brake = BrakeAudioSource.Get()) {
                isBraking = false;
                brake->Stop();
            }
        }
        return;
    }
    const float dt = engine::Time::FixedDeltaTime();
    // Braking, gears, pitch and the speed limit below all read this value, so it is refreshed
    // before them.
    speed = CalcSpeedKmh();
    float throttle = camera_controls::Controls::GetAxis(ThrottleAxeName);
    const float steer = camera_controls::Controls::GetAxis(SteerAxeName);
    // Tested on the whole part of the speed: below 1 km/h the car no longer counts as braking.
    isBraking = throttle * std::trunc(speed) < 0;
    BrakeEffect();
    // The throttle is cleared after braking was judged from the raw axis, so brakes and tail
    // lights still answer with the engine off. A zero throttle also holds the gearbox and lets the
    // pitch sink.
    if (!engineEnabled) throttle = 0;
    ShiftGears(throttle);
    ProceedEnginePitchSound(throttle);
    engine::Rigidbody* body = MainRigidbody.Get();
    vehicles::DrivableVehicle* vehicle = DrivableVehicle.Get();
    if (body == nullptr || vehicle == nullptr) return;
    const engine::Transform& t = body->GetTransform();
    // Throttle against the motion must work even above the limit: at 110 km/h with a limit of 100,
    // pulling back still slows the car, while pushing on adds no more force.
    const bool opposing = (throttle < 0 && speed > 0) || (throttle > 0 && speed < 0);
    if (std::abs(speed) < CalcMaxSpeed(speed < 0) || opposing) {
        if (OnGround()) {
            // The pull needs all wheels down. With a 0.02 second step and full throttle it is
            // 16000 before the other factors, and a gearEffect of 0.5 right after an upshift
            // halves it.
            body->AddForce(t.Forward() * (throttle * PullForce * dt * gearEffect * vehicle->Acceleration *
                                          PlayerStat(player::StatsList::CarAcceleration)));
        }
        const float count = static_cast<float>(wheels.size());
        for (const auto& ref : wheels) {
            engine::WheelCollider* wheel = ref.Get();
            if (wheel == nullptr) continue;
            if (isBraking) {
                wheel->SetMotorTorque(0);
                wheel->SetBrakeTorque(800000);
            } else {
                // The torque is shared between the wheels: four wheels, full throttle and a 0.02
                // second step give 0.02 * 30000 / 4 = 150 each.
                wheel->SetMotorTorque(dt * throttle * EngineTorque / count);
                wheel->SetBrakeTorque(0);
            }
        }
    }
    // The sign flips the turn while reversing, so that the body swings the way the steered wheels
    // lead it. A standing car counts as going forward.
    body->AddTorque(t.Up() * ((speed >= 0 ? 1.0f : -1.0f) * steer * RotateForce * dt));
    vehicle->ApplyStabilization(dt * StabilizationForce);
}

// Moves at most one gear per call, except that a stopped or reversing car drops straight to gear
// 0. With a step of 14 km/h, gear 3 is entered above 28 and left below 21; the gap keeps the box
// from hunting between two gears at a steady speed.
void CarController::ShiftGears(float throttle) {
    const float dt = engine::Time::FixedDeltaTime();
    const float s = speedToNextGear;
    int& g = currGear;
    shiftGearTimer -= dt;
    // Returning here also freezes gearEffect, so after an upshift the pull stays near half until
    // the timer runs out. The last test guards the division by the gear step below.
    if (shiftGearTimer > 0 || std::abs(throttle) < 0.2f || std::abs(speed) < 0.1f || s <= 0) return;
    // The recovery rate falls as the speed climbs through the gear. At 35 km/h in gear 3 with a
    // step of 14 it is 1 - 0.5 * 0.5 = 0.75. The integer division g / 6 adds 1 in gear 6 and
    // nothing below it.
    float a = 1 - 0.5f * ((speed - s * static_cast<float>(g - 1)) / s + static_cast<float>(g / 6));
    const int before = g;
    auto downShiftDue = [&] { return speed + s / 2 < s * static_cast<float>(g - 1); };
    if (speed <= 0 && g != 0) {
        g = 0;
        a = 1;
    } else if (speed > s) {
        // Gear 6 is tested first because it is the last one; the upshift branch after it would go
        // on to 7.
        if (g == 6) {
            if (downShiftDue()) --g;
        } else if (speed > s * static_cast<float>(g)) {
            ++g;
            gearEffect = 0.5f;
        } else if (g >= 2 && downShiftDue()) {
            --g;
        }
    } else if (g >= 2 && downShiftDue()) {
        --g;
    }
    if (g != before) shiftGearTimer = shiftGearTimeOut;
    gearEffect = Toward(gearEffect, 1, std::abs(a) * dt);
}

// Sets the pitch from the smoothed speed within the current gear, with reducePitch as memory
// between steps. Releasing the throttle or braking sets it and the pitch sinks to the low end.
// When throttle returns, the pitch first eases up to the target, and once within 0.01 of it the
// flag clears and the pitch follows directly, which avoids a jump.
void CarController::ProceedEnginePitchSound(float throttle) {
    engine::AudioSource* engineSound = EngineAudioSource.Get();
    if (!MainRigidbody || engineSound == nullptr) return;
    const float dt = engine::Time::FixedDeltaTime();
    const CarSpecific* record = carSpecific.Get();
    const float o = record != nullptr ? record->PitchOffset : 0.0f;
    const float s = speedToNextGear > 0 ? speedToNextGear : 1.0f;
    const int g = currGear;
    // With a 0.02 second step this closes 2 percent of the gap each time, so a sudden change of
    // speed does not jerk the sound.
    averageSpeed = Toward(averageSpeed, speed, dt);
    float low, target, high;
    if (g <= 1) {
        low = o + 0.4f;
        target = low + (std::abs(averageSpeed) / s + o) * low;
        high = o + 1.5f;
    } else {
        low = o + 0.45f;
        // Dividing by the gear makes the pitch drop on an upshift: at an average of 35 km/h and a
        // step of 14, gear 3 gives 35 / 42 = 0.83 and gear 4 gives 35 / 56 = 0.63, before the
        // offset.
        target = o + averageSpeed / (s * static_cast<float>(g));
        high = o + 2;
    }
    bool rising = false;
    if (std::abs(throttle) < 0.1f) {
        reducePitch = true;
    } else {
        ProceedEngineSound(g);
        rising = reducePitch;
    }
    float& pitch = engineSound->pitch;
    if (isBraking) {
        reducePitch = true;
        pitch = Toward(pitch, low, 5 * dt);
    } else if (rising) {
        pitch = std::clamp(Toward(pitch, target, 5 * dt), low, high);
        if (std::abs(pitch - target) <= 0.01f) reducePitch = false;
    } else if (!reducePitch) {
        if (OnGround()) {
            pitch = std::clamp(target, low, high);
        } else {
            // With a wheel off the ground the speed says little about the engine, so the pitch
            // drifts to the middle of the upper limit instead.
            pitch = Toward(pitch, high * 0.5f, high * dt);
        }
    } else {
        pitch = Toward(pitch, low, 5 * dt);
    }
}

void CarController::ProceedEngineSound(int gear) {
    engine::AudioSource* engineSound = EngineAudioSource.Get();
    const VehicleSound* sounds = vehicleSound.Get();
    if (engineSound == nullptr || sounds == nullptr || sounds->EngineSounds.empty()) return;
    const int last = static_cast<int>(sounds->EngineSounds.size()) - 1;
    // Gears beyond the list share its last clip: with three clips, gear 5 plays index 2. Moving
    // between such gears makes no shift sound, as the clip stays the same.
    const engine::AudioClip* clip = sounds->EngineSounds[static_cast<size_t>(std::clamp(gear, 0, last))];
    if (engineSound->Clip() != clip) {
        if (sounds->GearShiftSound != nullptr) {
            if (core::PointSoundManager* points = core::PointSoundManager::Instance()) {
                const core::AudioClip shift{sounds->GearShiftSound->name, sounds->GearShiftSound->length};
                points->PlaySoundAtPoint(GetTransform().Position(), shift, 1.0f);
            }
        }
        engineSound->SetClip(clip);
    }
    if (!engineSound->IsPlaying()) engineSound->Play();
}

void CarController::BrakeEffect() {
    const CarSpecific* record = carSpecific.Get();
    if (record == nullptr) return;
    engine::AudioSource* brake = BrakeAudioSource.Get();
    if (brake != nullptr && brake->IsPlaying() != isBraking) {
        // The sound starts above one gear step of speed, but once playing it goes on at lower
        // speeds until braking ends or a wheel leaves the ground.
        if (std::abs(speed) > speedToNextGear && isBraking) {
            brake->Play();
        } else {
            brake->Stop();
        }
    }
    if (brake != nullptr && !OnGround()) brake->Stop();
    if (record->Taillights.empty()) return;
    // The first light stands for the whole set, which spares switching every object on each step.
    // The lights must therefore change together.
    const engine::GameObject* first = record->Taillights.front().Get();
    if (first != nullptr && first->ActiveSelf() != isBraking) {
        for (const auto& light : record->Taillights) {
            if (engine::GameObject* l = light.Get()) l->SetActive(isBraking);
        }
    }
}

void CarController::Particles(const engine::Collision& collision) {
    if (collision.contacts.empty() || !ScratchParticles.IsSet()) return;
    const engine::ContactPoint& first = collision.contacts.front();
    const engine::Vector3 n = first.normal;
    const engine::Vector3 v = collision.relativeVelocity;
    // This double product leaves the part of the velocity that runs along the surface. For a
    // normal of (0, 1, 0) and a velocity of (4, -3, 0) it is (4, 0, 0).
    engine::Vector3 w = engine::Cross(engine::Cross(n, v), n);
    const float length = engine::Magnitude(w);
    // A head-on hit has no part along the surface; the zero vector avoids dividing by nothing and
    // then fails the speed test below.
    w = length < 0.00001f ? engine::Vector3(0) : w / length;
    const float along = engine::Dot(w, v);
    // Sparks need a fast and shallow scrape. The example above passes with 4 over 3 and 4 / 5 =
    // 0.8 over 0.7; a velocity of (4, -5, 0) gives about 0.62 and is dropped.
    if (std::abs(along) <= minScratchVelocity || engine::Dot(w, engine::Normalize(v)) <= normalizedImpactAngle) return;
    core::PoolManager* pools = core::PoolManager::Instance();
    if (pools == nullptr) return;
    engine::GameObject& sparks =
        pools->GetFromPool(ScratchParticles, first.point, engine::LookRotation(w + v, engine::Vector3(0, 1, 0)));
    pools->ReturnToPoolWithDelay(&sparks, 1);
}

void CarController::OnHit(engine::Vector3 point) {
    if (core::PointSoundManager* points = core::PointSoundManager::Instance()) points->PlaySoundAtPoint(point, "Hit");
    if (player::SparksHitEffect* sparks = player::SparksHitEffect::Instance()) sparks->Emit(point);
}

void CarController::StopVehicle(bool inMoment) {
    if (engine::Rigidbody* body = MainRigidbody.Get(); body != nullptr && inMoment) body->SetVelocity({0, 0, 0});
    for (const auto& ref : wheels) {
        if (engine::WheelCollider* wheel = ref.Get()) wheel->SetBrakeTorque(BrakeTorque);
    }
    if (VehicleStatus* status = vehicleStatus.Get()) {
        if (engine::Collider* main = status->MainCollider.Get()) main->SetMaterial(standartFrictionMaterial);
    }
}

void CarController::Drowning() {
    if (!inited) return;
    VehicleController::Drowning();
    if (engine::AudioSource* engineSound = EngineAudioSource.Get()) engineSound->Stop();
    for (const auto& ref : wheels) {
        if (engine::WheelCollider* wheel = ref.Get()) wheel->SetBrakeTorque(BrakeTorque);
    }
}

void CarController::DeInit(std::function<void()> done) {
    // The brakes are set through the wheel list, so this has to come before the list is cleared.
    StopVehicle(false);
    if (engine::AudioSource* engineSound = EngineAudioSource.Get()) engineSound->Stop();
    inited = false;
    wheels.clear();
    steerWheels.clear();
    EnableEngine();
    CarSpecific* record = carSpecific.Get();
    engine::Animator* doors = record != nullptr ? record->CarAnimator.Get() : nullptr;
    const vehicles::DrivableVehicle* vehicle = DrivableVehicle.Get();
    if (doors != nullptr && vehicle != nullptr && vehicle->AnimateGetInOut) {
        doors->SetBool("EnterInCar", false);
        doors->SetTrigger("LeftOpen");
        // The callback waits here while the doors move; FinishDeInit hands it to the common
        // detaching.
        deInitAction = std::move(done);
        deInitPending = true;
        deInitRoutine = StartRoutine(DeInitAfter(record->GetOutAnimationTime));
    } else {
        VehicleController::DeInit(std::move(done));
    }
    inited = false;
}

engine::Routine CarController::DeInitAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    // The handle is dropped first so that FinishDeInit does not stop the very routine it is being
    // called from.
    deInitRoutine = {};
    FinishDeInit();
}

void CarController::FinishDeInit() {
    if (!deInitPending) return;
    // Clearing the flag before anything else makes a second call return at once, so the detaching
    // and its callback are handed on a single time.
    deInitPending = false;
    if (deInitRoutine) StopRoutine(deInitRoutine);
    deInitRoutine = {};
    std::function<void()> done = std::move(deInitAction);
    deInitAction = nullptr;
    VehicleController::DeInit(std::move(done));
}

}  // namespace game::vehicles
