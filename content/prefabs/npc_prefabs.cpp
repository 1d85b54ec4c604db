/*
 * Builds the city's people and their controllers in code and registers them as templates. A table
 * of five rows gives what differs between people, and BuildPerson makes the same body for each:
 * physics, skeleton, links, phrases, animation, the NPC component and its status. The controllers
 * are templates of their own, which a person refers to by name and does not contain. Inside
 * BuildPerson the order matters, since later components store references to earlier ones.
 */
#include "content/prefabs/npc_prefabs.h"

#include <string>
#include <vector>

#include "city/combat_ai/smart_humanoid_animation_controller.h"
#include "city/combat_ai/smart_humanoid_controller.h"
#include "city/npc/dummy_npc_sensor.h"
#include "city/npc/humanoid_npc.h"
#include "city/npc/humanoid_status_npc.h"
#include "city/npc/pedestrian_humanoid_controller.h"
#include "city/npc/simple_humanoid_controller.h"
#include "city/npc/specific_npc_links.h"
#include "city/npc/talking_object.h"
#include "content/prefabs/humanoid_skeleton.h"
#include "content/prefabs/prefab_parts.h"
#include "content/prefabs/ragdoll_prefabs.h"
#include "content/prefabs/smart_npc_prefabs.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "player/movement/character_water_sensor.h"
#include "vocabulary/city/faction.h"

