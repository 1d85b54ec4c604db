/*
 * Sets up a world in which NPC tests can run: layer names, a pool manager, a factions manager with
 * its relations, and prefab builders registered by name. A test takes a walker from the pool, and
 * the walker names its controllers, ragdoll and get-up blender by the same strings that the
 * constructor registers, so both sides must be changed together. Time is advanced by stepping the
 * world in whole frames. The counting controller is registered as well but is not among the
 * walker's controllers, so a test has to ask for it explicitly.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "city/combat_ai/smart_humanoid_controller.h"
#include "city/factions/factions_manager.h"
#include "city/npc/base_controller_npc.h"
#include "city/npc/dummy_npc_sensor.h"
#include "city/npc/humanoid_npc.h"
#include "city/npc/humanoid_status_npc.h"
#include "city/npc/pedestrian_humanoid_controller.h"
#include "city/npc/ragdoll_status.h"
#include "city/npc/ragdoll_wake_uper.h"
#include "city/npc/simple_humanoid_controller.h"
#include "city/npc/specific_npc_links.h"
#include "city/npc/talking_object.h"
#include "core/pools/pool_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace game::city::testing {

// A controller that counts how often it was started and stopped.
class CountingController : public BaseControllerNPC {
public:
    using BaseControllerNPC::BaseControllerNPC;
    // Both overrides count first and then forward to the base, so code reached from the base call
    // already sees the new count.
    void Init(BaseNPC& npc) override {
        ++inits;
        BaseControllerNPC::Init(npc);
    }
    void DeInit() override {
        ++deinits;
        BaseControllerNPC::DeInit();
    }
    int inits = 0;
    int deinits = 0;
};

// A street with pools, factions (civilians and police are friends) and the templates of a
// walker NPC "Walker" (simple, pedestrian and smart controllers), its ragdoll "Ragdoll" (a
// "metarig/hips" body) and the get-up blender "WakeUp".
struct Street {
    // Declared before the world, so it is constructed first and destroyed last and is there during
    // the whole life of the world, teardown included.
    engine::LogCapture log;
    engine::World world{Options()};
    // Neither manager is owned here: both pointers refer to components on objects that the
    // constructor creates in the world.
    core::PoolManager* pools = nullptr;
    FactionsManager* factions = nullptr;

    Street() {
        world.layers.SetName(11, "SmallDynamic");
        world.layers.SetName(12, "BigDynamic");
        pools = &engine::GameObject::Create("Pools").AddComponent<core::PoolManager>();
        factions = &engine::GameObject::Create("Factions").AddComponent<FactionsManager>();
        // Friendship is listed once per direction, civilian to police and police to civilian, and
        // police are friendly among themselves. Civilian to civilian and every pair with Gang have
        // no entry, so a test on those pairs sees whatever the relation manager does without one.
        factions->m_RelationManager = std::make_shared<RelationManager>(
            std::vector<PlayerRelations>{{Faction::Civilian, 0}, {Faction::Police, 0}, {Faction::Gang, 0}},
            std::vector<NpcRelations>{{Faction::Civilian, Faction::Police, Relations::Friendly},
                                      {Faction::Police, Faction::Civilian, Relations::Friendly},
                                      {Faction::Police, Faction::Police, Relations::Friendly}});
        world.prefabs.Register("Walker", []() -> engine::GameObject& { return BuildWalker(); });
        world.prefabs.Register("Simple", []() -> engine::GameObject& {
            engine::GameObject& g = engine::GameObject::Create("Simple");
            engine::GameObject& sensor = engine::GameObject::Create("Sensor");
            sensor.GetTransform().SetParent(&g.GetTransform(), false);
            auto& s = sensor.AddComponent<DummyNPCSensor>();
            // The sensor is created before the controller, because the callback that fills in the
            // controller needs its address.
            g.AddComponentWith<SimpleHumanoidController>(
                [&](SimpleHumanoidController& c) { c.ObstacleSensor.Reset(&s); });
            return g;
        });
        world.prefabs.Register("Pedestrian", []() -> engine::GameObject& {
            engine::GameObject& g = engine::GameObject::Create("Pedestrian");
            g.AddComponent<PedestrianHumanoidController>();
            return g;
        });
        world.prefabs.Register("Smart", []() -> engine::GameObject& {
            engine::GameObject& g = engine::GameObject::Create("Smart");
            g.AddComponent<SmartHumanoidController>();
            return g;
        });
        world.prefabs.Register("Counting", []() -> engine::GameObject& {
            engine::GameObject& g = engine::GameObject::Create("Counting");
            g.AddComponent<CountingController>();
            return g;
        });
        world.prefabs.Register("Ragdoll", []() -> engine::GameObject& {
            engine::GameObject& g = engine::GameObject::Create("Ragdoll");
            g.AddComponent<RagdollStatus>();
            engine::GameObject& metarig = engine::GameObject::Create("metarig");
            metarig.GetTransform().SetParent(&g.GetTransform(), false);
            engine::GameObject& hips = engine::GameObject::Create("hips");
            hips.GetTransform().SetParent(&metarig.GetTransform(), false);
            hips.GetTransform().SetLocalPosition({0, 1, 0});
            // The street has no ground, so with gravity on the hips would keep falling while a
            // test steps the world.
            hips.AddComponent<engine::Rigidbody>().SetUseGravity(false);
            return g;
        });
        world.prefabs.Register("WakeUp", []() -> engine::GameObject& {
            engine::GameObject& g = engine::GameObject::Create("WakeUp");
            g.AddComponent<RagdollWakeUper>();
            return g;
        });
        // One frame runs with the managers in place before the test takes anything from the pools.
        world.Step();
    }

    // The shipped data (the NPC animator) is read from the content folder.
    static engine::WorldOptions Options() {
        engine::WorldOptions options;
        options.contentDirectory = BRANNIC_CONTENT_DIR;
        return options;
    }

    // Builds in the order of the references: animator, links, phrases and model come first because
    // the NPC's callback points at them, then the NPC, then the status that points at the NPC.
    // Being static, it can be called from the registered builder, which captures nothing.
    static engine::GameObject& BuildWalker() {
        engine::GameObject& g = engine::GameObject::Create("Walker");
        auto& animator = g.AddComponent<engine::Animator>();
        animator.SetController(engine::AnimatorController::Load("animators/npc"));
        auto& links = g.AddComponent<SpecificNPCLinks>();
        auto& phrases = g.AddComponent<TalkingObject>();
        engine::GameObject& model = engine::GameObject::Create("Model");
        model.GetTransform().SetParent(&g.GetTransform(), false);
        engine::GameObject& metarig = engine::GameObject::Create("metarig");
        metarig.GetTransform().SetParent(&model.GetTransform(), false);
        engine::GameObject& hips = engine::GameObject::Create("hips");
        hips.GetTransform().SetParent(&metarig.GetTransform(), false);
        // The chain metarig/hips hangs under Model here, whereas the ragdoll template has the same
        // chain directly under its root and its hips at height 1.
        hips.GetTransform().SetLocalPosition({0, 0.9f, 0});
        auto& npc = g.AddComponentWith<HumanoidNPC>([&](HumanoidNPC& n) {
            // Each string has to be a name registered in the constructor, since the controllers
            // are prefabs of their own and not components of the walker.
            n.Controllers = {{NPCControllerType::Simple, {"Simple"}},
                             {NPCControllerType::Pedestrian, {"Pedestrian"}},
                             {NPCControllerType::Smart, {"Smart"}}};
            n.QuietControllerType = NPCControllerType::Simple;
            n.NPCAnimator.Reset(&animator);
            n.SpecificNpcLinks.Reset(&links);
            n.NPCPhrases.Reset(&phrases);
            n.RootModel.Reset(&model.GetTransform());
        });
        auto& status = g.AddComponentWith<HumanoidStatusNPC>([&](HumanoidStatusNPC& s) {
            s.Faction = Faction::Civilian;
            s.Health.Current = s.Health.Max;
            s.BaseNPC.Reset(&npc);
            s.Ragdoll = {"Ragdoll"};
            s.RagdollWakeUper = {"WakeUp"};
        });
        // The NPC and its status refer to each other, so this half of the pair can only be set
        // once the status exists.
        npc.StatusNpc.Reset(&status);
        return g;
    }

    // A walker taken from the pool at the position, facing +Z.
    HumanoidNPC& Walker(engine::Vector3 position = {0, 0, 0}) {
        // The quaternion is written w first, so 1, 0, 0, 0 is no rotation, which gives the +Z
        // facing.
        return *pools->GetFromPool<HumanoidNPC>(engine::Prefab{"Walker"}, position, engine::Quaternion(1, 0, 0, 0));
    }
    // Works for NPCs that carry their status on the same object, as BuildWalker arranges.
    static HumanoidStatusNPC& StatusOf(BaseNPC& npc) { return *npc.GetGameObject().GetComponent<HumanoidStatusNPC>(); }

    // An attacker of the faction standing somewhere else.
    player::HitEntity& Attacker(Faction faction, const char* name = "Attacker") {
        auto& attacker = engine::GameObject::Create(name).AddComponent<player::HitEntity>();
        attacker.Faction = faction;
        attacker.GetTransform().SetPosition({0, 0, -50});
        return attacker;
    }

    // Counts 60 frames to the second and rounds to the nearest frame: 0.5 s gives 30.5, cut to 30.
    // Without the added half, a product just below a whole number would lose a frame.
    void Seconds(float seconds) { world.Step(static_cast<int>(seconds * 60 + 0.5f)); }
};

}  // namespace game::city::testing
