#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/physics_types.h"

class btCollisionDispatcher;

namespace engine {

class Behaviour;
class PhysicsWorld;

// Turns the touching pairs of each physics step into enter, stay and exit reports for the
// behaviours of both sides, in the order of the colliders' handles.
class ContactReporter {
public:
    // Reads this step's touching pairs from Bullet's contact manifolds.
    void Collect(const PhysicsWorld& physics, btCollisionDispatcher& dispatcher);
    // Reports this step's pairs against the previous step's.
    void Deliver();
    void Clear();

private:
    enum class Phase { Enter, Stay, Exit };
    struct Key {
        uint64_t a = 0, b = 0;
        auto operator<=>(const Key&) const = default;
    };
    // One manifold's worth of a pair; a pair of colliders may have several (compound children),
    // which sit side by side once sorted and count as one.
    struct Pair {
        Key key;
        Ref<Collider> a, b;
        bool trigger = false;
        uint32_t firstPoint = 0;  // into points_, normals pointing from b towards a
        uint32_t pointCount = 0;
        Vector3 impulse{0, 0, 0};  // applied to a
        uint32_t order = 0;        // of the manifold, so sorting keeps Bullet's order within a pair
    };
    using Group = std::pair<const Pair*, const Pair*>;

    static Vector3 VelocityOf(const Collider& collider);
    void Report(Group group, Phase phase);
    void ReportSide(Collider& self, Collider& other, Group group, Phase phase, bool flip);
    static size_t GroupEnd(const std::vector<Pair>& pairs, size_t start);
    // Appends the behaviours of an object (lookups only: order comes from pairs).
    static void AppendBehaviours(const GameObject& object, std::vector<Ref<Behaviour>>& targets);

    std::vector<Pair> previous_;
    std::vector<Pair> current_;
    std::vector<ContactPoint> points_;
    // Reused by every side's report, so that reporting the same contacts each step allocates
    // nothing (reports do not nest).
    std::vector<Ref<Behaviour>> targets_;
    Collision collision_;
};

}  // namespace engine