namespace content {
namespace {

using game::city::ActionType;
using game::city::Faction;
using game::city::NPCControllerType;
using game::city::PhraseType;
using game::city::TalkingObject;

constexpr const char* kAnimator = "animators/npc";

// What sets one kind of person apart.
struct Person {
    const char* name;
    // Goes to the status as the Ragdoll template. Rows may share one: the three gang rows use the
    // same ragdoll.
    const char* ragdoll;
    Faction faction;
    // Copied to the links as SmartActionType; nothing else in the build depends on it.
    ActionType temper;
    // Used for both the maximum and the starting health, so a new person begins at full health.
    float health;
    const char* weapons;     // the set carried into a fight; none for the unarmed
    float experience = 100;  // what a kill gives the player
};

// What people say, each phrase a few lines with a chance to be said.
std::vector<TalkingObject::Phrase> Phrases() {
    auto lines = [](const char* stem, float length) {
        // Makes two clips per phrase by numbering the stem from 1: "npc_alarm_" gives
        // "npc_alarm_1" and "npc_alarm_2", both with the same length. A recording must follow that
        // naming to be used.
        std::vector<game::core::AudioClip> clips;
        for (int i = 1; i <= 2; ++i) clips.push_back({std::string(stem) + std::to_string(i), length});
        return clips;
    };
    // The last number of each entry is the chance: a greeting is said about half the time it is
    // asked for, an alarm about four times in five.
    return {{PhraseType::Greeting, lines("npc_greeting_", 1.2f), 0.5f},
            {PhraseType::Alarm, lines("npc_alarm_", 1.0f), 0.8f},
            {PhraseType::RunOut, lines("npc_run_out_", 1.1f), 0.8f},
            {PhraseType::Attack, lines("npc_attack_", 0.9f), 0.6f}};
}

// A walker's controller with its obstacle trigger at chest height a little ahead.
template <class Controller>
engine::GameObject& BuildWalker(const char* name) {
    // The sensor is made before the controller because the controller's setter stores a reference
    // to it. With the controller at the body's origin, the trigger reaches from 0.7 - 0.3 = 0.4 to
    // 1.0 ahead, which clears the person's own capsule of radius 0.3.
    engine::GameObject& g = engine::GameObject::Create(name);
    engine::GameObject& sensorObject = Child(g.GetTransform(), "ObstacleSensor", {0, 1.0f, 0.7f});
    auto& trigger = sensorObject.AddComponent<engine::SphereCollider>();
    trigger.SetRadius(0.3f);
    trigger.SetIsTrigger(true);
    auto& sensor = sensorObject.AddComponent<game::city::DummyNPCSensor>();
    g.AddComponentWith<Controller>([&](Controller& c) { c.ObstacleSensor.Reset(&sensor); });
    return g;
}

// Makes the whole body for one row of the table. The row must outlive just this call, except for
// its strings.
engine::GameObject& BuildPerson(const Person& person) {
    engine::GameObject& body = engine::GameObject::Create(person.name);
    body.SetLayer(LayerOf("Character"));
    engine::Transform& t = body.GetTransform();

    auto& rigidbody = body.AddComponent<engine::Rigidbody>();
    rigidbody.SetMass(70);
    rigidbody.SetConstraints(engine::RigidbodyConstraints::FreezeRotationX |
                             engine::RigidbodyConstraints::FreezeRotationZ);
    auto& capsule = body.AddComponent<engine::CapsuleCollider>();
    capsule.SetRadius(0.3f);
    capsule.SetHeight(1.8f);
    // Half the height, so the capsule spans 0 to 1.8 and the body's origin lies at the feet.
    // Change height and centre together, or the person floats or sinks.
    capsule.SetCenter({0, 0.9f, 0});
    auto& animator = body.AddComponent<engine::Animator>();
    animator.avatar = "Npc";
    animator.applyRootMotion = true;
    animator.SetController(engine::AnimatorController::Load(kAnimator));

    engine::GameObject& model = Child(t, "Model", {0, 0, 0});
    // Must run before the Find calls below, which look up the bones it creates.
    BuildHumanSkeleton(model.GetTransform());
    // The paths here and in the links repeat the skeleton's bone names, and the results are
    // dereferenced at once. Renaming or moving a bone in BuildHumanSkeleton means changing these
    // paths too.
    engine::Transform& hips = *model.GetTransform().Find("metarig/hips");
    engine::Transform& chest = *hips.Find("spine/chest");

    auto& links = body.AddComponentWith<game::city::SpecificNPCLinks>([&](game::city::SpecificNPCLinks& l) {
        l.Hips.Reset(&hips.GetGameObject());
        l.Head.Reset(&chest.Find("neck/head")->GetGameObject());
        l.LeftHand.Reset(&chest.Find("upper_arm.L/forearm.L/hand.L")->GetGameObject());
        l.RightHand.Reset(&chest.Find("upper_arm.R/forearm.R/hand.R")->GetGameObject());
        l.ModelColliders.emplace_back(&capsule);
        l.SmartActionType = person.temper;
        // For the unarmed civilian weapons is null, and UsingWeapons keeps its default.
        if (person.weapons != nullptr) l.UsingWeapons = engine::Prefab{person.weapons};
    });
    // The water sensor at the hips drowns the body in deep water.
    auto& waterSensor = AddWaterSensor(t, {0, 0.9f, 0});
    auto& source = body.AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    auto& phrases = body.AddComponentWith<TalkingObject>([](TalkingObject& p) { p.Phrases = Phrases(); });
    // Plays the get-out-of-vehicle start when the person was driving.
    body.AddComponentWith<game::city::SmartHumanoidAnimationController>(
        [&](game::city::SmartHumanoidAnimationController& a) {
            a.NPCAnimator.Reset(&animator);
            a.GroundLayerMask = GroundLayers();
        });
    auto& npc = body.AddComponentWith<game::city::HumanoidNPC>([&](game::city::HumanoidNPC& n) {
        // One template for each controller type. The smart entry names the armed template, not the
        // plain kSmartControllerTemplate registered below.
        n.Controllers = {{NPCControllerType::Simple, engine::Prefab{kSimpleControllerTemplate}},
                         {NPCControllerType::Pedestrian, engine::Prefab{kPedestrianControllerTemplate}},
                         {NPCControllerType::Smart, engine::Prefab{kArmedSmartControllerTemplate}}};
        // Must be one of the types listed in Controllers, or the person has no template for its
        // quiet state.
        n.QuietControllerType = NPCControllerType::Pedestrian;
        n.NPCRigidbody.Reset(&rigidbody);
        n.NPCAnimator.Reset(&animator);
        n.RootModel.Reset(&model.GetTransform());
        n.SpecificNpcLinks.Reset(&links);
        n.NPCPhrases.Reset(&phrases);
    });
    auto& status = body.AddComponentWith<game::city::HumanoidStatusNPC>([&](game::city::HumanoidStatusNPC& s) {
        s.Faction = person.faction;
        s.Health.Max = person.health;
        // Set along with Max; changing one alone would start the person hurt or above its maximum.
        s.Health.Current = person.health;
        s.ExperienceForAKill = person.experience;
        s.MainCollider.Reset(&capsule);
        s.BaseNPC.Reset(&npc);
        s.Ragdoll = engine::Prefab{person.ragdoll};
        s.RagdollWakeUper = engine::Prefab{kNpcRagdollWakeUperTemplate};
        s.RagdollDestroyTime = 10;
        s.WaterSensor.Reset(&waterSensor);
    });
    // The NPC and its status refer to each other. The status needs the NPC to exist first, so the
    // link back can be set only here, after both are made; the NPC's own setter runs without it.
    npc.StatusNpc.Reset(&status);
    return body;
}

}  // namespace

void RegisterNpcPrefabs(engine::World& world) {
    // One name stands for the whole batch, since the templates below are registered together. A
    // second call returns here.
    if (world.prefabs.Has(kPedestrianTemplate)) return;
    // Static because the builders registered below keep references to these rows and run after
    // this function has returned. Rows that leave out the last value get the default 100
    // experience; the gunman and the brawler give 50.
    static constexpr Person people[] = {
        {kPedestrianTemplate, kPedestrianRagdollTemplate, Faction::Civilian, ActionType::Coward, 100, nullptr},
        {kCopTemplate, kCopRagdollTemplate, Faction::Police, ActionType::Agressive, 150, kNpcPistolWeaponsTemplate},
        {kGangTemplate, kGangRagdollTemplate, Faction::Gang, ActionType::Agressive, 120, kNpcKnifeWeaponsTemplate},
        {kGangGunmanTemplate, kGangRagdollTemplate, Faction::Gang, ActionType::Agressive, 70,
         kNpcPistolFistsWeaponsTemplate, 50},
        {kGangBrawlerTemplate, kGangRagdollTemplate, Faction::Gang, ActionType::Agressive, 70, kNpcFistsWeaponsTemplate,
         50},
    };
    for (const Person& person : people) {
        // Captures a reference to the array element, not to a copy, which holds just as long as
        // people stays static.
        world.prefabs.Register(person.name, [&person]() -> engine::GameObject& { return BuildPerson(person); });
    }
    world.prefabs.Register(kSimpleControllerTemplate, []() -> engine::GameObject& {
        return BuildWalker<game::city::SimpleHumanoidController>(kSimpleControllerTemplate);
    });
    world.prefabs.Register(kPedestrianControllerTemplate, []() -> engine::GameObject& {
        return BuildWalker<game::city::PedestrianHumanoidController>(kPedestrianControllerTemplate);
    });
    // Built without BuildWalker because it gets no obstacle sensor.
    world.prefabs.Register(kSmartControllerTemplate, []() -> engine::GameObject& {
        engine::GameObject& g = engine::GameObject::Create(kSmartControllerTemplate);
        g.AddComponent<game::city::SmartHumanoidController>();
        return g;
    });
}

}  // namespace content
