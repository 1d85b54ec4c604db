#pragma once

#include <compare>
#include <cstdint>
#include <map>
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
    struct Pair {
        Ref<Collider> a, b;
        bool trigger = false;
        std::vector<ContactPoint> contacts;  // normals point from b towards a
        Vector3 impulse{0, 0, 0};            // applied to a
    };

    static Vector3 VelocityOf(const Collider& collider);
    void Report(const Pair& pair, Phase phase);
    void ReportSide(Collider& self, Collider& other, const Pair& pair, Phase phase, bool flip);

    std::map<Key, Pair> previous_;
    std::map<Key, Pair> current_;
    std::vector<Ref<Behaviour>> targets_;
};

}  // namespace engine
