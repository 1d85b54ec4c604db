/*
 * Builds the player: the body with its sensors, weapons and movement, the hero model, the ragdoll
 * and the wake-up object, each a template of its own. BuildPlayer registers them, instantiates the
 * rig and creates the manager object that refers to it. The body is made without a model; its
 * loader is given an empty ModelRoot and the components to work with. Most of BuildRig is wiring,
 * so a component has to be added before another one stores a reference to it. The ragdoll and
 * wake-up templates are tied to the body by name only.
 */
#include "content/prefabs/player_rig.h"
#include "content/prefabs/stuff_rig.h"
#include "items_shop/stuff/stuff_helper.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "camera_controls/camera/ignore_collision.h"
#include "city/npc/ragdoll_status.h"
#include "city/npc/ragdoll_wake_uper.h"
#include "combat/heroes/player_character_loader.h"
#include "combat/heroes/player_setuper_helper.h"
#include "combat/heroes/zorvik_player_character.h"
#include "combat/skills/player_skill_controller.h"
#include "combat/weapons/melee_hit_assistant.h"
#include "combat/weapons/weapon.h"
#include "combat/weapons/weapon_controller.h"
#include "content/prefabs/hero_prefabs.h"
#include "content/prefabs/humanoid_skeleton.h"
#include "content/prefabs/prefab_parts.h"
#include "content/prefabs/weapon_prefabs.h"
#include "content/scenes/core_scenes.h"
#include "core/utilities/tags.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/ragdoll_builder.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "interface/effects/triggerable_vfx.h"
#include "missions/bosses/boss_assets.h"
#include "missions/bosses/boss_decisions.h"
#include "missions/bosses/boss_player_transform_tracker.h"
#include "player/body/character_source.h"
#include "player/body/player.h"
#include "player/body/player_die_manager.h"
#include "player/body/player_initializer.h"
#include "player/body/player_manager.h"
#include "player/interactions/player_interactions_manager.h"
#include "player/movement/animation_controller.h"
#include "player/movement/apply_root_motion.h"
#include "player/movement/character_sensor.h"
#include "player/movement/climbing_sensors.h"
#include "player/movement/player_surface_sensor.h"
#include "player/movement/rope.h"
#include "player/movement/shooting_assistant.h"

