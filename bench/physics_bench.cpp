// Costs of the physics layer: rays and sphere overlaps in a static city of 2,000 boxes, a step
// of 200 awake bodies resting on and knocking into each other (beside the same step on Bullet
// alone), and building many bodies.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/random.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace {

using namespace engine;

// A 45 x 45 grid of buildings (2,025 boxes) 10 m apart on a ground slab, heights 5 to 40 m.
void Box(World&, Vector3 position, Vector3 size);

void BuildCity(World& world) {
    Box(world, {0, -0.5f, 0}, {460, 1, 460});
    for (int x = 0; x < 45; ++x) {
        for (int z = 0; z < 45; ++z) {
            const float height = 5 + static_cast<float>((x * 7 + z * 13) % 36);
            Box(world, {(static_cast<float>(x) - 22) * 10, height * 0.5f, (static_cast<float>(z) - 22) * 10},
                {6, height, 6});
        }
    }
    world.Step();
}

void Box(World&, Vector3 position, Vector3 size) {
    GameObject& g = GameObject::Create("building");
    g.GetTransform().SetPosition(position);
    g.AddComponent<BoxCollider>().SetSize(size);
}

// Rays from street level in many directions, each up to 100 m.
void BM_RaycastInCityOf2000Boxes(benchmark::State& state) {
    World world;
    BuildCity(world);
    std::vector<std::pair<Vector3, Vector3>> rays;
    for (int i = 0; i < 1024; ++i) {
        const float a = static_cast<float>(i) * 2.399963f;  // golden angle
        const Vector3 origin((static_cast<float>(i % 40) - 20) * 10 + 5, 1.5f,
                             (static_cast<float>(i / 40 % 40) - 20) * 10 + 5);
        rays.emplace_back(origin, Vector3(std::cos(a), -0.05f, std::sin(a)));
    }
    size_t i = 0;
    int64_t hits = 0;
    RaycastHit hit;
    for (auto _ : state) {
        const auto& [origin, direction] = rays[i++ & 1023];
        hits += Physics::Raycast(origin, direction, hit, 100) ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hit_rate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RaycastInCityOf2000Boxes);

// Sphere overlaps that each find 10 colliders (9 buildings and the ground).
void BM_OverlapSphere10ResultsInCity(benchmark::State& state) {
    World world;
    BuildCity(world);
    std::array<Collider*, 32> found{};
    int64_t total = 0;
    int i = 0;
    for (auto _ : state) {
        // On a street between two buildings: those two, the four across the side streets, the
        // two beyond them along the street, and the ground.
        const Vector3 centre((static_cast<float>(i % 30) - 15) * 10 + 5, 2,
                             (static_cast<float>(i / 30 % 30) - 15) * 10);
        ++i;
        total += Physics::OverlapSphereNonAlloc(centre, 12.5f, found);
        benchmark::DoNotOptimize(found);
    }
    state.counters["results"] = static_cast<double>(total) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OverlapSphere10ResultsInCity);

// 200 bodies piled in a walled yard, settled.
std::vector<Rigidbody*> BuildPile(World& world) {
    Box(world, {0, -0.5f, 0}, {40, 1, 40});
    for (int side = 0; side < 4; ++side) {
        const float s = side < 2 ? 1.0f : -1.0f;
        Box(world, side % 2 == 0 ? Vector3(6 * s, 2, 0) : Vector3(0, 2, 6 * s),
            side % 2 == 0 ? Vector3(1, 4, 13) : Vector3(13, 4, 1));
    }
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < 200; ++i) {
        GameObject& g = GameObject::Create("body");
        g.GetTransform().SetPosition({static_cast<float>(i % 8) - 3.5f, 0.5f + static_cast<float>(i / 64) * 1.1f,
                                      static_cast<float>(i / 8 % 8) - 3.5f});
        if (i % 2 == 0)
            g.AddComponent<BoxCollider>().SetSize({0.9f, 0.9f, 0.9f});
        else
            g.AddComponent<SphereCollider>().SetRadius(0.45f);
        bodies.push_back(&g.AddComponent<Rigidbody>());
    }
    PhysicsWorld& physics = world.Module<PhysicsWorld>();
    for (int i = 0; i < 100; ++i) physics.Simulate(0.02f);  // settle into a pile
    return bodies;
}

// One physics step of 200 bodies piled in a walled yard, all kept awake.
void BM_StepOf200Bodies(benchmark::State& state) {
    World world;
    std::vector<Rigidbody*> bodies = BuildPile(world);
    PhysicsWorld& physics = world.Module<PhysicsWorld>();
    int n = 0;
    for (auto _ : state) {
        // Every so often one body is kicked into the others, so contacts come and go.
        bodies[static_cast<size_t>(n++ % 200)]->AddForce({0.5f, 2, 0}, ForceMode::VelocityChange);
        for (Rigidbody* b : bodies) b->WakeUp();
        physics.Simulate(0.02f);
    }
    state.counters["manifolds"] = physics.Dynamics().getDispatcher()->getNumManifolds();
}
// A fixed number of steps, so that every run (and the Bullet one below) goes through the same
// states of the pile.
BENCHMARK(BM_StepOf200Bodies)->Unit(benchmark::kMicrosecond)->Iterations(1000);

