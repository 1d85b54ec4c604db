#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/physics/bullet.h"
#include "engine/physics/bullet_memory.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"

namespace engine {

namespace {

// Before anything Bullet makes: its blocks must all come from the same place (see bullet_memory.h).
const bool pooledBulletMemory = (bullet::UsePooledMemory(), true);

constexpr int ColliderKind = 1;
constexpr int BodyKind = 2;
// Passes of tyre grip over all wheels each step: enough that the order of wheels leaves no bias.
constexpr int WheelGripPasses = 4;

uint64_t IdOf(const Object& o) {
    return (uint64_t{o.HandleIndex()} << 32) | o.HandleGeneration();
}

std::pair<uint64_t, uint64_t> PairKey(const Object& a, const Object& b) {
    const uint64_t x = IdOf(a), y = IdOf(b);
    return x < y ? std::pair{x, y} : std::pair{y, x};
}

// Lets pairs through the broadphase only when the layer matrix and the body rules allow them.
struct PairFilter final : btOverlapFilterCallback {
    explicit PairFilter(const PhysicsWorld& physics) : physics(physics) {}
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        return physics.CanPair(static_cast<const btCollisionObject*>(a->m_clientObject),
                               static_cast<const btCollisionObject*>(b->m_clientObject));
    }
    const PhysicsWorld& physics;
};

const PhysicMaterial* MaterialOf(const btCollisionObjectWrapper* wrapper) {
    const Collider* c = PhysicsWorld::ColliderOf(wrapper->getCollisionObject(), wrapper->m_index);
    return c != nullptr ? &c->Material() : nullptr;
}

// Bullet damps every dynamic body and predicts its next pose each step, sleeping ones too: a
// parked car costs as much there as a moving one. A body asleep at rest is left out; for it both
// are no-ops but for the predicted pose, which Bullet reads only for awake bodies (their boxes,
// their sweeps) and which a body that wakes gets afresh before either.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

protected:
    void predictUnconstraintMotion(btScalar timeStep) override {
        const btVector3 rest(0, 0, 0);
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody* body = m_nonStaticRigidBodies[i];
            if (body->isStaticOrKinematicObject()) continue;
            if (body->getActivationState() == ISLAND_SLEEPING && body->getLinearVelocity() == rest &&
                body->getAngularVelocity() == rest) {
                continue;
            }
            body->applyDamping(timeStep);
            body->predictIntegratedTransform(timeStep, body->getInterpolationWorldTransform());
        }
    }
};

// Friction and bounce of each new contact point from the two colliders' materials.
bool CombineMaterials(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                      const btCollisionObjectWrapper* b, int, int) {
    const PhysicMaterial* ma = MaterialOf(a);
    const PhysicMaterial* mb = MaterialOf(b);
    if (ma == nullptr || mb == nullptr) return false;
    point.m_combinedFriction =
        PhysicMaterial::Combine(ma->dynamicFriction, ma->frictionCombine, mb->dynamicFriction, mb->frictionCombine);
    point.m_combinedRestitution =
        PhysicMaterial::Combine(ma->bounciness, ma->bounceCombine, mb->bounciness, mb->bounceCombine);
    return true;
}

// Bullet's damping factor per second that makes v' = v / (1 + drag dt) over one step.
float DampingFor(float drag, float dt) {
    if (drag <= 0 || dt <= 0) return 0;
    return std::clamp(1.0f - std::pow(1.0f / (1.0f + drag * dt), 1.0f / dt), 0.0f, 1.0f);
}

float VolumeOf(const btCollisionShape& shape) {
    btVector3 lo, hi;
    btTransform identity;
    identity.setIdentity();
    shape.getAabb(identity, lo, hi);
    const btVector3 size = hi - lo;
    return std::max(size.x() * size.y() * size.z(), 1e-9f);
}

}  // namespace

