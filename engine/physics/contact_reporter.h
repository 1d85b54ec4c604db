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
// behaviours of both sides, in the order of the colliders' handles. Pairs where neither side has
// a behaviour with a trigger or collision callback are left out, and the buffers are kept from
// step to step, so a step allocates nothing once they have grown.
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
        uint32_t sequence = 0;  // Bullet's order, among the manifolds of one pair
        Ref<Collider> a, b;
        bool trigger = false;
        bool listensA = false, listensB = false;  // whether a behaviour of that side listens
        uint32_t firstPoint = 0;                  // into points_, normals pointing from b towards a
        uint32_t pointCount = 0;
        Vector3 impulse{0, 0, 0};  // applied to a
    };
    using Group = std::pair<const Pair*, const Pair*>;

    // Where an object's behaviours, as they were at its first report of the step, lie in
    // behaviours_.
    struct Listed {
        const GameObject* object = nullptr;
        uint32_t first = 0;
        uint32_t count = 0;
    };

    static Vector3 VelocityOf(const Collider& collider);
    // Whether a behaviour of the collider's object, or of its body's, has a contact callback.
    static bool Listens(const Collider& collider);
    // Reports the group to each side that listens; before is the pair in the previous step.
    void Report(Group group, Phase phase, const Pair* before = nullptr);
    void ReportSide(Collider& self, Collider& other, Group group, Phase phase, bool flip);
    static size_t GroupEnd(const std::vector<Pair>& pairs, size_t start);
    // The behaviours of an object, looked up once a step in a small open-addressed table (lookups
    // only: the order comes from the pairs); appended to targets.
    void AddBehavioursOf(const GameObject& object, std::vector<Ref<Behaviour>>& targets);
    void ClearListed();

    std::vector<Pair> previous_;
    std::vector<Pair> current_;
    std::vector<ContactPoint> points_;
    std::vector<Listed> listed_;  // a power of two long, or empty
    size_t listedCount_ = 0;
    std::vector<Ref<Behaviour>> behaviours_;
    std::vector<Ref<Behaviour>> targets_;
    Collision collision_;
};

}  // namespace engine
