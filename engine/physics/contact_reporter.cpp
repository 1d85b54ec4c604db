/*
 * Compares the collider pairs touching in this step with those of the step before and calls the
 * behaviours on both sides. Collect must run first: it fills current_ and points_ from Bullet's
 * manifolds and sorts the pairs by key. Deliver then walks current_ and previous_ together, picks
 * a phase for each key and passes the group through Report to ReportSide, which makes the calls.
 * At the end the current pairs become the previous ones, so the two methods have to alternate once
 * per step.
 */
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

// The handle index fills the high half, so ids sort by index first and by generation second. Index
// 2 with generation 5 gives 2 * 2^32 + 5 = 8589934597.
uint64_t IdOf(const Object& o) {
    return (uint64_t{o.HandleIndex()} << 32) | o.HandleGeneration();
}

// Solid contacts count a little before they touch, as resting bodies hover within the margin.
constexpr float ContactDistance = 0.02f;

bool Gone(const Collider* c) {
    return c == nullptr || c->IsDestroying() || c->GetGameObject().IsDestroying();
}

// The shift drops low address bits that alignment leaves alike, and the multiplication spreads the
// rest. The mask must be the table length minus one, which works only for a power of two.
size_t SlotOf(const GameObject* object, size_t mask) {
    return static_cast<size_t>((reinterpret_cast<uintptr_t>(object) >> 4) * 0x9E3779B97F4A7C15ull) & mask;
}

}  // namespace

// Callbacks on the body's object count too, so a child collider without behaviours still reports
// to its parent body.
bool ContactReporter::Listens(const Collider& c) {
    const GameObject& owner = c.GetGameObject();
    if (owner.ListensToContacts()) return true;
    const Rigidbody* body = c.AttachedRigidbody();
    return body != nullptr && body->GetGameObject().ListensToContacts();
}

// The body wins over a controller, and a collider with neither counts as standing still.
Vector3 ContactReporter::VelocityOf(const Collider& c) {
    // The velocities from before the step: after it the solver has already parted the pair.
    if (const Rigidbody* body = c.AttachedRigidbody()) return body->preStepVelocity_;
    if (const auto* controller = c.As<CharacterController>()) return controller->Velocity();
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
        if (ca == nullptr || cb == nullptr || ca == cb) continue;
        const bool listensA = Listens(*ca), listensB = Listens(*cb);
        if (!listensA && !listensB) continue;  // nobody to tell
        if (!physics.CollidersInteract(*ca, *cb)) continue;
        const bool trigger = ca->IsTrigger() || cb->IsTrigger();
        // Triggers need the surfaces to meet, while solids may be slightly apart: a distance of
        // 0.01 counts for a solid pair but not for a trigger.
        const float limit = trigger ? 0.0f : ContactDistance;
        // Bullet may list the two bodies either way round. Putting the lower id first gives a pair
        // the same key in each step, which Deliver relies on to match it.
        const bool swap = IdOf(*cb) < IdOf(*ca);
        Pair* pair = nullptr;
        for (int p = 0; p < m->getNumContacts(); ++p) {
            const btManifoldPoint& pt = m->getContactPoint(p);
            if (pt.getDistance() > limit) continue;
            // The pair is made at the first point within the limit, so a manifold whose points are
            // all too far apart adds nothing. The pointer stays valid because current_ does not
            // grow again until the next manifold.
            if (pair == nullptr) {
                pair = &current_.emplace_back();
                pair->key = swap ? Key{IdOf(*cb), IdOf(*ca)} : Key{IdOf(*ca), IdOf(*cb)};
                pair->sequence = static_cast<uint32_t>(current_.size());
                pair->a = swap ? cb : ca;
                pair->b = swap ? ca : cb;
                pair->listensA = swap ? listensB : listensA;
                pair->listensB = swap ? listensA : listensB;
                pair->trigger = trigger;
                // A manifold's points are pushed one after another, so this index and pointCount
                // are enough to find them, even after the pairs are sorted.
                pair->firstPoint = static_cast<uint32_t>(points_.size());
            }
            // Bullet's normal points from body 1 towards body 0.
            const Vector3 towardsA = bullet::FromBt(pt.m_normalWorldOnB) * (swap ? -1.0f : 1.0f);
            const Vector3 point = bullet::FromBt((pt.m_positionWorldOnA + pt.m_positionWorldOnB) * 0.5f);
            points_.push_back({point, towardsA, pt.getDistance()});
            ++pair->pointCount;
            // Adds up the impulses along the contact normals; friction is not included.
            pair->impulse += towardsA * pt.m_appliedImpulse;
        }
    }
    // Manifolds of one pair keep Bullet's order (a stable sort would want a buffer each step).
    std::sort(current_.begin(), current_.end(),
              [](const Pair& x, const Pair& y) { return x.key != y.key ? x.key < y.key : x.sequence < y.sequence; });
}

// Needs a valid start and sorted pairs. With keys K, K, L, start 0 gives 2 and start 2 gives 3.
size_t ContactReporter::GroupEnd(const std::vector<Pair>& pairs, size_t start) {
    size_t end = start + 1;
    while (end < pairs.size() && pairs[end].key == pairs[start].key) ++end;
    return end;
}