PhysicsWorld::PhysicsWorld(World& world) : world_(world) {
    static_cast<void>(pooledBulletMemory);
    configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    dynamics_ =
        std::make_unique<DynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), configuration_.get());
    filter_ = std::make_unique<PairFilter>(*this);
    dynamics_->getPairCache()->setOverlapFilterCallback(filter_.get());
    dynamics_->setGravity(bullet::ToBt(gravity_));
    // Static colliders are placed by hand; only moving objects need their boxes refreshed.
    dynamics_->setForceUpdateAllAabbs(false);
    // Same inputs, same results: no solver randomisation.
    dynamics_->getSolverInfo().m_solverMode &= ~SOLVER_RANDMIZE_ORDER;
    // Bullet's hook for new contact points is global: set while any physics world lives.
    if (liveWorlds_++ == 0) gContactAddedCallback = &CombineMaterials;
    layerMatrix_.fill(0xFFFFFFFFu);
    placeholder_ = std::make_unique<btSphereShape>(0.05f);
    fixedHook_ =
        world.AddHook(FramePhase::FixedStep, 0, [this] { StepBullet(static_cast<float>(world_.time.fixedDeltaTime)); });
    afterHook_ =
        world.AddHook(FramePhase::AfterFixed, 0, [this] { AfterStep(static_cast<float>(world_.time.fixedDeltaTime)); });
}

PhysicsWorld::~PhysicsWorld() {
    world_.RemoveHook(fixedHook_);
    world_.RemoveHook(afterHook_);
    if (--liveWorlds_ == 0) gContactAddedCallback = nullptr;
    // Components normally leave first; whatever is left is taken out of Bullet here.
    for (Joint* j : joints_) {
        j->Remove(*dynamics_);
        j->physics_ = nullptr;
    }
    for (Collider* c : colliders_) {
        RemoveFromBullet(*c);
        c->physics_ = nullptr;
    }
    for (Rigidbody* b : bodies_) {
        RemoveFromBullet(*b);
        b->physics_ = nullptr;
    }
}

PhysicsWorld& PhysicsWorld::Current() {
    return World::Current().Module<PhysicsWorld>();
}

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    gravity_ = gravity;
    dynamics_->setGravity(bullet::ToBt(gravity));
    for (Rigidbody* b : bodies_) {
        if (b->inWorld_) b->body_->activate(true);
    }
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (layerA < 0 || layerA >= 32 || layerB < 0 || layerB >= 32) {
        Log::Warningf("IgnoreLayerCollision: layer {} or {} is out of range", layerA, layerB);
        return;
    }
    if (ignore) {
        layerMatrix_[layerA] &= ~(1u << layerB);
        layerMatrix_[layerB] &= ~(1u << layerA);
    } else {
        layerMatrix_[layerA] |= 1u << layerB;
        layerMatrix_[layerB] |= 1u << layerA;
    }
    // Re-adding the colliders of the two layers makes Bullet forget or find their pairs.
    for (Collider* c : colliders_) {
        const int layer = c->GetGameObject().Layer();
        if (layer == layerA || layer == layerB) MarkDirty(*c);
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    return !LayersCollide(layerA, layerB);
}

bool PhysicsWorld::LayersCollide(int layerA, int layerB) const {
    if (layerA < 0 || layerA >= 32 || layerB < 0 || layerB >= 32) return false;
    return ((layerMatrix_[layerA] >> layerB) & 1u) != 0;
}

void PhysicsWorld::IgnoreCollision(const Collider& a, const Collider& b, bool ignore) {
    const auto key = PairKey(a, b);
    const bool changed = ignore ? ignoredPairs_.insert(key).second : ignoredPairs_.erase(key) > 0;
    if (!changed) return;
    // Re-adding the two makes Bullet forget (or find again) their pair.
    if (a.physics_ == this) MarkDirty(const_cast<Collider&>(a));
    if (b.physics_ == this) MarkDirty(const_cast<Collider&>(b));
}

bool PhysicsWorld::GetIgnoreCollision(const Collider& a, const Collider& b) const {
    return ignoredPairs_.count(PairKey(a, b)) > 0;
}

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* object, int childIndex) {
    if (object == nullptr) return nullptr;
    if (object->getUserIndex() == ColliderKind) return static_cast<Collider*>(object->getUserPointer());
    if (object->getUserIndex() == BodyKind) {
        const auto* body = static_cast<const Rigidbody*>(object->getUserPointer());
        // A body of one collider uses that collider's shape itself (no child index).
        if (body->children_.size() == 1 && body->compound_ == nullptr) return body->children_[0];
        if (childIndex < 0 || childIndex >= static_cast<int>(body->children_.size())) return nullptr;
        return body->children_[childIndex];
    }
    return nullptr;
}

