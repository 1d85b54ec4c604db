/*
 * Takes a ragdoll from lying to standing or to its end, as a small state machine. Init binds the
 * owner, records the skeleton's local pose and has the status start the wait.
 * SetRagdollWakeUpStatus then stores the lying pose, and LateUpdate blends from it into the
 * animated pose, after which a delayed DeInitRagdoll hands health, place and control back to the
 * owner. Death and drowning reach the same DeInitRagdoll by a shorter way. The reference to the
 * owner marks the binding: once it is cleared, DeInitRagdoll does nothing.
 */
#include "city/npc/ragdoll_wake_uper.h"

#include <algorithm>
#include <array>
#include <span>

#include "camera_controls/camera/camera_manager.h"
#include "city/npc/humanoid_status_npc.h"
#include "city/npc/ragdoll_drowning.h"
#include "city/npc/ragdoll_mark.h"
#include "city/npc/ragdoll_status.h"
#include "core/pools/pool_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/time/time.h"
#include "player/body/human.h"
#include "player/body/player.h"
#include "player/movement/animation_controller.h"

namespace game::city {

namespace {

// The horizontal direction of v. A vector with under 0.00001 of horizontal length gives zero
// instead of a normalized scrap of noise; AlignRoot tests for that zero.
engine::Vector3 Flat(engine::Vector3 v) {
    v.y = 0;
    return engine::SqrMagnitude(v) < 1e-10f ? engine::Vector3(0) : engine::Normalize(v);
}

using Bones = engine::HumanBodyBones;

}  // namespace

void RagdollWakeUper::Awake() {
    BigDynamicLayerNumber = engine::LayerMask::NameToLayer("BigDynamic");
}

void RagdollWakeUper::Init(engine::GameObject& rootObject, float maxHp, float currentHp,
                           const player::Defence& newDefence, Faction newFaction) {
    anim.Reset(GetGameObject().GetComponentInParent<engine::Animator>(true));
    if (engine::Animator* animator = anim.Get()) {
        if (WakeUpAnimController) animator->SetController(WakeUpAnimController);
        animator->Rebind();
        // Left disabled so that the animator does not drive the bones while physics moves them;
        // SetRagdollWakeUpStatus enables it for the get-up.
        animator->SetEnabled(false);
        rootTransform.Reset(&animator->GetTransform());
    }
    mainObject.Reset(&rootObject);
    mainHitEntity.Reset(rootObject.GetComponent<player::HitEntity>());
    mainHuman.Reset(dynamic_cast<player::Human*>(mainHitEntity.Get()));
    humanoidNPC.Reset(dynamic_cast<HumanoidStatusNPC*>(mainHitEntity.Get()));
    if (const player::Human* human = mainHuman.Get()) {
        ragDollDestroyTime = human->DestroyTime;
    } else if (const HumanoidStatusNPC* npc = humanoidNPC.Get()) {
        ragDollDestroyTime = npc->RagdollDestroyTime;
    }
    CurrentState = RagdollState::Ragdolled;
    rdStatus.Reset(GetGameObject().GetComponent<RagdollStatus>());
    if (RagdollStatus* status = rdStatus.Get()) {
        // Without an animator there is no skeleton root, and the status looks for its bodies under
        // this object instead.
        engine::GameObject& root = rootTransform ? rootTransform->GetGameObject() : GetGameObject();
        status->Init(maxHp, currentHp, newDefence, root, newFaction);
        status->CheckWakeUpAbility();
    }
    knockdownTime = engine::Time::ScaledTime();
    bodyParts.clear();
    if (engine::Transform* root = rootTransform.Get()) {
        // A depth-first walk with its own stack. Parents are listed before their children, and
        // LateUpdate relies on it: turning a parent later would turn children that were already
        // placed.
        std::vector<engine::Transform*>& pending = pendingBones;
        pending.assign(1, root);
        while (!pending.empty()) {
            engine::Transform* t = pending.back();
            pending.pop_back();
            // An untweakable bone is left out of the blend, but its children are still visited.
            if (!t->GetGameObject().CompareTag("Untweakable")) {
                BodyPart part;
                part.Transform.Reset(t);
                part.AnimatedLocalPosition = t->LocalPosition();
                part.AnimatedLocalRotation = t->LocalRotation();
                bodyParts.push_back(part);
            }
            // Pushed last to first, so the children are popped in their own order.
            for (int i = t->ChildCount() - 1; i >= 0; --i) pending.push_back(t->GetChild(i));
        }
    }
}

engine::Transform* RagdollWakeUper::Bone(int bone) const {
    engine::Animator* animator = anim.Get();
    return animator != nullptr ? animator->GetBoneTransform(static_cast<Bones>(bone)) : nullptr;
}

// Lying goes to blending, blending to animated, and animated back to lying. A request that doesn't
// fit the current state is ignored, so a hit during the blend does not interrupt it.
void RagdollWakeUper::SetRagdollWakeUpStatus(bool wakeUp) {
    engine::Animator* animator = anim.Get();
    if (!wakeUp) {
        if (CurrentState != RagdollState::Animated) return;
        // Cancels the pending ReplaceOnNpcWithDelay, which would otherwise stand the owner up
        // while the ragdoll lies again. The new wait runs on the status component, so it is not
        // stopped here.
        StopAllRoutines();
        if (RagdollStatus* status = rdStatus.Get()) status->CheckWakeUpAbility();
        if (animator != nullptr) animator->SetEnabled(false);
        CurrentState = RagdollState::Ragdolled;
        return;
    }
    if (CurrentState != RagdollState::Ragdolled) return;
    rdEndTime = engine::Time::ScaledTime();
    if (animator != nullptr) animator->SetEnabled(true);
    CurrentState = RagdollState::BlendToAnim;
    // World poses, taken before the animation moves a bone: they are where the blend starts.
    for (BodyPart& part : bodyParts) {
        if (engine::Transform* t = part.Transform.Get()) {
            part.StoredPosition = t->Position();
            part.StoredRotation = t->Rotation();
        }
    }
    engine::Transform* hips = Bone(static_cast<int>(Bones::Hips));
    engine::Transform* head = Bone(static_cast<int>(Bones::Head));
    engine::Transform* leftToes = Bone(static_cast<int>(Bones::LeftToes));
    engine::Transform* rightToes = Bone(static_cast<int>(Bones::RightToes));
    // The middle between the toes, or the animator's own position for a skeleton that lacks either
    // toe bone.
    if (leftToes != nullptr && rightToes != nullptr) {
        rdFeetPosition = (leftToes->Position() + rightToes->Position()) * 0.5f;
    } else if (animator != nullptr) {
        rdFeetPosition = animator->GetTransform().Position();
    }
    if (head != nullptr) rdHeadPosition = head->Position();
    if (hips != nullptr) rdHipPosition = hips->Position();
    // The hips' forward axis points out of the belly, so an upward part means lying on the back: a
    // forward of (0, 0.8, 0.6) picks the get-up from the back and its length.
    const bool onBack = hips != nullptr && hips->Forward().y > 0;
    currentReplaceTime = onBack ? WakeUpFromBackAnimationLength : WakeUpFromChestAnimLength;
    if (animator != nullptr && animator->IsInitialized())
        animator->SetBool(onBack ? "GetUpFromBack" : "GetUpFromChest", true);
    // Restarts the clock that TryWakeup measures its 10 seconds from.
    knockdownTime = engine::Time::ScaledTime();
}

void RagdollWakeUper::PoseAnimated() {
    engine::Transform* root = rootTransform.Get();
    for (const BodyPart& part : bodyParts) {
        engine::Transform* t = part.Transform.Get();
        // The root is placed by AlignRoot; resetting it here would throw that away.
        if (t == nullptr || t == root) continue;
        t->SetLocalPosition(part.AnimatedLocalPosition);
        t->SetLocalRotation(part.AnimatedLocalRotation);
    }
}

// Moves and turns the root so that the animated skeleton lies over the spot and along the line
// where the ragdoll came to rest.
void RagdollWakeUper::AlignRoot() {
    engine::Transform* root = rootTransform.Get();
    engine::Transform* hips = Bone(static_cast<int>(Bones::Hips));
    if (root == nullptr || hips == nullptr) return;
    // The root moves by the gap between the resting hips and the posed hips. With the root at x 1,
    // posed hips at 1.2 and resting hips at 4.2, the root goes to 4.
    engine::Vector3 shifted = root->Position() + (rdHipPosition - hips->Position());
    // The highest ground below, ignoring the ragdoll's own bones; without any ground the root
    // keeps its height.
    // The hits come nearest first into a buffer on the stack, so the probe allocates nothing;
    // it holds far more than a ragdoll's own bones.
    float ground = shifted.y;
    bool found = false;
    std::array<engine::RaycastHit, 64> hits;
    // Starts one unit above the root, so ground slightly higher than the root is still found.
    const int count = engine::Physics::RaycastNonAlloc(shifted + engine::Vector3(0, 1, 0), {0, -1, 0}, hits,
                                                       engine::Physics::Infinity, RayLayerMask);
    for (const engine::RaycastHit& hit : std::span(hits).first(static_cast<size_t>(count))) {
        if (hit.transform == nullptr || hit.transform->IsChildOf(*root)) continue;
        // The first accepted hit replaces the starting height even when it is lower, and later
        // hits only raise it. From a height of 0.4, hits at 0.1 and -2 give 0.1.
        if (!found || hit.point.y > ground) ground = hit.point.y;
        found = true;
    }
    if (found) shifted.y = ground;
    root->SetPosition(shifted);
    engine::Transform* head = Bone(static_cast<int>(Bones::Head));
    engine::Transform* leftFoot = Bone(static_cast<int>(Bones::LeftFoot));
    engine::Transform* rightFoot = Bone(static_cast<int>(Bones::RightFoot));
    if (head == nullptr || leftFoot == nullptr || rightFoot == nullptr) return;
    // Both lines run from feet to head, flattened: a in the current pose, b as stored when the
    // get-up began. A body whose line is vertical has no heading, and the root's rotation is then
    // left alone.
    const engine::Vector3 a = Flat(head->Position() - (leftFoot->Position() + rightFoot->Position()) * 0.5f);
    const engine::Vector3 b = Flat(rdHeadPosition - rdFeetPosition);
    if (engine::SqrMagnitude(a) > 0 && engine::SqrMagnitude(b) > 0) {
        root->SetRotation(root->Rotation() * engine::FromToRotation(a, b));
    }
}

void RagdollWakeUper::LateUpdate() {
    if (CurrentState != RagdollState::BlendToAnim) return;
    const float now = engine::Time::ScaledTime();
    // Each frame blends from the animated pose again, not from what the last frame's blend left in
    // the bones.
    PoseAnimated();
    // The root is aligned only during the first 0.05 seconds and then keeps its place while the
    // limbs blend.
    if (now <= rdEndTime + getUpTransTime) AlignRoot();
    // The share of the lying pose, 1 through the transition and then falling to 0. With a
    // BlendTime of 0.5, 0.3 seconds after the start gives 1 - 0.25 / 0.5 = 0.5, and 0.55 seconds
    // gives 0. A BlendTime of zero switches at once and avoids the division.
    const float blend = BlendTime > 0 ? engine::Clamp01(1 - (now - rdEndTime - getUpTransTime) / BlendTime)
                                      : (now <= rdEndTime + getUpTransTime ? 1.0f : 0.0f);
    engine::Transform* root = rootTransform.Get();
    engine::Transform* hips = Bone(static_cast<int>(Bones::Hips));
    for (BodyPart& part : bodyParts) {
        engine::Transform* t = part.Transform.Get();
        if (t == nullptr || t == root) continue;
        // Only the hips blend their position. The other bones only turn, which keeps their
        // distances to their parents.
        if (t == hips) t->SetPosition(engine::Lerp(t->Position(), part.StoredPosition, blend));
        t->SetRotation(engine::Slerp(t->Rotation(), part.StoredRotation, blend));
    }
    if (blend > 0) return;
    // Stands the root upright, keeping only its heading.
    if (root != nullptr) root->SetRotation(engine::Euler(0, root->EulerAngles().y, 0));
    if (engine::Animator* animator = anim.Get(); animator != nullptr && animator->IsInitialized()) {
        animator->SetBool("GetUpFromBack", false);
        animator->SetBool("GetUpFromChest", false);
    }
    // From here a hit can knock the body down again, until the delay has passed and the owner
    // takes over.
    CurrentState = RagdollState::Animated;
    StartRoutine(ReplaceOnNpcWithDelay(currentReplaceTime));
}

engine::Routine RagdollWakeUper::ReplaceOnNpcWithDelay(float time) {
    co_await engine::WaitForSeconds{time};
    DeInitRagdoll(false, true, false);
}

// RagdollStatus::OnHit calls this after the damage. A Player's ragdoll is not knocked down again;
// for others the request only counts in the animated state.
void RagdollWakeUper::OnHealthChange(float amount) {
    if (auto* body = dynamic_cast<player::Player*>(mainHuman.Get())) {
        body->Health.Change(-amount);
        return;
    }
    SetRagdollWakeUpStatus(false);
}

void RagdollWakeUper::Drowning(float waterDepth) {
    RagdollStatus* status = rdStatus.Get();
    core::PoolManager* pools = core::PoolManager::Instance();
    if (!mainHuman) {
        // Stops a get-up that is in its animated state, so the body lies down before it floats.
        SetRagdollWakeUpStatus(false);
        engine::Transform* hips = GetTransform().Parent();
        if (hips != nullptr) {
            engine::GameObject& hipsObject = hips->GetGameObject();
            RagdollDrowning* floating = hipsObject.GetComponent<RagdollDrowning>();
            if (floating == nullptr) {
                floating = &hipsObject.AddComponent<RagdollDrowning>();
                // Floats until the ragdoll itself goes back (the blender leaves at the death).
                engine::Ref<RagdollDrowning> added(floating);
                engine::GameObject* ragdoll = rootTransform ? &rootTransform->GetGameObject() : nullptr;
                if (pools != nullptr && ragdoll != nullptr) {
                    // The event holds a reference, not a bare pointer, because the component may
                    // be gone before the ragdoll returns to its pool.
                    pools->AddBeforeReturnEvent(ragdoll, core::PoolEvent([added](engine::GameObject&) {
                                                    if (RagdollDrowning* d = added.Get()) engine::Destroy(d);
                                                }));
                }
            }
            // Runs for a component that was already there too, so a repeated call updates the
            // water height.
            floating->Init(*hips, waterDepth);
        }
    }
    // Repeated calls end here once the ragdoll is dead.
    if (status == nullptr || status->Dead) return;
    // A copy, because OnDie can lead to DeInit, which clears the status's own list before the
    // bodies are stopped below.
    std::vector<engine::Ref<engine::Rigidbody>> bodies = status->Rigidbodies();
    status->OnDie();
    for (const engine::Ref<engine::Rigidbody>& ref : bodies) {
        if (engine::Rigidbody* body = ref.Get()) {
            body->SetVelocity({0, 0, 0});
            body->SetAngularVelocity({0, 0, 0});
        }
    }
}

void RagdollWakeUper::TryWakeup() {
    if (!mainHuman) return;
    const float now = engine::Time::ScaledTime();
    // Nothing below moves knockdownTime, so once the wait is over each call pushes and hurts; only
    // the straightening has a pause of its own.
    if (now - knockdownTime <= ForceWakeupTime) return;
    const engine::Vector3 at = GetTransform().Position();
    for (engine::Collider* collider : engine::Physics::OverlapSphere(at, PushRigidbodiesRadius)) {
        if (collider == nullptr || collider->GetGameObject().Layer() != BigDynamicLayerNumber) continue;
        engine::Rigidbody* body = collider->GetGameObject().GetComponent<engine::Rigidbody>();
        // The collider may sit on a child of the object that carries the body.
        if (body == nullptr) body = collider->GetGameObject().GetComponentInParent<engine::Rigidbody>();
        if (body != nullptr) body->AddExplosionForce(PushForce, at, PushRigidbodiesRadius);
    }
    if (RagdollStatus* status = rdStatus.Get()) {
        status->OnHit(player::DamageType::Instant, nullptr, PeriodicDamage, at, {0, 0, 0}, 0);
    }
    if (now - resistTime <= ResistTimeout) return;
    for (const BodyPart& part : bodyParts) {
        engine::Transform* t = part.Transform.Get();
        if (t == nullptr || t->GetGameObject().GetComponent<engine::Rigidbody>() == nullptr) continue;
        // Halves the remaining turn from the bone's neutral local rotation: a limb bent by 80
        // degrees goes to 40, and next time to 20.
        t->SetLocalRotation(engine::Slerp(t->LocalRotation(), engine::Identity(), 0.5f));
    }
    resistTime = now;
}

void RagdollWakeUper::PlaceEntityToRagdollPlace() {
    engine::GameObject* owner = mainObject.Get();
    engine::Transform* hips = Bone(static_cast<int>(Bones::Hips));
    if (owner != nullptr && hips != nullptr) owner->GetTransform().SetPosition(hips->Position());
}

void RagdollWakeUper::SetupRagdollMark(engine::GameObject& object) {
    if (object.GetComponent<RagdollMark>() == nullptr) object.AddComponent<RagdollMark>();
}

RagdollWakeUper* RagdollWakeUper::TakeFor(engine::GameObject& ragdoll, engine::Transform* parent,
                                          const engine::Prefab& wakeUperTemplate) {
    // Inactive children count too, so a ragdoll that already has a blender doesn't get a second
    // one.
    if (auto* carried = ragdoll.GetComponentInChildren<RagdollWakeUper>(true)) return carried;
    core::PoolManager* pools = core::PoolManager::Instance();
    if (parent == nullptr || pools == nullptr || !wakeUperTemplate.IsSet()) return nullptr;
    engine::GameObject& taken = pools->GetFromPool(wakeUperTemplate);
    taken.GetTransform().SetParent(parent, false);
    taken.GetTransform().SetLocalPosition({0, 0, 0});
    taken.GetTransform().SetLocalRotation(engine::Identity());
    return taken.GetComponent<RagdollWakeUper>();
}

// The single end of a binding, for standing up and for death alike. A second call finds no owner
// and returns, which lets several paths ask for the end without harm.
void RagdollWakeUper::DeInitRagdoll(bool mainObjectDead, bool callOnDieEvent, bool instantly) {
    engine::GameObject* owner = mainObject.Get();
    if (owner == nullptr) return;
    RagdollStatus* status = rdStatus.Get();
    engine::Transform* root = rootTransform.Get();
    engine::Transform* hips = Bone(static_cast<int>(Bones::Hips));
    // A dead or instantly ended body goes to the hips, where the ragdoll really lies; one that got
    // up goes to the root, which AlignRoot put on the ground.
    engine::Transform* place = (mainObjectDead || instantly) ? hips : root;
    if (place != nullptr) owner->GetTransform().SetPosition(place->Position());
    if (root != nullptr) owner->GetTransform().SetRotation(root->Rotation());
    core::PoolManager* pools = core::PoolManager::Instance();
    if (engine::Animator* animator = anim.Get()) {
        animator->SetEnabled(false);
        if (pools != nullptr && root != nullptr) {
            engine::Ref<engine::Animator> ragdollAnimator(animator);
            // The controller is dropped only when the ragdoll returns to its pool, so the next
            // Init starts from an animator without this one's controller.
            pools->AddBeforeReturnEvent(&root->GetGameObject(), core::PoolEvent([ragdollAnimator](engine::GameObject&) {
                if (engine::Animator* a = ragdollAnimator.Get()) a->SetController(nullptr);
            }));
        }
    }
    // Unbound first, so that the owner's death running from here cannot end the ragdoll twice.
    player::HitEntity* entity = mainHitEntity.Get();
    // Copied out like the entity, since the references are cleared next and the hand-over below
    // still needs both.
    player::Human* human = mainHuman.Get();
    mainObject.Reset();
    mainHitEntity.Reset();
    mainHuman.Reset();
    humanoidNPC.Reset();
    if (status != nullptr) status->DeInit();
    if (mainObjectDead) {
        if (callOnDieEvent && entity != nullptr) entity->OnDieEventCaller();
        // With a time of zero or less no return is scheduled here. A Player only gets the moment
        // noted, say 100 + 5 = 105, while other ragdolls are returned by the pool after the delay.
        if (ragDollDestroyTime > 0) {
            if (auto* body = dynamic_cast<player::Player*>(entity)) {
                body->DestroyRagdollTime = engine::Time::ScaledTime() + ragDollDestroyTime;
            } else if (pools != nullptr && root != nullptr) {
                pools->ReturnToPoolWithDelay(&root->GetGameObject(), ragDollDestroyTime);
            }
        }
        // A ragdoll bound without a skeleton of its own goes back as it is.
        if (root == nullptr && status != nullptr && pools != nullptr) pools->ReturnToPool(&status->GetGameObject());
    } else {
        // The ragdoll's health is the one that counts: an owner knocked down with 80 whose ragdoll
        // ends with 35 stands up with 35.
        if (entity != nullptr && status != nullptr) entity->Health.Current = status->Health.Current;
        if (human != nullptr) {
            // A Human is told to let go of its ragdoll; for other owners the ragdoll goes straight
            // back to the pool below.
            human->ClearCurrentRagdoll();
            if (auto* body = dynamic_cast<player::Player*>(human)) {
                if (camera_controls::CameraManager* cameras = camera_controls::CameraManager::Instance()) {
                    // The camera is reset only if it has left its starting mode; target and
                    // configuration are set in either case.
                    if (cameras->GetCurrentCameraMode() != cameras->ActivateModeOnStart.Get())
                        cameras->ResetCameraMode();
                    cameras->SetCameraTarget(&body->GetGameObject());
                    if (camera_controls::CameraMode* mode = cameras->GetCurrentCameraMode()) {
                        mode->SetCameraConfigMode("Default");
                    }
                }
                body->ResetRotation();
                body->SetEnabled(true);
                if (player::AnimationController* controller = body->animController.Get()) {
                    controller->ResetCollisionNormal();
                }
            }
            human->CheckReloadOnWakeUp();
        } else if (pools != nullptr && root != nullptr) {
            pools->ReturnToPool(&root->GetGameObject());
        }
        // Activated last, when place, health and control are already set.
        owner->SetActive(true);
    }
    // Done while this object still hangs under the hips; the return to the pool comes after it.
    if (engine::Transform* parent = GetTransform().Parent()) SetupRagdollMark(parent->GetGameObject());
    // The blender may be handed out again from here on, so nothing may follow that uses its
    // fields.
    if (pools != nullptr) pools->ReturnToPool(&GetGameObject());
}

}  // namespace game::city
