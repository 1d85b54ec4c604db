/*
 * Switches an enemy's body to animation control and handles its death. Initialize should come
 * first: it sets the enemy whose object is searched for physics parts and clears isDead for a new
 * life. The parts are gathered once, on the first SetAnimated, and reused afterwards.
 */
#include "minigame/levels/zavere_der_animator_handle.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "minigame/levels/zavere_der_enemy.h"

namespace game::minigame {

void ZavereDerAnimatorHandle::Initialize(ZavereDerEnemy& owner) {
    enemy = &owner;
    isDead = false;
    if (engine::GameObject* s = shadow.Get()) s->SetActive(true);
}

engine::Animator* ZavereDerAnimatorHandle::animator() {
    if (!_animator) _animator = GetGameObject().GetComponent<engine::Animator>();
    return _animator.Get();
}

void ZavereDerAnimatorHandle::FetchBody() {
    if (fetched_) return;
    fetched_ = true;
    // Without an enemy the search starts at this object instead, and fetched_ keeps that result
    // even if an enemy is set later.
    engine::GameObject& body = enemy ? enemy->GetGameObject() : GetGameObject();
    for (engine::Rigidbody* r : body.GetComponentsInChildren<engine::Rigidbody>(true)) _rigidbodies.emplace_back(r);
    for (engine::Collider* c : body.GetComponentsInChildren<engine::Collider>(true)) _colliders.emplace_back(c);
}

void ZavereDerAnimatorHandle::SetAnimated() {
    FetchBody();
    // Starts at 1, so the first collider found keeps its state: of five, the last four are
    // disabled.
    for (size_t i = 1; i < _colliders.size(); ++i) {
        if (engine::Collider* c = _colliders[i].Get()) {
            c->SetIsTrigger(true);
            c->SetEnabled(false);
        }
    }
    for (engine::Ref<engine::Rigidbody>& ref : _rigidbodies) {
        if (engine::Rigidbody* r = ref.Get()) {
            // Kinematic and without gravity, the bodies are not moved by the physics while the
            // animator poses them.
            r->SetIsKinematic(true);
            r->SetUseGravity(false);
            r->GetTransform().SetLocalPosition(engine::Vector3(0));
        }
    }
    if (engine::Animator* a = animator()) a->SetEnabled(true);
}

void ZavereDerAnimatorHandle::Death() {
    if (isDead) return;
    // Set before the enemy's Death is called, so a call back into this method returns at once.
    isDead = true;
    if (engine::GameObject* s = shadow.Get()) s->SetActive(false);
    GetGameObject().SetActive(false);
    if (ZavereDerEnemy* e = enemy.Get()) {
        // The timer is put on the enemy because this object has just been switched off; the
        // enemy's own object follows 2 s later.
        e->Invoke("Hide", 2.0f, [e] { e->GetGameObject().SetActive(false); });
        e->Death();
    }
}

}  // namespace game::minigame
