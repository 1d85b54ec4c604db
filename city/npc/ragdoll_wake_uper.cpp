#include "city/npc/ragdoll_wake_uper.h"

#include <algorithm>

#include "camera_controls/camera/camera_manager.h"
#include "city/npc/ragdoll_mark.h"
#include "city/npc/ragdoll_status.h"
#include "core/pools/pool_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/physics/physics.h"
#include "engine/time/time.h"
#include "player/body/human.h"
#include "player/body/player.h"
#include "player/movement/animation_controller.h"

namespace game::city {

namespace {

engine::Vector3 Flat(engine::Vector3 v) {
    v.y = 0;
    return engine::SqrMagnitude(v) < 1e-10f ? engine::Vector3(0) : engine::Normalize(v);
}

}  // namespace

void RagdollWakeUper::Bind(player::HitEntity* body, RagdollStatus* ragdoll) {
    originHitEntity.Reset(body);
    mainObject.Reset(body != nullptr ? &body->GetGameObject() : nullptr);
    ragdollStatus.Reset(ragdoll);
    CurrentState = RagdollState::Ragdolled;
    if (ragdoll != nullptr) ragdoll->Init(this);
}

void RagdollWakeUper::Init(engine::GameObject& rootObject, float maxHp, float currentHp,
                           const player::Defence& newDefence, Faction newFaction) {
    anim.Reset(GetGameObject().GetComponentInParent<engine::Animator>(true));
    if (engine::Animator* animator = anim.Get()) {
        if (WakeUpAnimController) animator->SetController(WakeUpAnimController);
        animator->Rebind();
        animator->SetEnabled(false);
        rootTransform.Reset(&animator->GetTransform());
    }
    mainObject.Reset(&rootObject);
    originHitEntity.Reset(rootObject.GetComponent<player::HitEntity>());
    mainHuman.Reset(dynamic_cast<player::Human*>(originHitEntity.Get()));
    if (const player::Human* human = mainHuman.Get()) ragDollDestroyTime = human->DestroyTime;
    CurrentState = RagdollState::Ragdolled;
    ragdollStatus.Reset(GetGameObject().GetComponent<RagdollStatus>());
    if (RagdollStatus* status = ragdollStatus.Get()) {
        engine::GameObject& root = rootTransform ? rootTransform->GetGameObject() : GetGameObject();
        status->Init(maxHp, currentHp, newDefence, root, newFaction);
        status->CheckWakeUpAbility();
    }
    knockdownTime = engine::Time::ScaledTime();
    bodyParts.clear();
    if (engine::Transform* root = rootTransform.Get()) {
        std::vector<engine::Transform*> pending{root};
        while (!pending.empty()) {
            engine::Transform* t = pending.back();
            pending.pop_back();
            if (!t->GetGameObject().CompareTag("Untweakable")) {
                BodyPart part;
                part.Transform.Reset(t);
                part.AnimatedLocalPosition = t->LocalPosition();
                part.AnimatedLocalRotation = t->LocalRotation();
                bodyParts.push_back(part);
            }
            for (int i = t->ChildCount() - 1; i >= 0; --i) pending.push_back(t->GetChild(i));
        }
    }
}

engine::Transform* RagdollWakeUper::Bone(int bone) const {
    engine::Animator* animator = anim.Get();
    return animator != nullptr ? animator->GetBoneTransform(static_cast<engine::HumanBodyBones>(bone)) : nullptr;
}

void RagdollWakeUper::SetRagdollWakeUpStatus(bool wakeUp) {
    engine::Animator* animator = anim.Get();
    if (!wakeUp) {
        if (CurrentState != RagdollState::Animated) return;
        StopAllRoutines();
        if (RagdollStatus* status = ragdollStatus.Get()) status->CheckWakeUpAbility();
        if (animator != nullptr) animator->SetEnabled(false);
        CurrentState = RagdollState::Ragdolled;
        return;
    }
    if (CurrentState != RagdollState::Ragdolled) return;
    rdEndTime = engine::Time::ScaledTime();
    if (animator != nullptr) animator->SetEnabled(true);
    CurrentState = RagdollState::BlendToAnim;
    for (BodyPart& part : bodyParts) {
        if (engine::Transform* t = part.Transform.Get()) {
            part.StoredPosition = t->Position();
            part.StoredRotation = t->Rotation();
        }
    }
    engine::Transform* hips = Bone(static_cast<int>(engine::HumanBodyBones::Hips));
    engine::Transform* head = Bone(static_cast<int>(engine::HumanBodyBones::Head));
    engine::Transform* leftToes = Bone(static_cast<int>(engine::HumanBodyBones::LeftToes));
    engine::Transform* rightToes = Bone(static_cast<int>(engine::HumanBodyBones::RightToes));
    if (leftToes != nullptr && rightToes != nullptr) {
        rdFeetPosition = (leftToes->Position() + rightToes->Position()) * 0.5f;
    } else if (animator != nullptr) {
        rdFeetPosition = animator->GetTransform().Position();
    }
    if (head != nullptr) rdHeadPosition = head->Position();
    if (hips != nullptr) rdHipPosition = hips->Position();
    const bool onBack = hips != nullptr && hips->Forward().y > 0;
    currentReplaceTime = onBack ? WakeUpFromBackAnimationLength : WakeUpFromChestAnimLength;
    if (animator != nullptr && animator->IsInitialized())
        animator->SetBool(onBack ? "GetUpFromBack" : "GetUpFromChest", true);
    knockdownTime = engine::Time::ScaledTime();
}

void RagdollWakeUper::PoseAnimated() {
    engine::Transform* root = rootTransform.Get();
    for (const BodyPart& part : bodyParts) {
        engine::Transform* t = part.Transform.Get();
        if (t == nullptr || t == root) continue;
        t->SetLocalPosition(part.AnimatedLocalPosition);
        t->SetLocalRotation(part.AnimatedLocalRotation);
    }
}

void RagdollWakeUper::AlignRoot() {
    engine::Transform* root = rootTransform.Get();
    engine::Transform* hips = Bone(static_cast<int>(engine::HumanBodyBones::Hips));
    if (root == nullptr || hips == nullptr) return;
    engine::Vector3 shifted = root->Position() + (rdHipPosition - hips->Position());
    float ground = shifted.y;
    bool found = false;
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(shifted + engine::Vector3(0, 1, 0), {0, -1, 0},
                                                                     engine::Physics::Infinity, RayLayerMask)) {
        if (hit.transform == nullptr || hit.transform->IsChildOf(*root)) continue;
        if (!found || hit.point.y > ground) ground = hit.point.y;
        found = true;
    }
    if (found) shifted.y = ground;
    root->SetPosition(shifted);
    engine::Transform* head = Bone(static_cast<int>(engine::HumanBodyBones::Head));
    engine::Transform* leftFoot = Bone(static_cast<int>(engine::HumanBodyBones::LeftFoot));
    engine::Transform* rightFoot = Bone(static_cast<int>(engine::HumanBodyBones::RightFoot));
    if (head == nullptr || leftFoot == nullptr || rightFoot == nullptr) return;
    const engine::Vector3 a = Flat(head->Position() - (leftFoot->Position() + rightFoot->Position()) * 0.5f);
    const engine::Vector3 b = Flat(rdHeadPosition - rdFeetPosition);
    if (engine::SqrMagnitude(a) > 0 && engine::SqrMagnitude(b) > 0) {
        root->SetRotation(root->Rotation() * engine::FromToRotation(a, b));
    }
}

