/*
 * Drives a tank by giving each side's wheel colliders their own motor torque, and shows the result
 * on wheels, gears, track bones and track texture. Init collects the parts and must precede
 * everything else. Each physics step applies torque and brakes from the stored inputs, then reads
 * new ones and updates speed, engine sound and dust. Each frame, Update places the visuals on the
 * ground and adds up the wheel spin that the gears read in the physics step. DisableEngine and
 * DeInit end the sound and return the dust to its pool.
 */
#include "vehicles/models/tank_controller.h"

#include <algorithm>
#include <cmath>

#include "camera_controls/input/controls.h"
#include "core/audio/sound_manager.h"
#include "core/pools/pool_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/time/time.h"
#include "player/progress/stats_manager.h"
#include "vehicles/models/drivable_tank.h"

namespace game::vehicles {

namespace {

// Without a stats manager the factor is 1, which leaves the value it multiplies unchanged.
float PlayerStat(player::StatsList stat) {
    const player::StatsManager* stats = player::StatsManager::Instance();
    return stats != nullptr ? stats->GetPlayerStat(stat) : 1.0f;
}

// The clamped fraction means the value can reach the target but not overshoot it.
float Toward(float value, float target, float t) {
    return value + (target - value) * std::clamp(t, 0.0f, 1.0f);
}

// The spin of a side's middle wheel: every wheel, gear and the track of that side show it.
float MiddleSpin(const std::vector<float>& spin) {
    // Integer division picks index 2 for four wheels as well as for five.
    return spin.empty() ? 0.0f : spin[spin.size() / 2];
}

// A short list and an unset reference both give null, which RpmAt reads as 0 and GroundedAt as not
// grounded.
const engine::WheelCollider* At(const std::vector<engine::Ref<engine::WheelCollider>>& wheels, size_t i) {
    return i < wheels.size() ? wheels[i].Get() : nullptr;
}

float RpmAt(const std::vector<engine::Ref<engine::WheelCollider>>& wheels, size_t i) {
    const engine::WheelCollider* wheel = At(wheels, i);
    return wheel != nullptr ? wheel->Rpm() : 0.0f;
}

bool GroundedAt(const std::vector<engine::Ref<engine::WheelCollider>>& wheels, size_t i) {
    const engine::WheelCollider* wheel = At(wheels, i);
    return wheel != nullptr && wheel->IsGrounded();
}

}  // namespace

void TankController::Init(vehicles::DrivableVehicle& vehicle) {
    engineEnabled = true;
    VehicleController::Init(vehicle);
    core::SoundManager& sounds = core::SoundManager::instance();
    currentVolume = sounds.GetSoundValue();
    // The listener only changes currentVolume; EngineSound then eases the playing loop toward it.
    // It captures this, so its subscription is held in a member of the controller.
    gameSoundChanged = sounds.AddValueChangeListener(core::SoundManager::SoundType::GameSound, [this](float v) {
        currentVolume = core::SoundManager::instance().GetSoundValue() * v;
    });
    if (engine::AudioSource* loop = EngineRunningAudioSource.Get()) {
        loop->SetClip(EngineRunningAudioClip);
        loop->loop = true;
        loop->volume = currentVolume;
        loop->Play();
    }
    if (const auto* tank = dynamic_cast<const DrivableTank*>(&vehicle)) {
        WheelTransformLeft = tank->WheelTransformLeft;
        WheelTransformsRight = tank->WheelTransformsRight;
        WheelCollidersLeft = tank->WheelCollidersLeft;
        WheelCollidersRight = tank->WheelCollidersRight;
        UselessGearTransformsLeft = tank->UselessGearTransformsLeft;
        UselessGearTransformsRight = tank->UselessGearTransformsRight;
        TrackBoneTransformsLeft = tank->TrackBoneTransformsLeft;
        TrackBoneTransformsRight = tank->TrackBoneTransformsRight;
        TrackObjectLeft = tank->TrackObjectLeft;
        TrackObjectRight = tank->TrackObjectRight;
        ExhaustGasPoint = tank->ExhaustGasPoint;
    }
    // Compared with speed, which is three times the velocity: a limit of 80 with a factor of 1
    // cuts the engine above about 26.7 units per second.
    MaxSpeed = vehicle.MaxSpeed * PlayerStat(player::StatsList::DrivingMaxSpeed);
    // Left wheels come first, so index 0 is the first left wheel when that side has any. Braking
    // and reversing both read its rpm.
    allWheelColliders = WheelCollidersLeft;
    allWheelColliders.insert(allWheelColliders.end(), WheelCollidersRight.begin(), WheelCollidersRight.end());
    core::PoolManager* pools = core::PoolManager::Instance();
    if (WheelSlipPrefab.IsSet() && pools != nullptr) {
        const engine::Quaternion facing = vehicle.GetTransform().Rotation();
        for (const auto& ref : allWheelColliders) {
            engine::WheelCollider* wheel = ref.Get();
            if (wheel == nullptr) continue;
            engine::GameObject& dust = pools->GetFromPool(WheelSlipPrefab, wheel->GetTransform().Position(), facing);
            dust.GetTransform().SetParent(&wheel->GetTransform(), true);
            wheelParticles.emplace_back(dust.GetComponent<engine::ParticleSystem>());
        }
    }
    if (engine::Rigidbody* body = MainRigidbody.Get()) body->SetMaxAngularVelocity(MaxAngularVelocity);
    // One spin entry per collider, restarted at zero, because AlignSide adds to them by wheel
    // index.
    rotationValueLeft.assign(WheelCollidersLeft.size(), 0);
    rotationValueRight.assign(WheelCollidersRight.size(), 0);
}

void TankController::FixedUpdate() {
    VehicleController::FixedUpdate();
    // With the engine off the brakes are not rewritten here, so the torque DeInit leaves on the
    // wheels stays.
    if (!IsInitialized || !engineEnabled) return;
    RotateGears(UselessGearTransformsLeft, WheelCollidersLeft, rotationValueLeft);
    RotateGears(UselessGearTransformsRight, WheelCollidersRight, rotationValueRight);
    ApplyEngine();
    ApplyBrakes();
    // Read after the torques: the engine and brakes act on the inputs of the step before.
    ReadInputs();
    EngineSound();
    WheelDust();
}

void TankController::RotateGears(const std::vector<engine::Ref<engine::Transform>>& gears,
                                 const std::vector<engine::Ref<engine::WheelCollider>>& wheels,
                                 const std::vector<float>& spin) {
    // Gears share the spin of the middle wheel but take position in the list, steer angle and base
    // rotation from the wheel of the same index. Gears beyond the last wheel are left alone.
    const float turn = MiddleSpin(spin);
    for (size_t i = 0; i < gears.size(); ++i) {
        engine::Transform* gear = gears[i].Get();
        const engine::WheelCollider* wheel = At(wheels, i);
        if (gear == nullptr || wheel == nullptr) continue;
        gear->SetRotation(wheel->GetTransform().Rotation() * engine::Euler(turn, wheel->SteerAngle(), 0));
    }
}

void TankController::ApplyEngine() {
    engine::Rigidbody* body = MainRigidbody.Get();
    const bool tooFast = speed > MaxSpeed;
    const float curve = EngineTorqueCurve.Evaluate(speed);
    // The sign makes steering add torque on the left and take it from the right. Throttle 1 with
    // steer 0.5 gives inputs 1 and 0.5; throttle 0 with steer 1 gives 1 and -1, which turns the
    // tank on the spot.
    auto drive = [&](const std::vector<engine::Ref<engine::WheelCollider>>& wheels, float sign) {
        for (const auto& ref : wheels) {
            engine::WheelCollider* wheel = ref.Get();
            if (wheel == nullptr) continue;
            float torque = 0;
            if (tooFast) {
                torque = 0;
            } else if (reversing) {
                // Reverse drives both sides equally, without the curve or the ground test, and
                // stops pushing at speed 30, a velocity of 10.
                torque = speed < 30 ? motorInput * EngineTorque : 0.0f;
            } else if (wheel->IsGrounded() && std::abs(wheel->Rpm()) < MaxWheelRpm) {
                // Negative throttle counts as zero here: until reversing is set, pulling back
                // slows the tank through ApplyBrakes and not through the motor.
                const float input = std::clamp(
                    std::clamp(motorInput, 0.0f, 1.0f) + std::clamp(steerInput * sign, -1.0f, 1.0f), -1.0f, 1.0f);
                torque = input * EngineTorque * curve;
            }
            wheel->SetMotorTorque(torque);
        }
    };
    drive(WheelCollidersLeft, 1);
    drive(WheelCollidersRight, -1);
    if (tooFast || body == nullptr) return;
    // The tracks alone turn a heavy hull slowly: a push about its own up axis helps, while it
    // stands on the ground and does not spin already.
    const bool grounded = GroundedAt(WheelCollidersLeft, 2) || GroundedAt(WheelCollidersRight, 2);
    // Ground contact is judged by the third wheel of either side, so a side with fewer than three
    // wheels never counts. Acceleration mode makes the push independent of the hull's mass.
    if (grounded && std::abs(body->AngularVelocity().y) < 1) {
        // The push changes direction in reverse: steer 1 gives 3 going forward and -3 when
        // reversing, with the default SteerTorque.
        const float turn = steerInput * SteerTorque * (reversing ? -1.0f : 1.0f);
        body->AddRelativeTorque({0, turn, 0}, engine::ForceMode::Acceleration);
    }
}

void TankController::ApplyBrakes() {
    const float firstRpm = RpmAt(allWheelColliders, 0);
    float brake = 0;
    if (motorInput != 0) {
        // Pairs with the reversing test in ReadInputs, as both limits are 50 rpm. Full back
        // throttle at 80 rpm brakes with 250; at 30 rpm the brake is released and the motor
        // reverses instead.
        brake = motorInput < -0.1f && firstRpm > MinSpeedToHardBrake ? BrakeTorque * std::abs(motorInput) : 0.0f;
    } else {
        // A tank left alone holds itself.
        brake = speed < SmoothBrakeSpeed && std::abs(steerInput) < 0.1f ? BrakeTorque / SmoothBrakeTorqueReducer : 0.0f;
    }
    BrakeAll(brake);
}

void TankController::ReadInputs() {
    motorInput = camera_controls::Controls::GetAxis(ThrottleAxeName);
    steerInput = camera_controls::Controls::GetAxis(SteerAxeName);
    // Decided from the wheel's rpm and not from speed, which has no sign.
    reversing = motorInput < 0 && RpmAt(allWheelColliders, 0) < SpeedToReversing;
    // Rolling backwards without reverse input, the stick turns the tank the way it looks.
    if (RpmAt(WheelCollidersLeft, 0) < MoveDownRpm && RpmAt(WheelCollidersRight, 0) < MoveDownRpm && !reversing)
        steerInput = -steerInput;
    engine::Rigidbody* body = MainRigidbody.Get();
    if (body != nullptr) {
        const engine::Vector3 velocity = body->Velocity();
        speed = engine::Magnitude(velocity) * ToShowSpeedMultipler;
        const float forward = body->GetTransform().InverseTransformDirection(velocity).z;
        const float dt = engine::Time::FixedDeltaTime();
        // Measured along the hull's forward axis. Going from 4 to 4.1 in 0.02 s gives 5, hence a
        // drag of 0.5 below; slowing down gives a negative value and so no drag. lastVelocity may
        // be overwritten only after this.
        acceleration = dt > 0 ? (forward - lastVelocity) / dt : 0.0f;
        lastVelocity = forward;
        body->SetDrag(std::clamp(acceleration / AccelerationReducer, 0.0f, 1.0f));
    }
    // The rpms are summed with their signs, so tracks turning in opposite directions cancel out
    // and the engine stays near idle. At 200 rpm on both sides the result is 1000 + 400 × 5 =
    // 3000.
    const float both = RpmAt(WheelCollidersLeft, 0) + RpmAt(WheelCollidersRight, 0);
    engineRPM = std::clamp(MinEngineRPM + std::abs(both) * EngineRpmMultipler, MinEngineRPM, MaxEngineRPM);
}

void TankController::EngineSound() {
    engine::AudioSource* loop = EngineRunningAudioSource.Get();
    if (loop == nullptr) return;
    // At a 0.02 s step, pitch and volume each close 4% of the gap to their targets, so sudden
    // input is heard as a gradual change.
    const float step = 2 * engine::Time::FixedDeltaTime();
    const float load =
        std::clamp(std::clamp(motorInput, 0.0f, 1.0f) + std::min(std::abs(steerInput), 0.5f), 0.35f, 0.85f);
    // At idle with default limits this is about 0.056 + 0.35, a pitch near 0.64. At 5000 rpm under
    // full load it exceeds 1 and the pitch is held at 1.
    const float h = (engineRPM - MinEngineRPM / 1.5f) / (MinEngineRPM + MaxEngineRPM) + load;
    const float pitch = h < 0 ? 0.4f : 0.4f + 0.6f * std::min(h, 1.0f);
    loop->pitch = Toward(loop->pitch, pitch, step);
    const float volume =
        currentVolume *
        std::clamp(std::min(std::abs(motorInput), 1.0f) + std::min(std::abs(steerInput), 1.0f), 0.35f, 0.85f);
    loop->volume = Toward(loop->volume, volume, step);
}

void TankController::WheelDust() {
    if (!WheelSlipPrefab.IsSet()) return;
    for (size_t i = 0; i < wheelParticles.size(); ++i) {
        if (engine::ParticleSystem* dust = wheelParticles[i].Get())
            dust->emission.enabled = speed > SmokeInitMinSpeed && GroundedAt(allWheelColliders, i);
    }
}

void TankController::Update() {
    // The engine state is not checked, so wheels and tracks keep following the ground after
    // DisableEngine.
    if (!IsInitialized) return;
    AlignSide(WheelTransformLeft, WheelCollidersLeft, TrackBoneTransformsLeft, rotationValueLeft,
              TrackObjectLeft.Get());
    AlignSide(WheelTransformsRight, WheelCollidersRight, TrackBoneTransformsRight, rotationValueRight,
              TrackObjectRight.Get());
}

void TankController::AlignSide(const std::vector<engine::Ref<engine::Transform>>& visuals,
                               const std::vector<engine::Ref<engine::WheelCollider>>& wheels,
                               const std::vector<engine::Ref<engine::Transform>>& bones, std::vector<float>& spin,
                               engine::Renderer* track) {
    const vehicles::DrivableVehicle* vehicle = DrivableVehicle.Get();
    // Suspension, radius and track offset are multiplied by the vehicle's scale because the ray
    // and positions are in world units. The centre gets its scale from TransformPoint.
    const float scale = vehicle != nullptr ? vehicle->GetTransform().LocalScale().y : 1.0f;
    const float dt = engine::Time::DeltaTime();
    for (size_t i = 0; i < visuals.size() && i < wheels.size(); ++i) {
        engine::Transform* visual = visuals[i].Get();
        const engine::WheelCollider* wheel = wheels[i].Get();
        if (visual == nullptr || wheel == nullptr) continue;
        engine::Transform* bone = i < bones.size() ? bones[i].Get() : nullptr;
        const engine::Transform& t = wheel->GetTransform();
        const engine::Vector3 centre = t.TransformPoint(wheel->Center());
        const engine::Vector3 up = t.Up();
        const float suspension = wheel->SuspensionDistance() * scale;
        const float radius = wheel->Radius() * scale;
        const float offset = TrackOffset * scale;
        engine::RaycastHit hit;
        // The ray reaches exactly as far as the bottom of the tyre at full suspension travel, so a
        // miss means the wheel hangs free.
        if (GroundUnder(centre, -up, suspension + radius, hit)) {
            visual->SetPosition(hit.point + up * radius);
            if (bone != nullptr) bone->SetPosition(hit.point + up * offset);
        } else {
            // The wheel hangs at full travel, with the bone still the offset above its lowest
            // point. With suspension 0.3, radius 0.5 and offset 0.1, the wheel sits 0.3 and the
            // bone 0.7 below the centre, while the tyre ends at 0.8.
            visual->SetPosition(centre - up * suspension);
            if (bone != nullptr) bone->SetPosition(centre - up * (suspension + radius - offset));
        }
        visual->SetRotation(t.Rotation() * engine::Euler(MiddleSpin(spin), 0, 0));
        // One rpm is 6 degrees per second, so 100 rpm over 0.02 s adds 12 degrees. The sum is not
        // wrapped at 360, which would make the track texture jump.
        if (i < spin.size()) spin[i] += wheel->Rpm() * RpmMultipler * dt;
    }
    if (track == nullptr) return;
    // 1000 degrees of spin shift the texture by one full repeat at the default multiplier. Both
    // maps get the same offset so that relief and colour stay together.
    const float u = MiddleSpin(spin) / OffsetReducer * TrackScrollSpeedMultipler;
    const std::shared_ptr<engine::Material> material = track->GetMaterial();
    if (material == nullptr) return;
    material->SetTextureOffset("_MainTex", {u, 0});
    material->SetTextureOffset("_BumpMap", {u, 0});
}

bool TankController::GroundUnder(engine::Vector3 from, engine::Vector3 down, float length,
                                 engine::RaycastHit& ground) const {
    const vehicles::DrivableVehicle* vehicle = DrivableVehicle.Get();
    bool found = false;
    // All hits are needed because the tank's own colliders may lie nearer than the ground. The
    // loop keeps the smallest distance and so does not depend on the order of the hits; ground is
    // written only when something is found.
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(
             from, down, length, engine::Physics::DefaultRaycastLayers, engine::QueryTriggerInteraction::Ignore)) {
        // The tank's own hull, turret and wheels are not the ground.
        if (vehicle != nullptr && hit.transform != nullptr && hit.transform->IsChildOf(vehicle->GetTransform()))
            continue;
        if (!found || hit.distance < ground.distance) ground = hit;
        found = true;
    }
    return found;
}

