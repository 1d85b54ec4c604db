#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "combat/skills/area_list.h"
#include "core/world/force_multipliers.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/routines/routine.h"

namespace engine {
class Collider;
class Rigidbody;
class Transform;
}  // namespace engine

namespace game::player {
class AnimationController;
class HitEntity;
class Player;
}  // namespace game::player

namespace game::combat {

class PlayerSkillController;

// The base of every hero skill: reading the skill's button, the usability test, the start
// (cooldown, stamina, animation, sound, analytics), the delayed effect and the end after the
// animation, and the free-or-advert decision. The blows, pushes and camera work the heroes'
// skills share live here too.
class PlayerCharacterSkill : public engine::Behaviour {
public:
    explicit PlayerCharacterSkill(engine::GameObject& owner);

    // ---- Life cycle ----
    // False at the first failing test: a skill running, not grounded, not enough stamina,
    // walking to a car, the body switched off, cooling down; else the base layer is in
    // "Grounded" and the body is not immortal.
    virtual bool CanUseSkill();
    // Only stamina skills are ever usable.
    bool IsEnoughStamina() const;
    // Takes the player body, its animation controller and the owning controller.
    virtual void Initialize(PlayerSkillController& controller);
    // Switches the skill button's object off (nothing in the game calls it).
    virtual void ResetSkill();
    // The button's press: a free start or a rewarded advert.
    virtual void SkillProcessing();
    // Cooldown, the shared running flag, stamina, animation, the delayed effect and end, the
    // start sound and the analytics event.
    virtual void StartSkill();
    // The animation ends: the running flag goes down.
    virtual void TriggerEndSkill();
    // "DoAbility", the axis-name trigger and "IsOnSkill".
    virtual void StartAnim();
    // The skill's own effect; nothing in the base.
    virtual void TriggerSkill() {}
    void GroundCheck();

    const std::string& GetAxisName() const { return SkillAxisName; }
    const std::string& GetIcon() const { return icon; }
    // The class name, as the analytics event spells it.
    virtual const char* SkillName() const = 0;
    // "click_skill_" + SkillName(), made once: a start logs it without an allocation.
    const std::string& ClickEvent();

    // Shared by all five skills of the hero: it lives in the controller.
    bool isOnSkill() const;
    void SetIsOnSkill(bool value);

    // The knock-back of a rigid body (multiplied by its mass when ignoreMass is set).
    void Push(engine::Rigidbody& r, float multiplier);

    // ---- Editor values ----
    engine::Ref<player::AnimationController> animationController;
    engine::Ref<player::Player> player;
    std::string SkillAxisName;
    std::string icon;
    engine::Ref<engine::GameObject> TriggerSkillButton;
    float cooldownConfigure = 3;
    bool isStaminaSkill = false;
    float requireStamina = 0;
    float timeOffsetForAnimation = 0.5f;
    float damage = 100;
    float horizontalPushForce = 700;
    float verticalPushForce = 250;
    bool ignoreMass = true;
    float arenaRange = 5;
    player::ForceMultipliers forceMultipliers;
    // Its length sets the skill's duration; a skill without a clip ends at once.
    engine::AnimationClip skillAnimation{"", 0, false, {}};
    float waitTimeForCallTriggerEnd = 0;
    std::string audioClipName;
    engine::Ref<PlayerSkillController> skillController;
    float cooldown = 0;
    bool isGrounded = false;
    float currentMultipler = 0;
    // Never written by a skill: every hit lands at the editor value.
    engine::Vector3 hitPosition{0, 0, 0};