Rigidbody* PhysicsWorld::BodyOf(const btCollisionObject* object) {
    if (object == nullptr) return nullptr;
    if (object->getUserIndex() == ColliderKind) return static_cast<Collider*>(object->getUserPointer())->body_;
    if (object->getUserIndex() == BodyKind) return static_cast<Rigidbody*>(object->getUserPointer());
    return nullptr;
}

bool PhysicsWorld::CollidersInteract(const Collider& a, const Collider& b) const {
    if (!LayersCollide(a.GetGameObject().Layer(), b.GetGameObject().Layer())) return false;
    return ignoredPairs_.empty() || ignoredPairs_.count(PairKey(a, b)) == 0;
}

bool PhysicsWorld::CanPair(const btCollisionObject* a, const btCollisionObject* b) const {
    struct Side {
        const Collider* single = nullptr;
        const Rigidbody* body = nullptr;
        bool moving = false;   // has a body or is a character controller
        bool dynamic = false;  // a body the solver moves
        bool trigger = false;
    };
    const auto describe = [](const btCollisionObject* o, Side& s) {
        if (o->getUserIndex() == ColliderKind) {
            s.single = static_cast<const Collider*>(o->getUserPointer());
            s.body = s.single->body_;
            s.trigger = s.single->isTrigger_;
            s.moving = s.body != nullptr || s.single->controller_;
        } else if (o->getUserIndex() == BodyKind) {
            s.body = static_cast<const Rigidbody*>(o->getUserPointer());
            s.moving = true;
        } else {
            return false;
        }
        if (s.body != nullptr) {
            if (!s.body->detectCollisions_) return false;
            s.dynamic = !s.body->isKinematic_;
        }
        return true;
    };
    Side sa, sb;
    if (!describe(a, sa) || !describe(b, sb)) return false;
    if (sa.body != nullptr && sa.body == sb.body) return false;
    if (sa.trigger || sb.trigger) {
        if (!sa.moving && !sb.moving) return false;
    } else if (!sa.dynamic && !sb.dynamic) {
        return false;
    }
    const auto each = [](const Side& s) -> std::pair<const Collider* const*, size_t> {
        if (s.single != nullptr) return {&s.single, 1};
        return {s.body->children_.data(), s.body->children_.size()};
    };
    const auto [la, na] = each(sa);
    const auto [lb, nb] = each(sb);
    for (size_t i = 0; i < na; ++i) {
        for (size_t j = 0; j < nb; ++j) {
            if (CollidersInteract(*la[i], *lb[j])) return true;
        }
    }
    return false;
}

void PhysicsWorld::AddCollider(Collider& collider) {
    if (collider.physics_ == this) return;
    collider.physics_ = this;
    collider.dirty_ = true;
    collider.order_ = ++nextColliderOrder_;
    colliders_.push_back(&collider);
    dirty_ = true;
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    if (collider.physics_ != this) return;
    RemoveFromBullet(collider);
    if (collider.body_ != nullptr) {
        if (collider.childIndex_ >= 0) LeaveBullet(*collider.body_);
        MarkDirty(*collider.body_);
    }
    SetBody(collider, nullptr);
    collider.childIndex_ = -1;
    collider.physics_ = nullptr;
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &collider), colliders_.end());
}

void PhysicsWorld::MarkDirty(Collider& collider) {
    collider.dirty_ = true;
    dirty_ = true;
}