void TankController::DisableEngine() {
    VehicleController::DisableEngine();
    // Dust is taken from the pool only in Init, so it does not come back before the next
    // attaching.
    ReturnDust();
    StopEngineLoop();
    engineEnabled = false;
}

void TankController::Drowning() {
    VehicleController::Drowning();
    // Comes after the base call, so this braking torque is the last one written here.
    BrakeAll(BrakeTorque);
}

void TankController::DeInit(std::function<void()> done) {
    engineEnabled = false;
    VehicleController::DeInit(std::move(done));
    // These steps use the controller's own members after the base call, so the controller must
    // still exist once that call returns, whatever the callback does.
    StopEngineLoop();
    ReturnDust();
    // Ten times the normal brake, 2500 by default, holds the tank left behind.
    BrakeAll(BrakeTorque * DeInitBrakeMultipler);
}

void TankController::StopEngineLoop() {
    if (engine::AudioSource* loop = EngineRunningAudioSource.Get()) loop->Stop();
}

void TankController::ReturnDust() {
    core::PoolManager* pools = core::PoolManager::Instance();
    for (const auto& ref : wheelParticles) {
        if (engine::ParticleSystem* dust = ref.Get(); dust != nullptr && pools != nullptr) pools->ReturnToPool(dust);
    }
    // Cleared even without a pool manager. A second call, as when DeInit follows DisableEngine,
    // then finds nothing to return twice.
    wheelParticles.clear();
}

// Replaces the torque on each wheel instead of adding to it, so the latest caller decides.
void TankController::BrakeAll(float torque) {
    for (const auto& ref : allWheelColliders) {
        if (engine::WheelCollider* wheel = ref.Get()) wheel->SetBrakeTorque(torque);
    }
}

}  // namespace game::vehicles