void RagdollWakeUper::LateUpdate() {
    if (CurrentState != RagdollState::BlendToAnim) return;
    const float now = engine::Time::ScaledTime();
    PoseAnimated();
    if (now <= rdEndTime + getUpTransTime) AlignRoot();
    const float blend = BlendTime > 0 ? engine::Clamp01(1 - (now - rdEndTime - getUpTransTime) / BlendTime) : 0;
    engine::Transform* root = rootTransform.Get();
    engine::Transform* hips = Bone(static_cast<int>(engine::HumanBodyBones::Hips));
    for (BodyPart& part : bodyParts) {
        engine::Transform* t = part.Transform.Get();
        if (t == nullptr || t == root) continue;
        if (t == hips) t->SetPosition(engine::Lerp(t->Position(), part.StoredPosition, blend));
        t->SetRotation(engine::Slerp(t->Rotation(), part.StoredRotation, blend));
    }
    if (blend > 0) return;
    if (root != nullptr) root->SetRotation(engine::Euler(0, root->EulerAngles().y, 0));
    if (engine::Animator* animator = anim.Get(); animator != nullptr && animator->IsInitialized()) {
        animator->SetBool("GetUpFromBack", false);
        animator->SetBool("GetUpFromChest", false);
    }
    CurrentState = RagdollState::Animated;
    StartRoutine(ReplaceOnNpcWithDelay(currentReplaceTime));
}

engine::Routine RagdollWakeUper::ReplaceOnNpcWithDelay(float time) {
    co_await engine::WaitForSeconds{time};
    DeInitRagdoll(false, true, false);
}

void RagdollWakeUper::DeInitRagdoll(bool mainObjectDead, bool callOnDieEvent, bool instantly) {
    engine::GameObject* owner = mainObject.Get();
    if (owner == nullptr) return;
    RagdollStatus* status = ragdollStatus.Get();
    engine::Transform* root = rootTransform.Get();
    engine::Transform* hips = Bone(static_cast<int>(engine::HumanBodyBones::Hips));
    engine::Transform* place = (mainObjectDead || instantly) ? hips : root;
    if (place != nullptr) owner->GetTransform().SetPosition(place->Position());
    if (root != nullptr) owner->GetTransform().SetRotation(root->Rotation());
    if (engine::Animator* animator = anim.Get()) animator->SetEnabled(false);
    if (status != nullptr) status->DeInit();
    player::HitEntity* entity = originHitEntity.Get();
    core::PoolManager* pools = core::PoolManager::Instance();
    if (mainObjectDead) {
        if (callOnDieEvent && entity != nullptr) entity->OnDieEventCaller();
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
        if (entity != nullptr && status != nullptr) entity->Health.Current = status->Health.Current;
        if (player::Human* human = mainHuman.Get()) {
            human->ClearCurrentRagdoll();
            if (auto* body = dynamic_cast<player::Player*>(human)) {
                if (camera_controls::CameraManager* cameras = camera_controls::CameraManager::Instance()) {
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
        owner->SetActive(true);
    }
    mainObject.Reset();
    originHitEntity.Reset();
    mainHuman.Reset();
    CurrentState = RagdollState::Animated;
    if (engine::Transform* parent = GetTransform().Parent()) {
        if (parent->GetGameObject().GetComponent<RagdollMark>() == nullptr) {
            parent->GetGameObject().AddComponent<RagdollMark>();
        }
    }
    if (pools != nullptr) pools->ReturnToPool(&GetGameObject());
}

}  // namespace game::city
