#include "engine/physics/contact_reporter.h"

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/bullet.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {

uint64_t IdOf(const Object& o) { return (uint64_t{o.HandleIndex()} << 32) | o.HandleGeneration(); }

// Solid contacts count a little before they touch, as resting bodies hover within the margin.
constexpr float ContactDistance = 0.02f;

bool Gone(const Collider* c) { return c == nullptr || c->IsDestroying() || c->GetGameObject().IsDestroying(); }

}  // namespace

Vector3 ContactReporter::VelocityOf(const Collider& c) {
    // The velocities from before the step: after it the solver has already parted the pair.
    if (const Rigidbody* body = c.AttachedRigidbody()) return body->preStepVelocity_;
    if (const auto* controller = dynamic_cast<const CharacterController*>(&c)) return controller->Velocity();
    return {0, 0, 0};
}

void ContactReporter::Collect(const PhysicsWorld& physics, btCollisionDispatcher& dispatcher) {
    current_.clear();
    const int count = dispatcher.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        if (m->getNumContacts() == 0) continue;
        const btManifoldPoint& first = m->getContactPoint(0);
        Collider* ca = PhysicsWorld::ColliderOf(m->getBody0(), first.m_index0);
        Collider* cb = PhysicsWorld::ColliderOf(m->getBody1(), first.m_index1);
        if (ca == nullptr || cb == nullptr || ca == cb || !physics.CollidersInteract(*ca, *cb)) continue;
        const bool trigger = ca->IsTrigger() || cb->IsTrigger();
        const float limit = trigger ? 0.0f : ContactDistance;
        const bool swap = IdOf(*cb) < IdOf(*ca);
        const Key key = swap ? Key{IdOf(*cb), IdOf(*ca)} : Key{IdOf(*ca), IdOf(*cb)};
        Pair* pair = nullptr;
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            if (pt.getDistance() > limit) continue;
            if (pair == nullptr) {
                pair = &current_[key];
                if (!pair->a) {
                    pair->a = swap ? cb : ca;
                    pair->b = swap ? ca : cb;
                    pair->trigger = trigger;
                }
            }
            // Bullet's normal points from body 1 towards body 0.
            const Vector3 towardsA = bullet::FromBt(pt.m_normalWorldOnB) * (swap ? -1.0f : 1.0f);
            const Vector3 point = bullet::FromBt((pt.m_positionWorldOnA + pt.m_positionWorldOnB) * 0.5f);
            pair->contacts.push_back({point, towardsA, pt.getDistance()});
            pair->impulse += towardsA * pt.m_appliedImpulse;
        }
    }
}

void ContactReporter::Deliver() {
    auto prev = previous_.begin();
    auto cur = current_.begin();
    while (prev != previous_.end() || cur != current_.end()) {
        if (cur == current_.end() || (prev != previous_.end() && prev->first < cur->first)) {
            Report(prev->second, Phase::Exit);
            ++prev;
        } else if (prev == previous_.end() || cur->first < prev->first) {
            Report(cur->second, Phase::Enter);
            ++cur;
        } else {
            // A pair that turned from solid to trigger (or back) starts over.
            if (prev->second.trigger != cur->second.trigger) {
                Report(prev->second, Phase::Exit);
                Report(cur->second, Phase::Enter);
            } else {
                Report(cur->second, Phase::Stay);
            }
            ++prev;
            ++cur;
        }
    }
    previous_ = std::move(current_);
    current_.clear();
}

void ContactReporter::Clear() {
    previous_.clear();
    current_.clear();
}

void ContactReporter::Report(const Pair& pair, Phase phase) {
    Collider* a = pair.a.Get();
    Collider* b = pair.b.Get();
    if (Gone(a) || Gone(b)) return;
    ReportSide(*a, *b, pair, phase, false);
    a = pair.a.Get();
    b = pair.b.Get();
    if (Gone(a) || Gone(b)) return;
    ReportSide(*b, *a, pair, phase, true);
}

void ContactReporter::ReportSide(Collider& self, Collider& other, const Pair& pair, Phase phase, bool flip) {
    targets_.clear();
    GameObject& owner = self.GetGameObject();
    for (Behaviour* b : owner.GetComponents<Behaviour>()) targets_.emplace_back(b);
    if (Rigidbody* body = self.AttachedRigidbody(); body != nullptr && &body->GetGameObject() != &owner) {
        for (Behaviour* b : body->GetGameObject().GetComponents<Behaviour>()) targets_.emplace_back(b);
    }
    if (targets_.empty()) return;

    Collision collision;
    if (!pair.trigger) {
        collision.collider = &other;
        collision.rigidbody = other.AttachedRigidbody();
        collision.gameObject = &other.GetGameObject();
        collision.transform = &other.GetTransform();
        const float sign = flip ? -1.0f : 1.0f;
        collision.contacts = pair.contacts;
        for (ContactPoint& c : collision.contacts) c.normal *= sign;
        collision.impulse = pair.impulse * sign;
        if (phase != Phase::Exit) collision.relativeVelocity = VelocityOf(other) - VelocityOf(self);
    }
    const Ref<Collider> selfRef(self), otherRef(other);
    const std::vector<Ref<Behaviour>> targets = targets_;
    for (const Ref<Behaviour>& ref : targets) {
        Behaviour* target = ref.Get();
        if (target == nullptr || target->IsDestroying() || Gone(selfRef.Get()) || Gone(otherRef.Get())) continue;
        try {
            if (pair.trigger) {
                if (phase == Phase::Enter) target->OnTriggerEnter(other);
                else if (phase == Phase::Stay) target->OnTriggerStay(other);
                else target->OnTriggerExit(other);
            } else {
                if (phase == Phase::Enter) target->OnCollisionEnter(collision);
                else if (phase == Phase::Stay) target->OnCollisionStay(collision);
                else target->OnCollisionExit(collision);
            }
        } catch (const std::exception& e) {
            Log::Errorf("physics callback of {} failed: {}", target->GetGameObject().Name(), e.what());
        }
    }
}

}  // namespace engine

