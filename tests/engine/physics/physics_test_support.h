/*
 * Shared scene builders and a callback recorder for physics tests. The builders create named
 * objects through GameObject::Create, which takes no world, so a test constructs its World first
 * and keeps it alive while it uses the returned references. The recorder writes into a list owned
 * by the test, and Count then looks for exact entries in that list.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace physics_test {

using namespace engine;

// One physics step per frame, so a test counts steps by frames.
inline WorldOptions OneStepPerFrame() {
    WorldOptions o;
    o.frameStep = 0.02;
    return o;
}

// Writes "name:Event:other" for each physics callback, and keeps the collisions it got.
class PhysicsLog : public Behaviour {
public:
    // The list is borrowed and must outlive this component; several recorders may share one list,
    // which then holds their events in one common order.
    PhysicsLog(GameObject& owner, std::vector<std::string>* log) : Behaviour(owner), log_(log) {}

    void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", other.Name()); }
    void OnTriggerStay(Collider& other) override { Note("TriggerStay", other.Name()); }
    void OnTriggerExit(Collider& other) override { Note("TriggerExit", other.Name()); }
    void OnCollisionEnter(const Collision& c) override { Keep("CollisionEnter", c); }
    void OnCollisionStay(const Collision& c) override { Keep("CollisionStay", c); }
    void OnCollisionExit(const Collision& c) override { Keep("CollisionExit", c); }

    std::vector<Collision> enters;

private:
    void Keep(const char* what, const Collision& c) {
        // Compares the text, not the pointer. The contact is copied so that a test can inspect it
        // after the callback has returned.
        if (std::string(what) == "CollisionEnter") enters.push_back(c);
        Note(what, c.gameObject != nullptr ? c.gameObject->Name() : "?");
    }
    void Note(const char* what, const std::string& other) { log_->push_back(Name() + ":" + what + ":" + other); }
    std::vector<std::string>* log_;
};

inline GameObject& Box(const std::string& name, Vector3 position, Vector3 size) {
    GameObject& g = GameObject::Create(name);
    g.GetTransform().SetPosition(position);
    g.AddComponent<BoxCollider>().SetSize(size);
    return g;
}

// The box is 1 high and centred at y = -0.5, so its top face lies at y = 0 and a body resting on
// it has its centre at its own half height.
inline GameObject& Ground() {
    return Box("ground", {0, -0.5f, 0}, {100, 1, 100});
}

inline Rigidbody& Ball(const std::string& name, Vector3 position, float radius = 0.5f, float mass = 1) {
    GameObject& g = GameObject::Create(name);
    g.GetTransform().SetPosition(position);
    g.AddComponent<SphereCollider>().SetRadius(radius);
    Rigidbody& body = g.AddComponent<Rigidbody>();
    body.SetMass(mass);
    return body;
}

inline int Count(const std::vector<std::string>& log, const std::string& entry) {
    int n = 0;
    for (const auto& e : log) n += e == entry ? 1 : 0;
    return n;
}

}  // namespace physics_test