// A merge of two sorted lists: the smaller key exists on one side only and is an exit or an enter,
// and equal keys are a stay. With A and B before and B and C now, A exits, B stays and C enters.
void ContactReporter::Deliver() {
    ClearListed();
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
                Report(group(current_, cur, curEnd), Phase::Stay, &previous_[prev]);
            }
            prev = prevEnd;
            cur = curEnd;
        }
    }
    // The previous step's points are never read: exits carry none.
    std::swap(previous_, current_);
    current_.clear();
    // The table holds plain object pointers, so it is emptied here rather than left pointing at
    // objects that may be gone by the next step.
    ClearListed();
}

void ContactReporter::Clear() {
    previous_.clear();
    current_.clear();
    points_.clear();
    ClearListed();
}

void ContactReporter::ClearListed() {
    // Overwrites the slots instead of dropping them, so the table keeps its length; a step that
    // listed nothing skips the work.
    if (listedCount_ > 0) std::fill(listed_.begin(), listed_.end(), Listed{});
    listedCount_ = 0;
    behaviours_.clear();
}

void ContactReporter::AddBehavioursOf(const GameObject& object, std::vector<Ref<Behaviour>>& targets) {
    // Keeps the table at most half full, so the probing loops always reach an empty slot and end.
    // With 64 slots the 32nd object still fits, and the next call grows the table to 128.
    if ((listedCount_ + 1) * 2 > listed_.size()) {
        // Grows (and so allocates) only past the most objects a step has had so far.
        std::vector<Listed> old(std::max<size_t>(64, listed_.size() * 2));
        // After the swap listed_ is the larger, empty table. Entries must be placed again because
        // their slot depends on the length; their ranges in behaviours_ stay valid.
        old.swap(listed_);
        for (const Listed& l : old) {
            if (l.object == nullptr) continue;
            size_t i = SlotOf(l.object, listed_.size() - 1);
            while (listed_[i].object != nullptr) i = (i + 1) & (listed_.size() - 1);
            listed_[i] = l;
        }
    }
    const size_t mask = listed_.size() - 1;
    size_t i = SlotOf(&object, mask);
    while (listed_[i].object != nullptr && listed_[i].object != &object) i = (i + 1) & mask;
    Listed& l = listed_[i];
    // An object without behaviours is listed as well, with count 0, so its components are not
    // searched again this step.
    if (l.object == nullptr) {
        l.object = &object;
        l.first = static_cast<uint32_t>(behaviours_.size());
        for (const auto& c : object.Components()) {
            if (auto* b = c->As<Behaviour>(); b != nullptr && !b->IsDestroying()) behaviours_.emplace_back(b);
        }
        l.count = static_cast<uint32_t>(behaviours_.size()) - l.first;
        ++listedCount_;
    }
    targets.insert(targets.end(), behaviours_.begin() + l.first, behaviours_.begin() + l.first + l.count);
}

// An exit group comes from the previous step, so its listening flags are the ones recorded then.
// Nothing is reported once either collider is gone.
void ContactReporter::Report(Group group, Phase phase, const Pair* before) {
    const Pair& pair = *group.first;
    // A side that only started listening during the contact hears it begin.
    const auto phaseFor = [&](bool listenedBefore) {
        return phase == Phase::Stay && !listenedBefore ? Phase::Enter : phase;
    };
    Collider* a = pair.a.Get();
    Collider* b = pair.b.Get();
    if (Gone(a) || Gone(b)) return;
    if (pair.listensA) ReportSide(*a, *b, group, phaseFor(before == nullptr || before->listensA), false);
    // Callbacks of the first side may have destroyed either collider, so both references are
    // resolved again before the second side is told.
    a = pair.a.Get();
    b = pair.b.Get();
    if (Gone(a) || Gone(b)) return;
    if (pair.listensB) ReportSide(*b, *a, group, phaseFor(before == nullptr || before->listensB), true);
}

void ContactReporter::ReportSide(Collider& self, Collider& other, Group group, Phase phase, bool flip) {
    const Pair& pair = *group.first;
    GameObject& owner = self.GetGameObject();
    std::vector<Ref<Behaviour>>& targets = targets_;
    targets.clear();
    AddBehavioursOf(owner, targets);
    // When the body sits on the collider's own object its behaviours are already in the list;
    // adding them again would call each twice.
    if (Rigidbody* body = self.AttachedRigidbody(); body != nullptr && &body->GetGameObject() != &owner) {
        AddBehavioursOf(body->GetGameObject(), targets);
    }
    if (targets.empty()) return;

    // Filled afresh for each side; its lists keep their room from one report to the next.
    Collision& collision = collision_;
    collision.collider = nullptr;
    collision.rigidbody = nullptr;
    collision.gameObject = nullptr;
    collision.transform = nullptr;
    collision.contacts.clear();
    collision.impulse = Vector3(0, 0, 0);
    collision.relativeVelocity = Vector3(0, 0, 0);
    // Trigger callbacks receive the other collider directly, so the collision stays blank for
    // them.
    if (!pair.trigger) {
        collision.collider = &other;
        collision.rigidbody = other.AttachedRigidbody();
        collision.gameObject = &other.GetGameObject();
        collision.transform = &other.GetTransform();
        // Normals and impulses are stored as seen from a. For b they are reversed: a normal of (0,
        // 1, 0) becomes (0, -1, 0).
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
            // Seen from self: moving at 3 along x towards a resting collider gives -3.
            collision.relativeVelocity = VelocityOf(other) - VelocityOf(self);
        }
    }
    const Ref<Collider> selfRef(self), otherRef(other);
    for (const Ref<Behaviour>& ref : targets) {
        Behaviour* target = ref.Get();
        // Checked before each call, because an earlier callback in this loop may have destroyed
        // the target or one of the colliders.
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
