#include "engine/physics/contact_reporter.h"

#include <algorithm>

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

uint64_t IdOf(const Object& o) {
    return (uint64_t{o.HandleIndex()} << 32) | o.HandleGeneration();
}

// Solid contacts count a little before they touch, as resting bodies hover within the margin.
constexpr float ContactDistance = 0.02f;

bool Gone(const Collider* c) {
    return c == nullptr || c->IsDestroying() || c->GetGameObject().IsDestroying();
}

}  // namespace

Vector3 ContactReporter::VelocityOf(const Collider& c) {
    // The velocities from before the step: after it the solver has already parted the pair.
    if (const Rigidbody* body = c.AttachedRigidbody()) return body->preStepVelocity_;
    if (const auto* controller = dynamic_cast<const CharacterController*>(&c)) return controller->Velocity();
    return {0, 0, 0};
}

void ContactReporter::Collect(const PhysicsWorld& physics, btCollisionDispatcher& dispatcher) {
    current_.clear();
    points_.clear();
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
        Pair* pair = nullptr;
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            if (pt.getDistance() > limit) continue;
            if (pair == nullptr) {
                pair = &current_.emplace_back();
                pair->key = swap ? Key{IdOf(*cb), IdOf(*ca)} : Key{IdOf(*ca), IdOf(*cb)};
                pair->a = swap ? cb : ca;
                pair->b = swap ? ca : cb;
                pair->trigger = trigger;
                pair->firstPoint = static_cast<uint32_t>(points_.size());
                pair->order = static_cast<uint32_t>(current_.size());
            }
            // Bullet's normal points from body 1 towards body 0.
            const Vector3 towardsA = bullet::FromBt(pt.m_normalWorldOnB) * (swap ? -1.0f : 1.0f);
            const Vector3 point = bullet::FromBt((pt.m_positionWorldOnA + pt.m_positionWorldOnB) * 0.5f);
            points_.push_back({point, towardsA, pt.getDistance()});
            ++pair->pointCount;
            pair->impulse += towardsA * pt.m_appliedImpulse;
        }
    }
    // Manifolds of one pair keep Bullet's order.
    std::sort(current_.begin(), current_.end(),
              [](const Pair& x, const Pair& y) { return x.key < y.key || (x.key == y.key && x.order < y.order); });
}

size_t ContactReporter::GroupEnd(const std::vector<Pair>& pairs, size_t start) {
    size_t end = start + 1;
    while (end < pairs.size() && pairs[end].key == pairs[start].key) ++end;
    return end;
}

void ContactReporter::Deliver() {
    size_t prev = 0, cur = 0;
    const auto group = [](const std::vector<Pair>& v, size_t from, size_t to) {
        return Group{v.data() + from, v.data() + to};
    };
    while (prev < previous_.size() || cur < current_.size()) {
        const size_t prevEnd = prev < previous_.size() ? GroupEnd(previous_, prev) : prev;
        const size_t curEnd = cur < current_.size() ? GroupEnd(current_, cur) : cur;
        if (cur == current_.size() || (prev < previous_.size() && previous_[prev].key < current_[cur].key)) {
            Report(group(previous_, prev, prevEnd), Phase::Exit);
            prev = prevEnd;
        } else if (prev == previous_.size() || current_[cur].key < previous_[prev].key) {
            Report(group(current_, cur, curEnd), Phase::Enter);
            cur = curEnd;
        } else {
            // A pair that turned from solid to trigger (or back) starts over.
            if (previous_[prev].trigger != current_[cur].trigger) {
                Report(group(previous_, prev, prevEnd), Phase::Exit);
                Report(group(current_, cur, curEnd), Phase::Enter);
            } else {
                Report(group(current_, cur, curEnd), Phase::Stay);
            }
            prev = prevEnd;
            cur = curEnd;
        }
    }
    // The previous step's points are never read: exits carry none.
    std::swap(previous_, current_);
    current_.clear();
}

void ContactReporter::Clear() {
    previous_.clear();
    current_.clear();
    points_.clear();
    targets_.clear();
}

void ContactReporter::AppendBehaviours(const GameObject& object, std::vector<Ref<Behaviour>>& targets) {
    for (const auto& c : object.Components()) {
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b != nullptr && !c->IsDestroying()) targets.emplace_back(b);
    }
}

void ContactReporter::Report(Group group, Phase phase) {
    const Pair& pair = *group.first;
    Collider* a = pair.a.Get();
    Collider* b = pair.b.Get();
    if (Gone(a) || Gone(b)) return;
    ReportSide(*a, *b, group, phase, false);
    a = pair.a.Get();
    b = pair.b.Get();
    if (Gone(a) || Gone(b)) return;
    ReportSide(*b, *a, group, phase, true);
}

void ContactReporter::ReportSide(Collider& self, Collider& other, Group group, Phase phase, bool flip) {
    const Pair& pair = *group.first;
    GameObject& owner = self.GetGameObject();
    std::vector<Ref<Behaviour>>& targets = targets_;
    targets.clear();
    AppendBehaviours(owner, targets);
    if (Rigidbody* body = self.AttachedRigidbody(); body != nullptr && &body->GetGameObject() != &owner) {
        AppendBehaviours(body->GetGameObject(), targets);
    }
    if (targets.empty()) return;

    Collision& collision = collision_;
    collision.collider = nullptr;
    collision.rigidbody = nullptr;
    collision.gameObject = nullptr;
    collision.transform = nullptr;
    collision.contacts.clear();
    collision.impulse = {0, 0, 0};
    collision.relativeVelocity = {0, 0, 0};
    if (!pair.trigger) {
        collision.collider = &other;
        collision.rigidbody = other.AttachedRigidbody();
        collision.gameObject = &other.GetGameObject();
        collision.transform = &other.GetTransform();
        const float sign = flip ? -1.0f : 1.0f;
        if (phase != Phase::Exit) {
            for (const Pair* p = group.first; p != group.second; ++p) {
                for (uint32_t i = 0; i < p->pointCount; ++i) {
                    ContactPoint c = points_[p->firstPoint + i];
                    c.normal *= sign;
                    collision.contacts.push_back(c);
                }
                collision.impulse += p->impulse * sign;
            }
            collision.relativeVelocity = VelocityOf(other) - VelocityOf(self);
        }
    }
    const Ref<Collider> selfRef(self), otherRef(other);
    for (size_t i = 0; i < targets.size(); ++i) {
        Behaviour* target = targets[i].Get();
        if (target == nullptr || target->IsDestroying() || Gone(selfRef.Get()) || Gone(otherRef.Get())) continue;
        const CallbackScope scope(target);
        try {
            if (pair.trigger) {
                if (phase == Phase::Enter)
                    target->OnTriggerEnter(other);
                else if (phase == Phase::Stay)
                    target->OnTriggerStay(other);
                else
                    target->OnTriggerExit(other);
            } else {
                if (phase == Phase::Enter)
                    target->OnCollisionEnter(collision);
                else if (phase == Phase::Stay)
                    target->OnCollisionStay(collision);
                else
                    target->OnCollisionExit(collision);
            }
        } catch (const std::exception& e) {
            Log::Errorf("physics callback of {} failed: {}", target->GetGameObject().Name(), e.what());
        }
    }
}

}  // namespace engine