// The same pile in a Bullet world of its own, made with the same settings from the engine's
// objects as they lie after settling (shapes, poses, masses, velocities, damping, continuous
// collision); friction is set so that Bullet's product gives the engine's combined value.
struct BarePile {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld dynamics{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btCollisionObject>> statics;
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    explicit BarePile(btDiscreteDynamicsWorld& source) {
        dynamics.setGravity(source.getGravity());
        dynamics.setForceUpdateAllAabbs(false);
        dynamics.getSolverInfo() = source.getSolverInfo();
        const btCollisionObjectArray& objects = source.getCollisionObjectArray();
        for (int i = 0; i < objects.size(); ++i) {
            const btCollisionObject* o = objects[i];
            const int flags = o->getCollisionFlags() & ~btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
            const float friction = std::sqrt(o->getFriction());
            if (const btRigidBody* b = btRigidBody::upcast(o); b != nullptr && b->getInvMass() > 0) {
                const btVector3 inv = b->getInvInertiaDiagLocal();
                btRigidBody::btRigidBodyConstructionInfo info(1 / b->getInvMass(), nullptr,
                                                              const_cast<btCollisionShape*>(b->getCollisionShape()),
                                                              btVector3(1 / inv.x(), 1 / inv.y(), 1 / inv.z()));
                info.m_startWorldTransform = b->getWorldTransform();
                auto copy = std::make_unique<btRigidBody>(info);
                copy->setCollisionFlags(flags);
                copy->setFriction(friction);
                copy->setRestitution(b->getRestitution());
                copy->setDamping(b->getLinearDamping(), b->getAngularDamping());
                copy->setSleepingThresholds(b->getLinearSleepingThreshold(), b->getAngularSleepingThreshold());
                copy->setCcdMotionThreshold(b->getCcdMotionThreshold());
                copy->setCcdSweptSphereRadius(b->getCcdSweptSphereRadius());
                copy->setLinearFactor(b->getLinearFactor());
                copy->setAngularFactor(b->getAngularFactor());
                copy->setLinearVelocity(b->getLinearVelocity());
                copy->setAngularVelocity(b->getAngularVelocity());
                dynamics.addRigidBody(copy.get());
                bodies.push_back(std::move(copy));
            } else {
                auto copy = std::make_unique<btCollisionObject>();
                copy->setCollisionShape(const_cast<btCollisionShape*>(o->getCollisionShape()));
                copy->setWorldTransform(o->getWorldTransform());
                copy->setCollisionFlags(flags);
                copy->setFriction(friction);
                copy->setRestitution(o->getRestitution());
                copy->forceActivationState(o->getActivationState());
                dynamics.addCollisionObject(copy.get());
                statics.push_back(std::move(copy));
            }
        }
    }
    ~BarePile() {
        for (auto& b : bodies) dynamics.removeRigidBody(b.get());
        for (auto& o : statics) dynamics.removeCollisionObject(o.get());
    }
};

// What the engine's step above is held against: the same steps on Bullet alone.
void BM_StepOf200BodiesInBareBullet(benchmark::State& state) {
    World world;
    BuildPile(world);
    BarePile bare(world.Module<PhysicsWorld>().Dynamics());
    int n = 0;
    for (auto _ : state) {
        btRigidBody& kicked = *bare.bodies[static_cast<size_t>(n++) % bare.bodies.size()];
        kicked.setLinearVelocity(kicked.getLinearVelocity() + btVector3(0.5f, 2, 0));
        for (auto& b : bare.bodies) b->activate(true);
        bare.dynamics.stepSimulation(0.02f, 0, 0.02f);
    }
    state.counters["manifolds"] = bare.dispatcher.getNumManifolds();
}
BENCHMARK(BM_StepOf200BodiesInBareBullet)->Unit(benchmark::kMicrosecond)->Iterations(1000);

// The fixed cost of the static city in a step: checking 2,025 colliders for moves.
void BM_StepOfStaticCity(benchmark::State& state) {
    World world;
    BuildCity(world);
    PhysicsWorld& physics = world.Module<PhysicsWorld>();
    for (auto _ : state) physics.Simulate(0.02f);
}
BENCHMARK(BM_StepOfStaticCity)->Unit(benchmark::kMicrosecond);

// Building n bodies of one box each, as a city's cars and props are placed, up to the refresh
// that brings them into Bullet: the time per body should not grow with n.
void BM_BuildBodies(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<World>();
        state.ResumeTiming();
        for (int i = 0; i < n; ++i) {
            GameObject& g = GameObject::Create("body");
            g.GetTransform().SetPosition({static_cast<float>(i % 50) * 3, 0.5f, static_cast<float>(i / 50) * 3});
            g.AddComponent<BoxCollider>().SetSize({1, 1, 2});
            g.AddComponent<Rigidbody>();
        }
        world->Module<PhysicsWorld>().Refresh();
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    state.counters["per_body"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BuildBodies)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