namespace content {

namespace {

constexpr const char* kRig = "PlayerRig";
constexpr const char* kHero = "Hero0";
constexpr const char* kRagdoll = "PlayerRagdoll";
constexpr const char* kWakeUp = "RagdollWakeUper";
constexpr const char* kAnimator = "animators/player";

// The hero model: a skeleton and the component that names its parts for the loader.
engine::GameObject& BuildHero() {
    engine::GameObject& model = engine::GameObject::Create(kHero);
    BuildHumanSkeleton(model.GetTransform());
    auto& parts = model.AddComponent<game::combat::ZorvikPlayerCharacter>();
    // One holder for each of the eight slots that BuildRig gives the weapon controller, in the
    // same order. They all sit at the same place beside the hip.
    for (int i = 0; i < 8; ++i) {
        parts.wpHolders.emplace_back(
            &Child(model.GetTransform(), "WeaponHolder" + std::to_string(i), {0.45f, 1.0f, 0.1f}));
    }
    // Bare fists in the first slot's holder, the laser eyes in the laser slot's.
    parts.Unarmed.Reset(BuildFists(parts.wpHolders[0]->GetTransform()).GetComponent<game::combat::Weapon>());
    // Index 7 is the last holder and matches the LaserEyes slot at the end of BuildRig's list.
    // Adding or moving a slot means changing this index and the loop's count.
    parts.LaserEyes.Reset(BuildLaserEyes(parts.wpHolders[7]->GetTransform()).GetComponent<game::combat::Weapon>());
    return model;
}

// Works in a fixed order: the skeleton first, then the bodies and colliders on its bones, then the
// camera marks on those colliders, and the equipment and animator last. The marks have to follow
// the ragdoll builder, because the loop can mark just the colliders that exist by then.
engine::GameObject& BuildRagdoll() {
    engine::GameObject& root = engine::GameObject::Create(kRagdoll);
    BuildHumanSkeleton(root.GetTransform());
    // The same 80 as the rig's rigidbody, so the hero weighs as much knocked down as standing.
    engine::RagdollBuilder::Build(root, HumanRagdollBones(80));
    // The camera following a knocked-down hero looks through its limbs.
    for (engine::Collider* bone : root.GetComponentsInChildren<engine::Collider>(true)) {
        // The loop visits colliders, not objects, so an object with two of them comes up twice;
        // the check keeps it to one component.
        if (bone->GetGameObject().GetComponent<game::camera_controls::IgnoreCollision>() == nullptr)
            bone->GetGameObject().AddComponent<game::camera_controls::IgnoreCollision>();
    }
    // Its own equipment rig, which the equipment manager dresses like the body's.
    engine::GameObject& meshes = Child(root.GetTransform(), "Meshes", {0, 0, 0});
    BuildStuffRig(root.GetTransform(), meshes.GetTransform(), root.AddComponent<game::items_shop::StuffHelper>());
    // The get-up blend finds the bones through the ragdoll's animator.
    auto& animator = root.AddComponent<engine::Animator>();
    // Needs the skeleton built above, since it maps the animator to bones under this root.
    MapHumanBones(animator, root.GetTransform());
    return root;
}

// A template apart from the ragdoll, named by the player's RagdollWakeUper.
engine::GameObject& BuildWakeUp() {
    engine::GameObject& g = engine::GameObject::Create(kWakeUp);
    AddWakeUper(g);
    g.AddComponent<game::city::RagdollStatus>();
    return g;
}

// Builds the body from the ground up, its origin at the feet. Objects that others need by
// reference are kept in locals until the component that uses them is added, so moving a block up
// or down can break the wiring.
engine::GameObject& BuildRig() {
    engine::GameObject& body = engine::GameObject::Create(kRig);
    body.SetTag(game::core::Tags::Player);
    body.SetLayer(LayerOf("Character"));
    body.AddComponent<game::player::CharacterSource>();
    engine::Transform& t = body.GetTransform();

    auto& rigidbody = body.AddComponent<engine::Rigidbody>();
    rigidbody.SetMass(80);
    rigidbody.SetAngularDrag(0.05f);
    // Rotation about x and z is frozen, so collisions cannot tip the hero over; turning about the
    // vertical axis stays free.
    rigidbody.SetConstraints(engine::RigidbodyConstraints::FreezeRotationX |
                             engine::RigidbodyConstraints::FreezeRotationZ);
    auto& capsule = body.AddComponent<engine::CapsuleCollider>();
    capsule.SetRadius(0.35f);
    capsule.SetHeight(1.8f);
    // Half the height, so the capsule spans 0 to 1.8 above the origin.
    capsule.SetCenter({0, 0.9f, 0});
    auto& animator = body.AddComponent<engine::Animator>();
    animator.avatar = "Hero";
    animator.SetController(engine::AnimatorController::Load(kAnimator));

    // Stays empty here. It is handed to the character loader as its modelRoot, while the hero
    // model is a separate template.
    engine::GameObject& modelRoot = Child(t, "ModelRoot", {0, 0, 0});
    // Only the object is made here. Its trigger and PlayerSurfaceSensor come further down, because
    // the sensor needs the Player component, which does not exist yet.
    engine::GameObject& sensorObject = Child(t, "SurfaceSensor", {0, 0.9f, 0});
    sensorObject.SetLayer(LayerOf("Character"));
    // Found again by this name when the Player is set up, so the two strings must match.
    Child(t, "Shadow", {0, 0.02f, 0});

    // The wall sensor: rays ahead from the head and from the hips.
    engine::GameObject& climbing = Child(t, "ClimbingSensors", {0, 0, 0});
    auto& sensors = climbing.AddComponentWith<game::player::ClimbingSensors>([&](game::player::ClimbingSensors& c) {
        c.TopPoint.Reset(&Child(climbing.GetTransform(), "Top", {0, 1.7f, 0.1f}).GetTransform());
        c.BottomPoint.Reset(&Child(climbing.GetTransform(), "Bottom", {0, 0.7f, 0.1f}).GetTransform());
        c.playerTransform.Reset(&t);
        c.HookLayerMask = GroundLayers();
    });
    // The rope leaves from the right hand.
    engine::GameObject& hand = Child(t, "RopeHand", {0.3f, 1.3f, 0.2f});
    // At the same local point as RopeHand, so the line's own object and its hook placeholder start
    // out together.
    engine::GameObject& ropeObject = Child(t, "Rope", {0.3f, 1.3f, 0.2f});
    ropeObject.AddComponent<engine::LineRenderer>();
    auto& rope = ropeObject.AddComponentWith<game::player::Rope>(
        [&](game::player::Rope& r) { r.HookPlaceholder.Reset(&hand.GetTransform()); });

    auto& controller =
        body.AddComponentWith<game::player::AnimationController>([&](game::player::AnimationController& a) {
            a.advancedSettings.GroundLayerMask = GroundLayers();
            // A jump of 6 m/s lifts the hero 1.8 m and lands it below the speed that hurts.
            a.jumpPower = 6;
            // Vaulting is the hero's own; flight, the rope and wall climbing come with the ability
            // items of the loadout.
            a.EnableClimbOverObstacles = true;
            a.ObstaclesLayerMask = GroundLayers();
            a.WallsLayerMask = GroundLayers();
            // Movable things, small and large. The parked car's root is on BigDynamic, so it falls
            // under this mask too.
            a.DragLayerMask = engine::LayerMask::GetMask({"SmallDynamic", "BigDynamic"});
            a.climbingSensors.Reset(&sensors);
            a.rope.Reset(&rope);
        });
    // Added before the audio source that it uses, which is why that reference is set separately
    // further down.
    auto& weapons = body.AddComponent<game::combat::WeaponController>();
    using Slot = game::combat::WeaponSlotTypes;
    // The order is the slot index: fists go with index 0, the first Melee, and laser eyes with
    // index 7. Melee and Universal appear twice on purpose of the index, so the type alone does
    // not identify a slot. BuildHero makes eight holders to match.
    for (Slot type : {Slot::Melee, Slot::Melee, Slot::Additional, Slot::Main, Slot::Universal, Slot::Heavy,
                      Slot::Universal, Slot::LaserEyes}) {
        game::combat::WeaponSlot slot;
        slot.WeaponSlotType = type;
        weapons.WeaponSet.Slots.push_back(slot);
    }
    auto& skills = body.AddComponent<game::combat::PlayerSkillController>();
    auto& player = body.AddComponentWith<game::player::Player>([&](game::player::Player& p) {
        p.stats.upgradeValues = UpgradeTable(engine::World::Current());
        // Its hits on people are the player's: crimes when they are friends of the police.
        p.Faction = game::city::Faction::Player;
        // These two are template names, not objects; RegisterPlayerPrefabs registers both under
        // the same constants.
        p.Ragdoll = engine::Prefab{kRagdoll};
        p.RagdollWakeUper = engine::Prefab{kWakeUp};
        p.LayerNumber = LayerOf("Character");
        p.footsteps = {{"Footstep1", 0.35f}, {"Footstep2", 0.35f}};
        p.SwimSplashes = {{"Splash1", 0.6f}, {"Splash2", 0.6f}};
        // Looks up the child made above. If it is not found the reference is left empty.
        p.shadow.Reset(t.Find("Shadow") != nullptr ? &t.Find("Shadow")->GetGameObject() : nullptr);
    });
    // Bosses find the player through their shared player decision.
    body.AddComponentWith<game::missions::PlayerTransformTracker>([](game::missions::PlayerTransformTracker& tracker) {
        // The string is the key of the shared decision: a boss that asks for another key would not
        // see this player.
        tracker.decision = game::missions::BossAssets::Instance().PlayerDecision("PlayerTransform");
    });
    auto& source = body.AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    // Closes the link left open when the controller was added, now that the source exists.
    weapons.audioSource.Reset(&source);
    // Starts disabled. The hero is moved through its rigidbody, and an active agent would compete
    // with it for the body's position.
    body.AddComponentWith<engine::NavMeshAgent>([](engine::NavMeshAgent& a) { a.SetEnabled(false); });
    auto& initializer = body.AddComponent<game::player::PlayerInitializer>();

    // The flight trails at both hands, on while the hero flies. Constant lifetime and rate: the
    // trails draw nothing from the World's random numbers.
    engine::GameObject& trails = Child(t, "FlyTrails", {0, 1.2f, 0});
    // Collects both trails so that the component added after the loop can switch them together.
    std::vector<engine::Ref<engine::ParticleSystem>> trailEffects;
    // One trail on each side, 0.4 from the middle and, through the parent, 1.2 above the feet.
    for (const auto& [name, x] : {std::pair{"LeftTrail", -0.4f}, std::pair{"RightTrail", 0.4f}}) {
        auto& trail = Child(trails.GetTransform(), name, {x, 0, 0}).AddComponent<engine::ParticleSystem>();
        // Off at the start; otherwise the trails would show on a hero who has just appeared on the
        // ground.
        trail.main.playOnAwake = false;
        trail.main.startLifetime = engine::MinMaxCurve{0.5f};
        // At 30 particles a second, each living 0.5 seconds, a trail settles at about 30 * 0.5 =
        // 15 live particles.
        trail.emission.rateOverTime = engine::MinMaxCurve{30};
        trailEffects.emplace_back(&trail);
    }
    trails.AddComponentWith<game::interface::VFXTriggerableOnFly>(
        [&](game::interface::VFXTriggerableOnFly& v) { v.ParticleSystems = trailEffects; });

    // Greetings, nearby vehicles and metro entrances within reach of the body.
    engine::GameObject& reach = Child(t, "CharacterSensor", {0, 1.0f, 0});
    // Rays pass through the reach: the camera's aim ray starts inside it.
    reach.SetLayer(LayerOf("Ignore Raycast"));
    auto& reachTrigger = reach.AddComponent<engine::SphereCollider>();
    // Centred 1.0 above the feet, the sphere reaches 1.5 to each side, well past the capsule's
    // 0.35.
    reachTrigger.SetRadius(1.5f);
    // Must be a trigger: a solid sphere of this size would keep the hero away from the very things
    // it is meant to notice.
    reachTrigger.SetIsTrigger(true);
    reach.AddComponent<game::player::CharacterSensor>();
    // The body's own collider is off while the hero drives: then the quests' vehicle points know
    // him by his reach.
    reach.AddComponent<game::player::CharacterSource>();

    auto& sensorTrigger = sensorObject.AddComponent<engine::SphereCollider>();
    sensorTrigger.SetRadius(0.3f);
    // Also a trigger, since it lies inside the body's own capsule and should not take part in
    // collisions.
    sensorTrigger.SetIsTrigger(true);
    auto& sensor =
        sensorObject.AddComponentWith<game::player::PlayerSurfaceSensor>([&](game::player::PlayerSurfaceSensor& s) {
            s.player.Reset(&player);
            // Water is added to the ground layers so that the ray can report a water surface as
            // well as solid ground.
            s.SurfaceLayerMask = GroundLayers() | engine::LayerMask::GetMask({"Water"});
            // The ray starts 0.2 m above the feet and sees 0.3 m below them.
            s.TransformPositionOffset = {0, -0.7f, 0};
            // The ray runs from 0.9 - 0.7 = 0.2 above the feet down to 0.2 - 0.5 = -0.3. The 0.9
            // is the height of the SurfaceSensor object, so moving that object means adjusting the
            // offset or this length.
            s.CheckingRayLenght = 0.5f;
        });

    // Added late because it refers to the player, weapons, movement and skills, all made above.
    // BuildPlayer later fetches it from the body for the player manager.
    auto& loader =
        body.AddComponentWith<game::combat::PlayerCharacterLoader>([&](game::combat::PlayerCharacterLoader& l) {
            l.player.Reset(&player);
            l.weaponController.Reset(&weapons);
            l.animationController.Reset(&controller);
            l.skillController.Reset(&skills);
            l.modelRoot.Reset(&modelRoot.GetTransform());
        });
    (void)loader;
    // The heroes' list, the skill root, the kick's reach and the clothing anchors.
    AddHeroRigParts(body);
    // Takes the same four components as the loader, with the initializer in place of the model
    // root. It has to stay on the body itself, where BuildPlayer looks for it.
    body.AddComponentWith<game::combat::PlayerSetuperHelper>([&](game::combat::PlayerSetuperHelper& r) {
        r.PlayerScript.Reset(&player);
        r.WeaponController.Reset(&weapons);
        r.AnimationController.Reset(&controller);
        r.SkillController.Reset(&skills);
        r.Initializer.Reset(&initializer);
    });
    (void)sensor;
    (void)source;
    return body;
}

}  // namespace

// Registers the templates and the animator's state behaviours once per world. The check on the
// rig's name covers the whole set, so the behaviours are not registered twice either.
void RegisterPlayerPrefabs(engine::World& world) {
    if (world.prefabs.Has(kRig)) return;
    // The hero's fists and laser eyes are weapons, so their templates are registered along with
    // the hero's.
    RegisterWeaponPrefabs(world);
    // The state behaviours the player's animator data names.
    auto& animation = world.Module<engine::AnimationSystem>();
    // The string is what the animator data uses to name the behaviour, so it has to stay the same
    // even if the class is renamed.
    animation.RegisterBehaviour<game::player::ShootingAssistant>("ShootingAssistant");
    animation.RegisterBehaviour<game::combat::MeleeHitAssistant>("MeleeHitAssistant");
    animation.RegisterBehaviour<game::player::ApplyRootMotion>("ApplyRootMotion");
    world.prefabs.Register(kRig, []() -> engine::GameObject& { return BuildRig(); });
    world.prefabs.Register(kHero, []() -> engine::GameObject& { return BuildHero(); });
    world.prefabs.Register(kRagdoll, []() -> engine::GameObject& { return BuildRagdoll(); });
    world.prefabs.Register(kWakeUp, []() -> engine::GameObject& { return BuildWakeUp(); });
    RegisterHeroPrefabs(world);
}

// Puts the player into the current world at the start point, turned by yaw degrees, and creates
// the managers beside it. Templates are registered before the build begins, because Instantiate
// needs the rig's name to be known.
engine::GameObject& BuildPlayer(engine::Vector3 start, float yaw) {
    engine::World& world = engine::World::Current();
    RegisterPlayerPrefabs(world);
    // Opens a build that lasts until EndBuild. The rig, its display and the managers are made and
    // linked inside it, so a return added in between would leave the build open.
    world.BeginBuild();
    engine::GameObject* body = world.prefabs.Instantiate(kRig, start, engine::Euler(0, yaw, 0));
    if (body != nullptr) WireHeroHud(*body);
    engine::GameObject& managers = engine::GameObject::Create("PlayerManager");
    // Made before PlayerManager, whose setter refers to it.
    auto& interactions = managers.AddComponent<game::player::PlayerInteractionsManager>();
    managers.AddComponent<game::player::PlayerDieManager>();
    managers.AddComponentWith<game::player::PlayerManager>([&](game::player::PlayerManager& m) {
        m.playerInteractionsManager.Reset(&interactions);
        m.PlayerSignlineMask = GroundLayers();
        if (body != nullptr) {
            // BuildRig adds the loader and the setup helper to the rig's root object, so
            // GetComponent on the body finds them without searching children.
            m.characterLoader.Reset(body->GetComponent<game::combat::PlayerCharacterLoader>());
            m.playerSetupHelper.Reset(body->GetComponent<game::combat::PlayerSetuperHelper>());
        }
    });
    world.EndBuild();
    return *body;
}

}  // namespace content
