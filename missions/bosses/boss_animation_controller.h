#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game::missions {

// The boss's animator and its one attack slot: an attack clip is swapped into the "Action"
// state, and the clip's Action event fires the weapon.
class BossAnimationController : public engine::Behaviour {
public:
    using DoAction = std::function<void()>;

    static constexpr const char* ActionAnimationClipName = "DummyAction";
    static constexpr const char* ActionStateName = "Action";

    explicit BossAnimationController(engine::GameObject& owner);

    // Plays clip in the action slot; callback runs at the clip's Action event.
    void PlayAction(const engine::AnimationClip& clip, DoAction callback);
    bool CanPlayAction() const { return !ActionIsPlaying(); }
    // Busy with an attack: the "Action" state still playing, or an action asked or pending.
    bool ActionIsPlaying() const;
    // Whether layer 0 plays a state (the named one) short of its end.
    bool AnimatorIsPlaying() const;
    bool AnimatorIsPlaying(std::string_view stateName) const;
    void SetDie(bool die) { m_Die = die; }
    bool IsDie() const { return m_Die; }

    // Clip events of the attack.
    void StartAction();
    void Action();
    void EndAction();

    engine::Ref<engine::Animator> m_MainAnimator;
    std::unique_ptr<engine::AnimatorOverrideController> animatorOverrideController;
    bool m_Action = false;
    bool m_Die = false;
    float m_Speed = 0;
    DoAction ActionDelegate;

protected:
    void Awake() override;
    void Update() override;

private:
    int32_t velocityId = 0;
    int32_t doActionId = 0;
    int32_t dieId = 0;
};

}  // namespace game::missions