    // What the skill's area queries see, and the main camera's transform (taken at the start
    // by the skills that work the camera).
    int32_t layerMasks = 0;
    engine::Ref<engine::Transform> camTf;

protected:
    // How much of a skill's time the camera spends away and back.
    struct CamStep {
        enum class Kind { Shake, Wait, Return, ShakeAndReturn };
        Kind kind = Kind::Wait;
        float seconds = 0;      // the shake's or the wait's length
        float returnTime = 0;   // the return's length
        float returnDelay = 0;  // the return starts after this
    };
    struct CamView {
        float pause = 0;   // the camera modes rest this long
        bool move = true;  // the camera backs off and rises
        float awayTime = 0;
        float awayDelay = 0;
        float firstWait = 0;
        std::array<CamStep, 4> closing{};
        int closingCount = 0;
    };
    static CamStep Shake(float seconds) { return {CamStep::Kind::Shake, seconds, 0, 0}; }
    static CamStep Wait(float seconds) { return {CamStep::Kind::Wait, seconds, 0, 0}; }
    static CamStep Return(float time, float delay = 0) { return {CamStep::Kind::Return, 0, time, delay}; }
    static CamStep ShakeAndReturn(float shake, float time, float delay = 0) {
        return {CamStep::Kind::ShakeAndReturn, shake, time, delay};
    }
    // The duration of the skill's clip, for the camera pauses that last as long as it.
    float ClipLength() const { return skillAnimation.length; }

    // Whether a contact blow sounds the car twice (the aura) or once (the beams).
    enum class ContactVariant { Beam, Aura };

    void Update() override;
    void FixedUpdate() override;

    // The base's press handling; the beam and the aura add their own events around the start.
    void ProcessPress(const char* freeEvent, const char* adEvent);
    // The base start without the skill's own routines (the overrides wrap it).
    void StartSkillBase();
    // The camera work of the skill (started by StartSkill on the skill object).
    engine::Routine IE_CamView(CamView view);
    // Shakes the main camera's rotation as the skills do (strength 3, vibrato 10, randomness 90).
    static void ShakeCamera(engine::Transform& cam, float seconds);
    // The main camera's transform, or null.
    static engine::Transform* MainCameraTransform();

    // ---- Shared blows ----
    // The colliders within radius of a point, in the engine's order, kept as references so
    // that a routine can strike them later.
    void CollectArea(engine::Vector3 point, float radius, int32_t mask,
                     std::vector<engine::Ref<engine::Collider>>& out);
    // OnHit of type Skill from the player body at hitPosition along the body's forward.
    void StandardHit(player::HitEntity& victim, float amount);
    // The full blow on every collider of the list.
    void ApplyImpact(const std::vector<engine::Ref<engine::Collider>>& colliders);
    // The knock-about of a victim after its hit: a Human falls, a prop comes loose, a vehicle is
    // released and shoved, any other body pushed. Returns whether one of them ran.
    bool KnockAbout(engine::Collider& collider);
    // The Human's fall: multiplier, ragdoll, push of the ragdoll, sound.
    bool KnockDownHuman(engine::GameObject& object);
    // A body entered the skill's trigger while it is on.
    void ApplyContactImpact(engine::Collider& other, ContactVariant variant);
    // The partial hit of slashes and small impacts: an effect at the point and a share of the
    // damage to every entity within radius; nothing is knocked about. The effect turns with the
    // player body and its first child tilts by angle degrees about z unless keepRotation.
    void CheckDamageKick(engine::Transform& point, float radius, int32_t mask, const char* name, float angle,
                         float offset, float share, bool keepRotation = false);
    // The body's own entity is never struck.
    bool IsPlayer(const player::HitEntity* entity) const;

    std::vector<engine::Ref<engine::GameObject>> hitTarget;
    // The lists of finished uses, for the area lists of the next ones.
    std::shared_ptr<AreaList::Spares> areaSpares;

private:
    // The sphere query into the buffer, widened until it holds the whole area; the count found.
    int OverlapArea(engine::Vector3 point, float radius, int32_t mask);
    // Sized once (and widened by a bigger crowd), so the queries of a running skill make no
    // allocation.
    std::vector<engine::Collider*> overlapBuffer_;
    std::string clickEvent_;
};

}  // namespace game::combat
