// The player body's rules beside its physics step: stamina, falls and superhero landings,
// swimming and drowning, footsteps and the flight sound.
#include <algorithm>
#include <cmath>
#include <vector>

#include "camera_controls/camera/effect_manager.h"
#include "camera_controls/camera/fall.h"
#include "camera_controls/input/sprint_button.h"
#include "core/audio/sound_manager.h"
#include "core/pools/pool_manager.h"
#include "core/world/explosion.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "items_shop/boosters/refill_stamina_manager.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "player/interactions/player_interactions_manager.h"
#include "player/movement/animation_controller.h"
#include "player/movement/surface_sensor.h"

namespace game::player {

namespace {

// The camera's dip of a hard landing.
void PlayFallEffect(float impactVelocity) {
    camera_controls::EffectManager* effects = camera_controls::EffectManager::Instance();
    if (effects == nullptr) return;
    camera_controls::Fall& fall = effects->Create<camera_controls::Fall>();
    fall.ImpactVelocity = impactVelocity;
    fall.Play();
}

}  // namespace

// Works in fixed steps: a cost is an amount per second, so a cost of 10 at a step of 0.02 takes
// 0.2. The refill, the swimming cost and the sprint check run in that order, and what follows sees
// sprint already cancelled if stamina was short.
void Player::ProceedStamina() {
    const float dt = engine::Time::FixedDeltaTime();
    CharacterStat& stamina = stats.stamina;
    const AnimationController* controller = animController.Get();
    const float forward = controller != nullptr ? controller->GetForwardAmount() : 0;
    const float cost = IsFlying() ? StaminaPerFlySprint : StaminaPerSprint;

    StaminaRefillDelay -= dt;
    // The delay runs down on every step, but each step of paid sprinting sets it back, so the
    // refill waits for the full timeout after the last one.
    if (StaminaRefillDelay <= 0 && !inputs.sprint && !inputs.jump && forward < 5 && !IsSwimming)
        stamina.DoFixedUpdate();
    if (IsSwimming) stamina.SetAmount(-StaminaPerSwim * dt);

    camera_controls::SprintButton* button = sprintButton.Get();
    if (button != nullptr) button->SetSprint(inputs.sprint);
    // Sprint needs a whole second's cost in reserve, not just some stamina: at a cost of 10, a
    // level of 9.9 cancels it.
    if (inputs.sprint && stamina.Current < cost) {
        inputs.sprint = false;
        if (CharacterStatDisplay* display = stamina.StatDisplay.Get()) display->OnChanged(cost);
    }
    // Holding sprint without moving forward costs nothing and does not delay the refill.
    if (inputs.sprint && forward > 0) {
        stamina.SetAmount(-cost * dt);
        StaminaRefillDelay = StaminaRefillDelayTimeout;
    }
    if (!inputs.sprint) {
        if (button != nullptr) button->HideFx();
    } else {
        // Sprinting forces full forward input. It comes after the check above, so a cancelled
        // sprint leaves the player's own input alone.
        inputs.moveInput.y = 1;
        if (button != nullptr) button->ShowFx();
    }
    // Asked every step below the threshold; the popup's own quiet time stops the repeat.
    if (stamina.Current < StaminaPerJump || stamina.Current < StaminaPerSprint) {
        if (items_shop::RefillStaminaManager* refill = items_shop::RefillStaminaManager::Instance()) refill->Show();
    }
    if (engine::AudioSource* breath = StaminaAduioSource.Get()) {
        // With a maximum of 100 the breathing plays below 15. The IsPlaying test keeps it from
        // restarting on each step.
        if (stamina.Current < stamina.Max * 0.15f) {
            if (!breath->IsPlaying()) breath->Play();
        } else if (breath->IsPlaying()) {
            breath->Stop();
        }
    }
}

// Charges without checking that enough stamina is left; that is up to the caller.
void Player::ChangeStaminaForJump() {
    stats.stamina.SetAmount(-StaminaPerJump);
    StaminaRefillDelay = StaminaRefillDelayTimeout;
}

void Player::RefillStamina() {
    stats.stamina.SetAmount(stats.stamina.Max);
}

// The handler is chosen when joining, so a later change of useSuperheroLandings takes effect on
// the next call. The handlers hold a bare pointer to this body, so the subscription must not
// outlive it.
void Player::UpdateOnFallImpact() {
    AnimationController* controller = animController.Get();
    if (controller == nullptr) return;
    if (controller->useSuperheroLandings) {
        fallImpactSubscription =
            controller->OnFallImpactCallback.Join([this](engine::Vector3 v) { OnFallImpactSuperhero(v); });
    } else {
        fallImpactSubscription = controller->OnFallImpactCallback.Join([this](engine::Vector3 v) { OnFallImpact(v); });
    }
}

// Damage grows with the square of the speed above the threshold. With a threshold of 10, a fall at
// 25 and a mass of 75, it is 15 * 15 * 75 / 75 = 225.
void Player::OnFallImpact(engine::Vector3 velocity) {
    const float speed = std::fabs(velocity.y);
    if (speed > FallVelocityTreshhold && !IsInWater) {
        const engine::Rigidbody* body = MainRigidbody();
        const float mass = body != nullptr ? body->Mass() : 1;
        const float excess = speed - FallVelocityTreshhold;
        OnHit(DamageType::Collision, nullptr, excess * excess * mass / 75, GetTransform().Position(),
              GetTransform().Up(), 0);
        // A fall that killed has already laid the body down for good; it must not get up again.
        if (!Dead && !RDCollInvul()) ReplaceOnRagdoll(true);
    }
    if (engine::Time::TimeSinceLevelLoad() > 5) PlayFallEffect(speed);
}

// Deals no damage and judges the weighted velocity on all axes, not just the fall speed.
void Player::OnFallImpactSuperhero(engine::Vector3 velocity) {
    if (engine::Time::TimeSinceLevelLoad() < 2) return;
    const engine::Vector3 weighted = velocity * TriggerSpeedMults;
    const float speed = engine::Magnitude(weighted);
    if (speed >= TriggerSpeed && !IsInWater) {
        PlayFallEffect(speed);
        LandingExplosion();
    }
}

void Player::LandingExplosion() {
    if (!LandingExplosionPrefab.IsSet() || !UseSuperLandingExplosion) return;
    core::PoolManager* pools = core::PoolManager::Instance();
    if (pools == nullptr) return;
    const SurfaceSensor* sensor = Sensor();
    const engine::Vector3 at = GetTransform().Position();
    // The blast sits at the sensed ground height, not at the body's: ground at 3 and an offset of
    // 0.1 put it at 3.1. The offset is in world axes and does not turn with the body.
    const float ground = sensor != nullptr ? sensor->CurrGroundSurfaceHeight() : at.y;
    const engine::Vector3 point{at.x + LandingExplosionOffset.x, ground + LandingExplosionOffset.y,
                                at.z + LandingExplosionOffset.z};
    engine::GameObject& blast = pools->GetFromPool(LandingExplosionPrefab, point, engine::Identity());
    if (auto* explosion = blast.GetComponent<core::Explosion>()) {
        // The hero's own object is on the list of those the blast ignores.
        const std::vector<engine::GameObject*> ignored{&GetGameObject()};
        explosion->Init(this, ignored);
    }
}

bool Player::CheckSwiming() {
    const SurfaceSensor* sensor = Sensor();
    if (sensor == nullptr || IsFlying() || !IsInWater) return false;
    if (sensor->CurrWaterSurfaceHeight() - GetTransform().Position().y <= std::fabs(SwimOffset)) return false;
    Human::Swim();
    return true;
}

bool Player::CheckDrowning() {
    const SurfaceSensor* sensor = Sensor();
    if (sensor == nullptr || !sensor->InWater() || IsFlying()) return false;
    const PlayerInteractionsManager* interactions = PlayerInteractionsManager::Instance();
    const bool inVehicle = interactions != nullptr && interactions->inVehicle;
    // In a vehicle under water drowning starts at once; on foot it takes swimming with no stamina
    // left.
    if (!inVehicle && !(IsSwimming && stats.stamina.Current <= 0)) return false;
    // The damage is spread over time: a maximum of 100 and a DamagePerDrow of 20 ask for 5 per
    // second.
    OnHit(DamageType::Water, nullptr, Health.Max / DamagePerDrow * engine::Time::FixedDeltaTime(), engine::Vector3(0),
          engine::Vector3(0));
    return true;
}

void Player::Swim() {
    IsSwimming = CheckSwiming();
}

void Player::Footsteps() {
    engine::AudioSource* source = AudioSource.Get();
    const AnimationController* controller = animController.Get();
    if (IsFlying()) {
        if (source == nullptr || controller == nullptr) return;
        // The flight sounds are the default body's.
        const PlayerManager* players = PlayerManager::Instance();
        const Player* origin = players != nullptr && players->DefaultPlayer ? players->DefaultPlayer.Get() : this;
        const std::vector<engine::AudioClip>& sounds = origin->FlySounds;
        if (!source->IsPlaying() && !sounds.empty()) {
            const int pick = engine::World::Current().random.Range(0, static_cast<int>(sounds.size()));
            source->SetClip(&sounds[static_cast<size_t>(pick)]);
            source->Play();
            FlyingSound = true;
        }
        // The louder of the two movement amounts sets the base, and h is simply height divided by
        // MaxHigh. At half height and m = 1, pitch is 1 + 0.75 * 0.25 = 1.1875 and the volume
        // factor is 1.25.
        const float m = std::max(std::fabs(controller->GetForwardAmount()), std::fabs(controller->GetStrafeAmount()));
        const float h = 1 - (controller->MaxHigh - GetTransform().Position().y) / controller->MaxHigh;
        source->pitch = m + 0.75f * h * h;
        source->volume = (m + h * h) * core::SoundManager::instance().GetSoundValue();
        return;
    }
    // Runs once after a flight: the shared source is stopped and gets its normal pitch and volume
    // back, or the footsteps would inherit those of the flight.
    if (FlyingSound && source != nullptr) {
        source->Stop();
        source->pitch = 1;
        source->volume = core::SoundManager::instance().GetSoundValue();
        FlyingSound = false;
    }
    Human::Footsteps();
}

}  // namespace game::player