void PhysicsWorld::MaterialChanged(Collider& collider) {
    if (collider.object_) {
        collider.object_->setFriction(collider.material_.dynamicFriction);
        collider.object_->setRestitution(collider.material_.bounciness);
    }
    const int count = dispatcher_->getNumManifolds();
    for (int i = 0; i < count; ++i) {
        btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
        for (int p = 0; p < m->getNumContacts(); ++p) {
            btManifoldPoint& pt = m->getContactPoint(p);
            const Collider* a = ColliderOf(m->getBody0(), pt.m_index0);
            const Collider* b = ColliderOf(m->getBody1(), pt.m_index1);
            if (a == nullptr || b == nullptr || (a != &collider && b != &collider)) continue;
            const PhysicMaterial& ma = a->material_;
            const PhysicMaterial& mb = b->material_;
            pt.m_combinedFriction =
                PhysicMaterial::Combine(ma.dynamicFriction, ma.frictionCombine, mb.dynamicFriction, mb.frictionCombine);
            pt.m_combinedRestitution =
                PhysicMaterial::Combine(ma.bounciness, ma.bounceCombine, mb.bounciness, mb.bounceCombine);
        }
    }
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    if (body.physics_ == this) return;
    body.physics_ = this;
    bodies_.push_back(&body);
    bodiesUnsorted_ = true;
    MarkDirty(body);
    // Colliders below the body now move with it (in a list kept for it: a pooled body coming
    // back allocates nothing).
    body.GetGameObject().GetComponentsInChildren<Collider>(belowBody_, false);
    for (Collider* c : belowBody_) {
        if (c->physics_ == this) MarkDirty(*c);
    }
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    if (body.physics_ != this) return;
    DetachJointsOf(body);
    RemoveFromBullet(body);
    for (Collider* c : body.colliders_) {
        RemoveFromBullet(*c);
        c->body_ = nullptr;
        MarkDirty(*c);
    }
    body.colliders_.clear();
    body.children_.clear();
    body.physics_ = nullptr;
    // A body that comes back (pooled objects do) starts at rest.
    if (body.body_) {
        body.body_->setLinearVelocity(btVector3(0, 0, 0));
        body.body_->setAngularVelocity(btVector3(0, 0, 0));
        body.body_->clearForces();
    }
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &body), bodies_.end());
}

void PhysicsWorld::MarkDirty(Rigidbody& body) {
    body.dirty_ = true;
    dirty_ = true;
}

void PhysicsWorld::AddJoint(Joint& joint) {
    if (joint.physics_ == this) return;
    joint.physics_ = this;
    joints_.push_back(&joint);
    MarkDirty(joint);
}

void PhysicsWorld::RemoveJoint(Joint& joint) {
    if (joint.physics_ != this) return;
    joint.Remove(*dynamics_);
    joint.physics_ = nullptr;
    joints_.erase(std::remove(joints_.begin(), joints_.end(), &joint), joints_.end());
}

void PhysicsWorld::MarkDirty(Joint& joint) {
    joint.dirty_ = true;
    dirty_ = true;
}

void PhysicsWorld::AddWheel(WheelCollider& wheel) {
    if (std::find(wheels_.begin(), wheels_.end(), &wheel) == wheels_.end()) wheels_.push_back(&wheel);
}

void PhysicsWorld::RemoveWheel(WheelCollider& wheel) {
    wheels_.erase(std::remove(wheels_.begin(), wheels_.end(), &wheel), wheels_.end());
}

void PhysicsWorld::Refresh() {
    if (!dirty_ || refreshing_) return;
    refreshing_ = true;
    dirty_ = false;
    for (size_t i = 0; i < colliders_.size(); ++i) {
        if (colliders_[i]->dirty_) Resolve(*colliders_[i]);
    }
    for (Rigidbody* b : bodies_) {
        if (b->dirty_) RebuildBody(*b);
    }
    if (bodiesUnsorted_) SortBodies();
    const float dt = static_cast<float>(world_.time.fixedDeltaTime);
    for (Joint* j : joints_) {
        if (!j->dirty_) continue;
        j->Remove(*dynamics_);
        j->dirty_ = !j->Create(*dynamics_, dt);
    }
    refreshing_ = false;
    // Joints wait for their bodies; they stay pending without forcing work every query.
}

void PhysicsWorld::Resolve(Collider& c) {
    RemoveFromBullet(c);
    // The old shape goes: its body must not hold it inside Bullet meanwhile.
    if (c.body_ != nullptr && c.childIndex_ >= 0) LeaveBullet(*c.body_);
    Rigidbody* body = c.GetGameObject().GetComponentInParent<Rigidbody>();
    if (body != nullptr && body->physics_ != this) body = nullptr;
    if (c.body_ != nullptr) c.body_->dirty_ = true;
    SetBody(c, body);
    c.childIndex_ = -1;
    const Vector3 scale = c.GetTransform().LossyScale();
    // Shapes (mesh trees above all) are only built again when their values or scale changed.
    if (c.shapeDirty_ || !c.shape_ || scale != c.seenScale_) c.shape_ = c.BuildShape(scale);
    c.shapeDirty_ = false;
    c.seenScale_ = scale;
    c.seenParent_ = c.GetTransform().Parent();
    c.seenLayer_ = c.GetGameObject().Layer();
    c.dirty_ = false;
    if (!c.shape_) return;
    if (body != nullptr && !c.isTrigger_ && !c.controller_) {
        body->dirty_ = true;
    } else {
        RebuildColliderObject(c);
    }
}

