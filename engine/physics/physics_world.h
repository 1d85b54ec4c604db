#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "engine/math/types.h"
#include "engine/physics/contact_reporter.h"

class btBroadphaseInterface;
class btCompoundShape;
class btCollisionDispatcher;
class btCollisionObject;
class btCollisionShape;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;
class btTransform;
struct btOverlapFilterCallback;

namespace engine {

class CharacterController;
class Collider;
class Joint;
class Rigidbody;
class WheelCollider;

// The physics state of a World: the Bullet world, the bodies, colliders, joints and wheels in
// it, the layer collision matrix, and the contact reports. Reach it with
// World::Current().Module<PhysicsWorld>().
class PhysicsWorld final : public WorldModule {
public:
    explicit PhysicsWorld(World& world);
    ~PhysicsWorld() override;

    static PhysicsWorld& Current();

    Vector3 Gravity() const { return gravity_; }
    void SetGravity(const Vector3& gravity);
    // The layer collision matrix (symmetric; all pairs collide at first).
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    bool LayersCollide(int layerA, int layerB) const;
    // Two colliders that never collide nor trigger each other.
    void IgnoreCollision(const Collider& a, const Collider& b, bool ignore = true);
    bool GetIgnoreCollision(const Collider& a, const Collider& b) const;
    // Whether queries see triggers when they do not say.
    bool queriesHitTriggers = true;

    // Brings pending changes (new colliders, shapes, bodies, joints) into Bullet.
    void Refresh();
    // Moves Bullet's objects to where their transforms are (the step does this first).
    void SyncTransforms();
    // One physics step of dt seconds: sync, wheels, Bullet, write back, contact reports
    // (the fixed-step hooks call this in two halves).
    void Simulate(float dt);

    btDiscreteDynamicsWorld& Dynamics() { return *dynamics_; }
    // The collider behind a Bullet object (and compound child), or null.
    static Collider* ColliderOf(const btCollisionObject* object, int childIndex);
    // The body a Bullet object moves with, or null.
    static Rigidbody* BodyOf(const btCollisionObject* object);
    // Whether the solver and the contact reports consider the pair.
    bool CanPair(const btCollisionObject* a, const btCollisionObject* b) const;
    bool CollidersInteract(const Collider& a, const Collider& b) const;

    // Registration by the components themselves.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void MarkDirty(Collider& collider);
    // Contacts already touching the collider take its new friction and bounce at once.
    void MaterialChanged(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    void MarkDirty(Rigidbody& body);
    void AddJoint(Joint& joint);
    void RemoveJoint(Joint& joint);
    void MarkDirty(Joint& joint);
    void AddWheel(WheelCollider& wheel);
    void RemoveWheel(WheelCollider& wheel);

    // A list the overlap queries reuse between calls.
    std::vector<Collider*> overlapScratch;
    // The broad phase's candidates of a sphere overlap, reused the same way.
    std::vector<const btCollisionObject*> overlapCandidates;
    // A list the ray queries that write into the caller's buffer reuse between calls.
    std::vector<RaycastHit> rayScratch;

    const std::vector<Collider*>& Colliders() const { return colliders_; }
    const std::vector<Rigidbody*>& Bodies() const { return bodies_; }

private:
    void StepBullet(float dt);
    void AfterStep(float dt);
    void Resolve(Collider& collider);
    // A body is rebuilt from its own colliders in three steps: the mass properties, the shape
    // Bullet sees (a lone collider's own, or a compound), and the Bullet body with its flags.
    void RebuildBody(Rigidbody& body);
    // Lists the body's solid colliders as compound children; their poses within the body (in a
    // list the world keeps, so that a rebuild allocates nothing once it has grown).
    const std::vector<btTransform>& GatherChildren(Rigidbody& body);
    void ComputeMassProperties(Rigidbody& body, const std::vector<btTransform>& relative);
    // A compound made for the body is handed back in compound.
    btCollisionShape& BuildBodyShape(const Rigidbody& body, const std::vector<btTransform>& relative,
                                     std::unique_ptr<btCompoundShape>& compound);
    void AddToBullet(Rigidbody& body, btCollisionShape& shape, std::unique_ptr<btCompoundShape> compound);
    // Moves a collider to a body's list (or off any).
    void SetBody(Collider& collider, Rigidbody* body);
    void RebuildColliderObject(Collider& collider);
    void RebuildJoint(Joint& joint);
    void RemoveFromBullet(Collider& collider);
    void RemoveFromBullet(Rigidbody& body);
    void DetachJointsOf(Rigidbody& body);
    // Takes the body out of Bullet until the next refresh rebuilds it.
    void LeaveBullet(Rigidbody& body);
    void SyncBody(Rigidbody& body, float dt);
    void SyncColliderObject(Collider& collider);
    void WriteBack(Rigidbody& body);
    void SortBodies();

    static inline int liveWorlds_ = 0;
    World& world_;
    std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btBroadphaseInterface> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
    std::unique_ptr<btOverlapFilterCallback> filter_;
    std::unique_ptr<btCollisionShape> placeholder_;  // the shape of bodies without colliders
    ContactReporter contacts_;

    Vector3 gravity_{0, -9.81f, 0};
    std::array<uint32_t, 32> layerMatrix_{};  // bit b of row a: layers a and b collide
    std::set<std::pair<uint64_t, uint64_t>> ignoredPairs_;
    std::vector<Collider*> colliders_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Joint*> joints_;
    std::vector<WheelCollider*> wheels_;
    std::vector<btTransform> childPoses_;  // GatherChildren's list
    std::vector<float> childVolumes_;      // ComputeMassProperties' list
    std::vector<Collider*> belowBody_;     // AddBody's list
    bool dirty_ = false;
    bool refreshing_ = false;
    bool bodiesUnsorted_ = false;
    uint64_t nextColliderOrder_ = 0;
    uint64_t fixedHook_ = 0;
    uint64_t afterHook_ = 0;
};

}  // namespace engine
