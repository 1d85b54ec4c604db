#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

namespace engine {
class Animator;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace game::player {
class AnimationController;
}

namespace game::interface {

// A set of particle effects that a game event starts and stops. At its first frame the base stops
// them and binds its events; destroyed, it stops them (its subscriptions end with it).
class TriggerableVFX : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    void StartVFX();
    void StopVFX();

    std::vector<engine::Ref<engine::ParticleSystem>> ParticleSystems;
    bool ShowDebug = false;

protected:
    void Start() override;
    void OnDestroy() override;
    // Derived effects bind and unbind their events here.
    virtual void SetTriggerEvent() {}
    virtual void UnsetTriggerEvent() {}
    void DebugLine(const char* what) const;
};

// The hero's flight trails: on while the default player flies, off when the flight ends or the
// player is disabled or enabled again.
class VFXTriggerableOnFly : public TriggerableVFX {
public:
    using TriggerableVFX::TriggerableVFX;

protected:
    // Starts at once when the hero already flies, then binds (without the base's first stop).
    void Start() override;
    void SetTriggerEvent() override;
    void UnsetTriggerEvent() override;

private:
    engine::Subscription startFly, stopFly, disabled, enabled;
};

// The shooting pose's hand IK: kept as it was made, inert (its IK step changes nothing).
class ShootinIKHandler : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    engine::Ref<engine::Animator> anim;
    engine::Ref<player::AnimationController> animationController;
    float ikWeightHand = 1;
    float ikWeightElbow = 1;
    bool DoIKAnimation = false;
    engine::Ref<engine::Transform> leftIKHandTarget;
    engine::Ref<engine::Transform> leftIKHandHint;

protected:
    void Start() override;
};

}  // namespace game::interface
