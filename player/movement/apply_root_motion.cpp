/*
 * Turns the animator's displacement of each frame into a rigid body velocity, but only while the
 * state plays on layer 0 outside a transition. The body is looked up once and kept in rb.
 */
#include "player/movement/apply_root_motion.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"

namespace game::player {

void ApplyRootMotion::OnStateMove(engine::Animator& animator, const engine::AnimatorStateInfo& state, int) {
    if (animator.IsInTransition(0)) return;
    if (animator.GetNextAnimatorStateInfo(0).fullPathHash == state.fullPathHash) return;
    if (animator.GetCurrentAnimatorStateInfo(0).fullPathHash != state.fullPathHash) return;
    if (!rb) rb.Reset(animator.GetGameObject().GetComponent<engine::Rigidbody>());
    engine::Rigidbody* body = rb.Get();
    const float dt = engine::Time::DeltaTime();
    if (body == nullptr || dt <= 0) return;
    // Dividing by the frame time makes a velocity: 0.05 units in 0.02 seconds gives 2.5 units per
    // second.
    body->SetVelocity(animator.DeltaPosition() / dt);
}

}  // namespace game::player
