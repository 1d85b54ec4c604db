#pragma once

#include "core/world/force_multipliers.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game::player {
class AnimationController;
class Player;
}  // namespace game::player

namespace game::combat {

// The hero's kick, on a trigger volume in front of the player body: while something kickable
// stands in reach the kick button shows; a press plays the kick and, half a second later,
// strikes the object (a person, a knocked-down body, a vehicle, a prop). Each kick costs
// stamina and starts a 3 s cooldown. The super-kick ability switches it on and off.
class SuperKick : public engine::Behaviour {
public:
    static constexpr const char* SuperKickAxisName = "SuperKick";
    static constexpr float MaxKickDistance = 5;

    explicit SuperKick(engine::GameObject& owner);

    // A kick is under way (from the press to the end of the strike); the vehicle interactions
    // read it. It lives with the World.
    static bool isInKickState();
    static void SetInKickState(bool value);

    // Something is in reach, the hero stands on the ground with enough stamina, near enough,
    // not walking to a car, its body on, the cooldown over, and a transformer not transforming.
    bool KickConditions() const;
    // Nothing in reach, no kick running, the button hidden (after a hero swap).
    void Reset();
    // The strike, run by name after the press.
    void Kick();
    void Push(engine::Rigidbody& r, float multiplier);
    void StartAnim();
    void EnableButton();
    void KickProcessing();
    void StaminaProcessing(bool spendStamina);
    void GroundCheck();
    void DistanceCheck();

    engine::Ref<engine::GameObject> SuperKickButton;
    float TimeOffsetForAnimation = 0.5f;
    float kickDamage = 100;
    float HorizontalPushForce = 700;
    float VerticalPushForce = 250;
    bool IgnoreMass = true;
    int staminaForKick = 50;
    player::ForceMultipliers multipliers;
    engine::Ref<engine::GameObject> lastTarget;
    engine::Vector3 hitPosition{0, 0, 0};
    float distance = 0;
    float currentMultipler = 0;
    float kickTimer = 0;
    bool isAbleToKick = false;
    bool isGrounded = false;
    bool isEnoughStamina = false;
    bool isEnoughClose = false;
    engine::Ref<player::AnimationController> animationController;
    engine::Ref<player::Player> player;

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    // The strike on a knocked-down body's part, a body's hips or a plain body.
    void KickBody(engine::GameObject& target, engine::Rigidbody& body);
    // The strike on a vehicle's or another parent's body.
    void KickParentBody(engine::Rigidbody& body);
    void PlaySound(int typeOfSound) const;
};

}  // namespace game::combat