void PhysicsWorld::RebuildColliderObject(Collider& c) {
    if (!c.object_) c.object_ = std::make_unique<btCollisionObject>();
    btCollisionObject& o = *c.object_;
    o.setCollisionShape(c.shape_.get());
    o.setUserPointer(&c);
    o.setUserIndex(ColliderKind);
    int flags = btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (c.controller_) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
    }
    if (c.isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o.setCollisionFlags(flags);
    o.setFriction(c.material_.dynamicFriction);
    o.setRestitution(c.material_.bounciness);
    o.setWorldTransform(bullet::ToBt(c.ShapeWorldPosition(), c.ShapeWorldRotation()));
    c.seenPosition_ = c.GetTransform().Position();
    c.seenRotation_ = c.GetTransform().Rotation();
    // Plain static colliders sleep, so Bullet neither refreshes their boxes nor pairs them with
    // sleeping bodies; colliders that move with something stay awake.
    const bool follows = c.body_ != nullptr || c.controller_;
    o.forceActivationState(follows ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    dynamics_->addCollisionObject(&o, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    c.inWorld_ = true;
}

void PhysicsWorld::RemoveFromBullet(Collider& c) {
    if (c.inWorld_ && c.object_) dynamics_->removeCollisionObject(c.object_.get());
    c.inWorld_ = false;
}

void PhysicsWorld::RemoveFromBullet(Rigidbody& b) {
    if (b.inWorld_ && b.body_) dynamics_->removeRigidBody(b.body_.get());
    b.inWorld_ = false;
}

void PhysicsWorld::LeaveBullet(Rigidbody& body) {
    DetachJointsOf(body);
    RemoveFromBullet(body);
    body.dirty_ = true;
    dirty_ = true;
}

void PhysicsWorld::DetachJointsOf(Rigidbody& body) {
    for (Joint* j : joints_) {
        if (j->Uses(body) || j->OwnBody() == &body || j->connectedBody_.Raw() == &body) {
            j->Remove(*dynamics_);
            MarkDirty(*j);
        }
    }
}

void PhysicsWorld::SetBody(Collider& c, Rigidbody* body) {
    if (c.body_ == body) return;
    if (c.body_ != nullptr) std::erase(c.body_->colliders_, &c);
    c.body_ = body;
    if (body == nullptr) return;
    // In registration order, as the world lists them: the compound's children keep that order.
    auto& list = body->colliders_;
    list.insert(std::upper_bound(list.begin(), list.end(), &c,
                                 [](const Collider* a, const Collider* b) { return a->order_ < b->order_; }),
                &c);
}

void PhysicsWorld::RebuildBody(Rigidbody& b) {
    DetachJointsOf(b);
    RemoveFromBullet(b);
    b.dirty_ = false;
    const std::vector<btTransform>& relative = GatherChildren(b);
    ComputeMassProperties(b, relative);
    std::unique_ptr<btCompoundShape> compound;
    btCollisionShape& shape = BuildBodyShape(b, relative, compound);
    AddToBullet(b, shape, std::move(compound));
}

const std::vector<btTransform>& PhysicsWorld::GatherChildren(Rigidbody& b) {
    b.children_.clear();
    b.childScales_.clear();
    const Quaternion toBody = glm::inverse(b.GetTransform().Rotation());
    const Vector3 bodyPosition = b.GetTransform().Position();
    std::vector<btTransform>& relative = childPoses_;
    relative.clear();
    for (Collider* c : b.colliders_) {
        if (c->isTrigger_ || c->controller_ || !c->shape_) continue;
        c->childIndex_ = static_cast<int>(b.children_.size());
        b.children_.push_back(c);
        const Vector3 p = toBody * (c->ShapeWorldPosition() - bodyPosition);
        const Quaternion r = toBody * c->ShapeWorldRotation();
        relative.push_back(bullet::ToBt(p, r));
        c->seenPosition_ = p;  // members remember their pose within the body
        c->seenRotation_ = r;
    }
    return relative;
}

void PhysicsWorld::ComputeMassProperties(Rigidbody& b, const std::vector<btTransform>& relative) {
    // The centre is the children's volume-weighted middle; each child's share of the mass is its
    // share of the volume.
    std::vector<float>& volumes = childVolumes_;
    volumes.clear();
    float totalVolume = 0;
    Vector3 weighted(0);
    for (size_t i = 0; i < b.children_.size(); ++i) {
        const float v = VolumeOf(*b.children_[i]->shape_);
        volumes.push_back(v);
        totalVolume += v;
        weighted += bullet::FromBt(relative[i].getOrigin()) * v;
    }
    b.autoCenter_ = totalVolume > 0 ? weighted / totalVolume : Vector3(0);
    Vector3 inertia(0);
    for (size_t i = 0; i < b.children_.size(); ++i) {
        const float m = b.mass_ * volumes[i] / totalVolume;
        btVector3 local;
        b.children_[i]->shape_->calculateLocalInertia(m, local);
        const btMatrix3x3& basis = relative[i].getBasis();
        const Vector3 d = bullet::FromBt(relative[i].getOrigin()) - b.autoCenter_;
        for (int axis = 0; axis < 3; ++axis) {
            float rotated = 0;
            for (int k = 0; k < 3; ++k) rotated += basis[axis][k] * basis[axis][k] * local[k];
            inertia[axis] += rotated + m * (glm::dot(d, d) - d[axis] * d[axis]);
        }
    }
    b.autoInertia_ = b.children_.empty() ? Vector3(b.mass_ * 0.1f) : glm::max(inertia, Vector3(1e-6f));
}

btCollisionShape& PhysicsWorld::BuildBodyShape(const Rigidbody& b, const std::vector<btTransform>& relative,
                                               std::unique_ptr<btCompoundShape>& compound) {
    Vector3 principalPosition;
    Quaternion principalRotation;
    b.Principal(principalPosition, principalRotation);
    const btTransform toPrincipal = bullet::ToBt(principalPosition, principalRotation).inverse();
    // A single convex collider at the centre of mass is the body's shape itself, so that Bullet's
    // continuous collision (which wants a convex shape) applies; anything else is a compound.
    const btTransform single = b.children_.size() == 1 ? toPrincipal * relative[0] : btTransform::getIdentity();
    if (b.children_.size() == 1 && b.children_[0]->shape_->isConvex() && single.getOrigin().length() < 1e-5f &&
        single.getRotation().getAngle() < 1e-4f) {
        return *b.children_[0]->shape_;
    }
    compound = std::make_unique<btCompoundShape>(false, static_cast<int>(b.children_.size()));
    for (size_t i = 0; i < b.children_.size(); ++i) {
        compound->addChildShape(toPrincipal * relative[i], b.children_[i]->shape_.get());
    }
    if (b.children_.empty()) compound->addChildShape(btTransform::getIdentity(), placeholder_.get());
    return *compound;
}

void PhysicsWorld::AddToBullet(Rigidbody& b, btCollisionShape& shape, std::unique_ptr<btCompoundShape> compound) {
    if (!b.body_) {
        btRigidBody::btRigidBodyConstructionInfo info(b.mass_, nullptr, &shape);
        b.body_ = std::make_unique<btRigidBody>(info);
        b.body_->setUserPointer(&b);
        b.body_->setUserIndex(BodyKind);
        // Low enough that slow bodies keep moving, above the solver's resting jitter.
        b.body_->setSleepingThresholds(0.3f, 0.3f);
    } else {
        b.body_->setCollisionShape(&shape);
    }
    b.compound_ = std::move(compound);  // the old one goes only once the body no longer holds it
    btRigidBody& rb = *b.body_;
    int flags = rb.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    const float mass = std::max(b.mass_, 1e-6f);
    if (b.isKinematic_) {
        rb.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        rb.setMassProps(0, btVector3(0, 0, 0));
        rb.setLinearVelocity(btVector3(0, 0, 0));
        rb.setAngularVelocity(btVector3(0, 0, 0));
        rb.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        rb.setCollisionFlags(flags & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        rb.setMassProps(mass, bullet::ToBt(b.InertiaTensor()));
        if (rb.getActivationState() == DISABLE_DEACTIVATION) rb.forceActivationState(ACTIVE_TAG);
    }
    const uint32_t k = b.constraints_;
    rb.setLinearFactor(
        btVector3((k & FreezePositionX) ? 0 : 1, (k & FreezePositionY) ? 0 : 1, (k & FreezePositionZ) ? 0 : 1));
    rb.setAngularFactor(
        btVector3((k & FreezeRotationX) ? 0 : 1, (k & FreezeRotationY) ? 0 : 1, (k & FreezeRotationZ) ? 0 : 1));
    if (!b.children_.empty()) {
        // Continuous collision: a body that moves more than half its smallest size in a step is
        // swept, so small fast bodies do not pass through walls.
        btVector3 lo, hi;
        shape.getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 size = hi - lo;
        const float smallest = std::max(std::min(size.x(), std::min(size.y(), size.z())), 0.01f);
        rb.setCcdMotionThreshold(smallest * 0.5f);
        rb.setCcdSweptSphereRadius(smallest * 0.4f);
    }
    const Transform& bt = b.GetTransform();
    const Vector3 bodyPosition = bt.Position();
    const Quaternion bodyRotation = bt.Rotation();
    Vector3 principalPosition;
    Quaternion principalRotation;
    b.Principal(principalPosition, principalRotation);
    const btTransform pose =
        bullet::ToBt(bodyPosition, bodyRotation) * bullet::ToBt(principalPosition, principalRotation);
    rb.setWorldTransform(pose);
    rb.setInterpolationWorldTransform(pose);
    b.seenPosition_ = bodyPosition;
    b.seenRotation_ = bodyRotation;
    b.pendingMove_ = false;
    b.depth_ = 0;
    for (const Transform* t = bt.Parent(); t != nullptr; t = t->Parent()) ++b.depth_;
    bodiesUnsorted_ = true;
    dynamics_->addRigidBody(&rb, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    if (b.useGravity_) {
        rb.setFlags(rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        if (!b.isKinematic_) rb.setGravity(bullet::ToBt(gravity_));
    } else {
        rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(btVector3(0, 0, 0));
    }
    b.inWorld_ = true;
}

void PhysicsWorld::SortBodies() {
    // Parents are written back before their children, so a child's pose is not moved again.
    // Stable and in place: a body rebuilt in a steady frame leaves the list as it was, and the
    // sort must not ask the heap for a buffer each time (the standard stable sort does).
    for (size_t i = 1; i < bodies_.size(); ++i) {
        Rigidbody* body = bodies_[i];
        size_t j = i;
        for (; j > 0 && bodies_[j - 1]->depth_ > body->depth_; --j) bodies_[j] = bodies_[j - 1];
        bodies_[j] = body;
    }
    bodiesUnsorted_ = false;
}

void PhysicsWorld::SyncTransforms() {
    Refresh();
    for (Collider* c : colliders_) SyncColliderObject(*c);
    Refresh();
    const float dt = static_cast<float>(world_.time.fixedDeltaTime);
    for (Rigidbody* b : bodies_) SyncBody(*b, dt);
}

void PhysicsWorld::SyncColliderObject(Collider& c) {
    if (c.dirty_ || !c.shape_) return;
    const Transform& t = c.GetTransform();
    if (t.Parent() != c.seenParent_ || c.GetGameObject().Layer() != c.seenLayer_ || t.LossyScale() != c.seenScale_) {
        MarkDirty(c);
        return;
    }
    if (c.inWorld_) {
        const Vector3 position = t.Position();
        const Quaternion rotation = t.Rotation();
        if (position == c.seenPosition_ && rotation == c.seenRotation_) return;
        c.seenPosition_ = position;
        c.seenRotation_ = rotation;
        c.object_->setWorldTransform(bullet::ToBt(c.ShapeWorldPosition(), c.ShapeWorldRotation()));
        dynamics_->updateSingleAabb(c.object_.get());
        return;
    }
    if (c.body_ == nullptr || c.childIndex_ < 0 || &c.body_->GetTransform() == &t) return;
    // A child collider of a body: only a move within the body matters.
    Rigidbody& b = *c.body_;
    const Quaternion toBody = glm::inverse(b.GetTransform().Rotation());
    const Vector3 relativePosition = toBody * (c.ShapeWorldPosition() - b.GetTransform().Position());
    const Quaternion relativeRotation = toBody * c.ShapeWorldRotation();
    if (glm::distance(relativePosition, c.seenPosition_) < 1e-5f &&
        std::abs(glm::dot(relativeRotation, c.seenRotation_)) > 1 - 1e-7f) {
        return;
    }
    c.seenPosition_ = relativePosition;
    c.seenRotation_ = relativeRotation;
    if (!b.compound_) {
        MarkDirty(b);  // a body shaped by this collider alone is rebuilt around it
        return;
    }
    Vector3 pp;
    Quaternion pr;
    b.Principal(pp, pr);
    b.compound_->updateChildTransform(
        c.childIndex_, bullet::ToBt(pp, pr).inverse() * bullet::ToBt(relativePosition, relativeRotation), true);
}

void PhysicsWorld::SyncBody(Rigidbody& b, float dt) {
    if (!b.inWorld_) return;
    btRigidBody& rb = *b.body_;
    const Transform& t = b.GetTransform();
    const Vector3 position = t.Position();
    const Quaternion rotation = t.Rotation();
    if (position != b.seenPosition_ || rotation != b.seenRotation_) {
        Vector3 pp;
        Quaternion pr;
        b.Principal(pp, pr);
        const btTransform pose = bullet::ToBt(position, rotation) * bullet::ToBt(pp, pr);
        rb.setWorldTransform(pose);
        // A kinematic body that was moved (not placed) keeps the old pose to work out its velocity.
        if (!b.isKinematic_ || !b.pendingMove_) rb.setInterpolationWorldTransform(pose);
        rb.activate(true);
        b.seenPosition_ = position;
        b.seenRotation_ = rotation;
    }
    b.pendingMove_ = false;
    if (!b.isKinematic_ &&
        (b.drag_ != b.dampedDrag_ || b.angularDrag_ != b.dampedAngularDrag_ || dt != b.dampedStep_)) {
        rb.setDamping(DampingFor(b.drag_, dt), DampingFor(b.angularDrag_, dt));
        b.dampedDrag_ = b.drag_;
        b.dampedAngularDrag_ = b.angularDrag_;
        b.dampedStep_ = dt;
    }
    b.preStepVelocity_ = b.isKinematic_ ? Vector3(0) : bullet::FromBt(rb.getLinearVelocity());
}

void PhysicsWorld::StepBullet(float dt) {
    SyncTransforms();
    if (!wheels_.empty()) {
        // All suspensions look first, so each wheel knows how many share its body's weight
        // (counted on the bodies themselves, so a step allocates nothing).
        for (WheelCollider* w : wheels_) {
            w->Probe();
            if (Rigidbody* body = w->probedBody_) body->groundedWheels_ = 0;
        }
        for (WheelCollider* w : wheels_) {
            if (w->grounded_) ++w->probedBody_->groundedWheels_;  // grounded: it has a body
        }
        for (WheelCollider* w : wheels_) {
            w->Suspend(dt, w->probedBody_ != nullptr ? w->probedBody_->groundedWheels_ : 0);
        }
        for (int pass = 0; pass < WheelGripPasses; ++pass) {
            for (WheelCollider* w : wheels_) w->Grip(dt);
        }
        for (WheelCollider* w : wheels_) w->EndStep(dt);
    }
    dynamics_->stepSimulation(dt, 0, dt);
}

void PhysicsWorld::WriteBack(Rigidbody& b) {
    if (!b.inWorld_ || b.isKinematic_) return;
    btRigidBody& rb = *b.body_;
    if (!rb.isActive()) return;
    const btVector3 w = rb.getAngularVelocity();
    if (w.length() > b.maxAngularVelocity_) rb.setAngularVelocity(w * (b.maxAngularVelocity_ / w.length()));
    Vector3 pp;
    Quaternion pr;
    b.Principal(pp, pr);
    const btTransform pose = rb.getWorldTransform() * bullet::ToBt(pp, pr).inverse();
    Transform& t = b.GetTransform();
    t.SetPositionAndRotation(bullet::FromBt(pose.getOrigin()), glm::normalize(bullet::FromBt(pose.getRotation())));
    b.seenPosition_ = t.Position();
    b.seenRotation_ = t.Rotation();
}

void PhysicsWorld::AfterStep(float dt) {
    for (Rigidbody* b : bodies_) WriteBack(*b);
    // Joints pushed past their break force are gone, as their components.
    for (size_t i = 0; i < joints_.size(); ++i) {
        Joint* j = joints_[i];
        if (j->constraint_ && !j->constraint_->isEnabled() && !j->IsDestroying()) {
            j->Remove(*dynamics_);
            Destroy(j);
        }
    }
    contacts_.Collect(*this, *dispatcher_);
    contacts_.Deliver();
}

void PhysicsWorld::Simulate(float dt) {
    StepBullet(dt);
    AfterStep(dt);
}

}  // namespace engine
