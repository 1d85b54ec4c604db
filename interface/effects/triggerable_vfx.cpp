/*
 * Plays and stops a group of particle effects as game events ask. The base class sets the order,
 * quieting the effects and then calling the virtual binding hook, and undoes both on destruction.
 * The flight variant fills in the hooks with the default player's flight and enable events.
 */
#include "interface/effects/triggerable_vfx.h"

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/particle_system.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "player/movement/animation_controller.h"

namespace game::interface {

void TriggerableVFX::Start() {
    StopVFX();
    SetTriggerEvent();
}

void TriggerableVFX::OnDestroy() {
    StopVFX();
    UnsetTriggerEvent();
}

void TriggerableVFX::StartVFX() {
    for (const engine::Ref<engine::ParticleSystem>& effect : ParticleSystems) {
        // References that yield nothing are skipped, so an empty slot doesn't keep the other
        // effects from playing.
        if (engine::ParticleSystem* p = effect.Get()) p->Play();
    }
    DebugLine("start");
}

void TriggerableVFX::StopVFX() {
    for (const engine::Ref<engine::ParticleSystem>& effect : ParticleSystems) {
        if (engine::ParticleSystem* p = effect.Get()) p->Stop();
    }
    DebugLine("stop");
}

void TriggerableVFX::DebugLine(const char* what) const {
    if (ShowDebug && engine::Log::ShowDebugs()) engine::Log::Info(GetGameObject().Name() + ": " + what + " VFX");
}

void VFXTriggerableOnFly::Start() {
    player::PlayerManager* players = player::PlayerManager::Instance();
    const player::AnimationController* controller =
        players != nullptr ? players->DefaultAnimationController.Get() : nullptr;
    // The flight may have begun before this object binds, so the flag is read instead of waiting
    // for the start event.
    if (controller != nullptr && controller->IsSuperFlying) StartVFX();
    SetTriggerEvent();
}

void VFXTriggerableOnFly::SetTriggerEvent() {
    player::PlayerManager* players = player::PlayerManager::Instance();
    if (players == nullptr) return;
    if (player::AnimationController* controller = players->DefaultAnimationController.Get()) {
        startFly = controller->StartSuperFlyEvent.Join([this] { StartVFX(); });
        stopFly = controller->StopSuperFlyEvent.Join([this] { StopVFX(); });
    }
    if (player::Player* body = players->DefaultPlayer.Get()) {
        disabled = body->PlayerDisableEvent.Join([this] { StopVFX(); });
        // Enabling stops the trails as well, so they stay off until the next StartSuperFlyEvent.
        enabled = body->PlayerEnableEvent.Join([this] { StopVFX(); });
    }
}

void VFXTriggerableOnFly::UnsetTriggerEvent() {
    // The handlers capture a bare this, so the subscriptions must not outlive the object;
    // assigning empty ones lets go of them.
    startFly = {};
    stopFly = {};
    disabled = {};
    enabled = {};
}

void ShootinIKHandler::Start() {
    anim.Reset(GetGameObject().GetComponent<engine::Animator>());
    animationController.Reset(GetGameObject().GetComponent<player::AnimationController>());
}

}  // namespace game::interface
