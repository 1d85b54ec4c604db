/*
 * Builds the heroes' models, skills and effects as templates and ties them to the player's rig and
 * the HUD. The hero and slot tables feed both the registration and the hero list, while the skill
 * names are put together in each place separately and have to agree. Registering only stores
 * recipes; a model, skill or effect is made when its template is instantiated. AddHeroRigParts
 * expects a body that already has its skill controller and loader, and WireHeroHud looks for the
 * kick added there, so it has to run afterwards.
 */
#include "content/prefabs/hero_prefabs.h"
#include "content/prefabs/stuff_rig.h"

#include <cctype>
#include <functional>
#include <memory>
#include <string>

#include "combat/heroes/player_character_loader.h"
#include "combat/heroes/super_kick.h"
#include "combat/heroes/zorvik_player_character.h"
#include "combat/skills/lady_wolf_skill_five.h"
#include "combat/skills/lady_wolf_skill_four.h"
#include "combat/skills/lady_wolf_skill_one.h"
#include "combat/skills/lady_wolf_skill_three.h"
#include "combat/skills/lady_wolf_skill_two.h"
#include "combat/skills/nightclaw_skill_five.h"
#include "combat/skills/nightclaw_skill_four.h"
#include "combat/skills/nightclaw_skill_one.h"
#include "combat/skills/nightclaw_skill_three.h"
#include "combat/skills/nightclaw_skill_two.h"
#include "combat/skills/player_skill_controller.h"
#include "combat/skills/skill_fx.h"
#include "combat/skills/vanguard_skill_five.h"
#include "combat/skills/vanguard_skill_four.h"
#include "combat/skills/vanguard_skill_one.h"
#include "combat/skills/vanguard_skill_three.h"
#include "combat/skills/vanguard_skill_two.h"
#include "combat/skills/weaver_clone.h"
#include "combat/skills/weaver_skill_five.h"
#include "combat/skills/weaver_skill_four.h"
#include "combat/skills/weaver_skill_one.h"
#include "combat/skills/weaver_skill_three.h"
#include "combat/skills/weaver_skill_two.h"
#include "content/scenes/core_scenes.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "interface/hud/skill_button.h"
#include "items_shop/stuff/stuff_helper.h"

namespace content {

namespace {

namespace combat = game::combat;

constexpr const char* kRagdoll = "PlayerRagdoll";
constexpr const char* kBaseModel = "Hero0";
constexpr const char* kClone = "Weaver_Clone";
constexpr float kSkillClip = 2.5f;

// The name is also the first part of the skill templates' names: "Weaver" with slot "One" gives
// "WeaverSkillOne".
struct Hero {
    const char* name;   // as in the skills' class names
    const char* model;  // the model prefab
};
// The order of rows sets CharacterData::Index in HeroCharacters, from Weaver at 0 to LadyWolf at
// 3, so moving a row renumbers the heroes.
constexpr Hero kHeroes[] = {{"Weaver", "HeroWeaver"},
                            {"Vanguard", "HeroVanguard"},
                            {"Nightclaw", "HeroNightclaw"},
                            {"LadyWolf", "HeroLadyWolf"}};
// Slots are counted from 1 and this array from 0, so slot 3 reads entry 2, "Three".
constexpr const char* kSlotNames[] = {"One", "Two", "Three", "Four", "Five"};

// An unknown layer name gives a negative number, which is no usable layer, so the object goes to
// layer 0 instead.
int Layer(const char* name) {
    const int layer = engine::LayerMask::NameToLayer(name);
    return layer < 0 ? 0 : layer;
}

engine::GameObject& Child(engine::Transform& parent, const std::string& name, engine::Vector3 local) {
    engine::GameObject& g = engine::GameObject::Create(name);
    g.GetTransform().SetParent(&parent, false);
    g.GetTransform().SetLocalPosition(local);
    return g;
}

// Takes a path below the hips: "spine/chest" is looked up as "metarig/hips/spine/chest". Callers
// have to expect null.
engine::Transform* Bone(engine::Transform& model, const char* path) {
    return model.Find(std::string("metarig/hips/") + path);
}

// A missing bone gives an empty reference rather than an error, so a model without that bone can
// still be built.
engine::Ref<engine::Transform> Anchor(engine::Transform& model, const char* bone, const char* name,
                                      engine::Vector3 local = {0, 0, 0}) {
    engine::Transform* at = Bone(model, bone);
    if (at == nullptr) return {};
    return engine::Ref<engine::Transform>(&Child(*at, name, local).GetTransform());
}

// The rig's base model with what the heroes add to it: the hand mount of Weaver's web muzzle as
// the second child's second child, the clothing anchors and the rope's hook.
engine::GameObject& BuildHeroModel(const char* name) {
    // The base model is instantiated when the hero is built, not when it is registered. If that
    // yields null, an empty object takes its place; it has no bones, so the hook reference stays
    // empty.
    engine::GameObject* made = engine::World::Current().prefabs.Instantiate(kBaseModel);
    engine::GameObject& model = made != nullptr ? *made : engine::GameObject::Create(name);
    model.SetName(name);
    engine::Transform& t = model.GetTransform();
    engine::GameObject& body = Child(t, "Body", {0, 0, 0});
    // Sibling indexes start at 0, so 1 makes the body the second child. Mesh has to be created
    // before HandMount for the mount to be the second child in its turn.
    body.GetTransform().SetSiblingIndex(1);
    Child(body.GetTransform(), "Mesh", {0, 0, 0});
    Child(body.GetTransform(), "HandMount", {0.45f, 1.0f, 0.2f});
    // Uses the component the base model may already carry and adds one only if there is none, so
    // the references below don't end up on a second copy.
    auto* parts = model.GetComponent<combat::ZorvikPlayerCharacter>();
    if (parts == nullptr) parts = &model.AddComponent<combat::ZorvikPlayerCharacter>();
    BuildStuffRig(t, *body.GetTransform().Find("Mesh"), parts->stuffHelper);
    parts->HookPlaceHolder = Anchor(t, "spine/chest/upper_arm.R/forearm.R/hand.R", "Hook", {0.05f, 0, 0});
    return model;
}

// ---- Effects ----

constexpr SkillFxEntry kEffects[] = {
    {"Web_Bullet", 8},
    {"Web_Explosion", 8},
    {"Weaver_Prepare", 1},
    {"Weaver_Chip", 3},
    {kClone, 3},
    {"Weaver_Electric", 3},
    {"Weaver_Kick", 1},
    {"Weaver_Guitar", 1},
    {"LightningTrail", 1},
    {"Weaver_Lightning", 1},
    {"Vanguard_Kick", 1},
    {"Vanguard_Bullet", 2},
    {"Vanguard_Bullet_Explosion", 2},
    {"Vanguard_BallEneegy", 1},
    {"Nightclaw_Impact", 2},
    {"Nightclaw_Bullet", 6},
    {"Nightclaw_Explosion", 6},
    {"Slash", 2},
    {"Nightclaw_Kick", 1},
    {"Nightclaw_Ball", 1},
    {"Nightclaw_Spear", 1},
    {"Nightclaw_Spear_Explosion", 1},
    {"Slash_LadyWolf", 2},
    {"Slash_LadyWolf_Loop", 1},
    {"LadyWolf_Kick", 1},
};

// The order of the tests matters, and the last line catches the rest. "Web_Bullet" gets 0.5, but
// "Vanguard_Bullet_Explosion" fails the first test and gets 1.5. Names starting with "Slash" get
// 0.8, or 1.2 with "Loop" in them. A new effect gets its lifetime from its name alone.
float LifetimeOf(const std::string& name) {
    if (name.find("Bullet") != std::string::npos && name.find("Explosion") == std::string::npos) return 0.5f;
    if (name.rfind("Slash", 0) == 0) return name.find("Loop") != std::string::npos ? 1.2f : 0.8f;
    if (name == "Weaver_Guitar" || name == "Vanguard_BallEneegy" || name == "Nightclaw_Ball") return 2;
    return 1.5f;
}

// One value serves as both the emission time and the life of a particle, and the system doesn't
// loop.
void Particles(engine::GameObject& g, float duration) {
    auto& system = g.AddComponent<engine::ParticleSystem>();
    system.main.loop = false;
    system.main.duration = duration;
    system.main.startLifetime = duration;
}

engine::GameObject& BuildEffect(const std::string& name) {
    engine::GameObject& g = engine::GameObject::Create(name);
    const float lifetime = LifetimeOf(name);
    g.AddComponent<combat::SkillFxLifetime>().lifetime = lifetime;
    // The slashes tilt through their first child.
    if (name.rfind("Slash", 0) == 0 && name.find("Loop") == std::string::npos) {
        // The duration is 60 percent of the object's lifetime, here 0.8 * 0.6 = 0.48. The
        // particles sit on the child so that tilting it turns them without turning the root.
        Particles(Child(g.GetTransform(), "Tilt", {0, 0, 0}), lifetime * 0.6f);
    } else {
        // "Slash_LadyWolf_Loop" also lands here, because the test above leaves out looping
        // slashes.
        Particles(g, lifetime * 0.6f);
    }
    return g;
}

// Weaver's clone: a body whose material fades in through "_Value_CutOff", and an animated model
// with the aiming state.
engine::GameObject& BuildClone() {
    engine::GameObject& g = engine::GameObject::Create(kClone);
    // The clone's lifetime is set directly and doesn't pass through LifetimeOf.
    g.AddComponent<combat::SkillFxLifetime>().lifetime = 4;
    engine::GameObject& body = Child(g.GetTransform(), "Body", {0, 0, 0});
    auto& mesh = body.AddComponent<engine::SkinnedMeshRenderer>();
    // Each clone gets a new material of its own, so changing the cut-off of one leaves the others
    // as they are. It starts at 0.
    auto material = std::make_shared<engine::Material>("Clone", "WeaverClone");
    material->SetFloat("_Value_CutOff", 0);
    mesh.SetSharedMaterial(material);
    engine::GameObject& model = Child(g.GetTransform(), "Model", {0, 0, 0});
    model.AddComponent<engine::Animator>().SetController(engine::AnimatorController::Load("animators/weaver_clone"));
    // Added last because it refers to the renderer on the body child, which has to exist by then.
    g.AddComponentWith<combat::WeaverClone>([&](combat::WeaverClone& c) { c.skinMesh.Reset(&mesh); });
    return g;
}

// ---- Skills ----

std::string Lower(std::string text) {
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF, and char may be signed.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The values every skill object shares: its slot's button and animation, stamina, cooldown.
void Common(combat::PlayerCharacterSkill& s, const char* hero, int slot) {
    // For "LadyWolf" in slot 3 the axis becomes "Skill3", while icon, animation and sound are all
    // named "ladywolf_skill_3". Renaming a hero in the table therefore also changes the asset
    // names looked for.
    const std::string number = std::to_string(slot);
    s.SkillAxisName = "Skill" + number;
    s.icon = Lower(hero) + "_skill_" + number;
    s.isStaminaSkill = true;
    s.requireStamina = 10;
    s.cooldownConfigure = 5;
    s.skillAnimation = engine::AnimationClip{Lower(hero) + "_skill_" + number, kSkillClip, false, {}};
    s.audioClipName = Lower(hero) + "_skill_" + number;
    s.layerMasks = SkillVictimLayers();
}

// Children are named after the point with an index from 0, such as "Muzzles0" and "Muzzles1", and
// their offsets are relative to the point, not to the skill. The returned reference is to the
// point itself; the children are reached through it.
engine::Ref<engine::Transform> Point(engine::GameObject& skill, const char* name, engine::Vector3 local,
                                     std::initializer_list<engine::Vector3> children = {}) {
    engine::GameObject& point = Child(skill.GetTransform(), name, local);
    int i = 0;
    for (const engine::Vector3& c : children) Child(point.GetTransform(), std::string(name) + std::to_string(i++), c);
    return engine::Ref<engine::Transform>(&point.GetTransform());
}

// The system doesn't play on awake, so making the skill object shows nothing until something
// starts the effect.
engine::Ref<engine::ParticleSystem> Burst(engine::GameObject& skill, const char* name) {
    engine::GameObject& fx = Child(skill.GetTransform(), name, {0, 1, 0});
    auto& system = fx.AddComponent<engine::ParticleSystem>();
    system.main.loop = false;
    system.main.playOnAwake = false;
    system.main.duration = 2;
    return engine::Ref<engine::ParticleSystem>(&system);
}

// The beam's or the aura's trigger on the skill's own object, off until the skill fires.
void Beam(engine::GameObject& skill) {
    // The box is centred at z 6.5 with a length of 12, so it spans z 0.5 to 12.5 and starts just
    // ahead of the skill's origin. Its height runs from 0 to 2. Change size and centre together to
    // keep the near end in place.
    skill.SetLayer(Layer(kHeroTriggerLayer));
    auto& box = skill.AddComponent<engine::BoxCollider>();
    box.SetIsTrigger(true);
    box.SetSize({1.5f, 2, 12});
    box.SetCenter({0, 1, 6.5f});
    box.SetEnabled(false);
}

void Aura(engine::GameObject& skill) {
    // With radius 3 around a centre 1 above the origin, the ball reaches from y -2 to y 4.
    skill.SetLayer(Layer(kHeroTriggerLayer));
    auto& sphere = skill.AddComponent<engine::SphereCollider>();
    sphere.SetIsTrigger(true);
    sphere.SetRadius(3);
    sphere.SetCenter({0, 1, 0});
    sphere.SetEnabled(false);
}

// Registers the template of one skill class unless the name is already taken, in which case the
// earlier recipe stays. The slot has to be 1 to 5, since slot - 1 indexes kSlotNames. The optional
// callback adds what only this skill needs.
template <class T>
void Skill(engine::World& world, const char* hero, int slot, std::function<void(T&, engine::GameObject&)> extra = {}) {
    const std::string name = std::string(hero) + "Skill" + kSlotNames[slot - 1];
    if (world.prefabs.Has(name)) return;
    // The recipe outlives this call, so everything is captured by value. The hero is kept as a
    // plain pointer and has to point to text that lives as long, as the string literals passed
    // below do.
    world.prefabs.Register(name, [name, hero, slot, extra]() -> engine::GameObject& {
        engine::GameObject& g = engine::GameObject::Create(name);
        // The shared values go in first, so the callback can replace any of them for its own
        // skill.
        g.AddComponentWith<T>([&](T& s) {
            Common(s, hero, slot);
            if (extra) extra(s, g);
        });
        return g;
    });
}

void RegisterSkills(engine::World& world) {
    using engine::Vector3;
    // The callback's first parameter takes the skill type given in the angle brackets, so a field
    // used in it has to exist in that class. Skills registered without a callback keep just the
    // shared values.
    Skill<combat::WeaverSkillOne>(world, "Weaver", 1, [](auto& s, engine::GameObject& g) {
        s.spawnPoint = Point(g, "WebMuzzle", {0.4f, 1.2f, 0.3f});
    });
    Skill<combat::WeaverSkillTwo>(world, "Weaver", 2, [](auto& s, engine::GameObject& g) {
        s.spawnPoint =
            Point(g, "ClonePlaces", {0, 0, 0}, {Vector3{-2.5f, 0, 1}, Vector3{0, 0, 2.5f}, Vector3{2.5f, 0, 1}});
    });
    Skill<combat::WeaverSkillThree>(world, "Weaver", 3);
    Skill<combat::WeaverSkillFour>(world, "Weaver", 4);
    Skill<combat::WeaverSkillFive>(world, "Weaver", 5);

    Skill<combat::VanguardSkillOne>(world, "Vanguard", 1);
    Skill<combat::VanguardSkillTwo>(world, "Vanguard", 2, [](auto& s, engine::GameObject& g) {
        Beam(g);
        s.fxBeam = Burst(g, "BeamFx");
    });
    Skill<combat::VanguardSkillThree>(world, "Vanguard", 3, [](auto& s, engine::GameObject& g) {
        Beam(g);
        s.fxBeam = Burst(g, "BeamFx");
        // Muzzles and targets both have two children in the same order, the one at negative x
        // first. Relative to the skill the muzzles stand 0.6 apart at z 0.5 and the targets 4
        // apart at z 8.
        s.spawnPoint = Point(g, "Muzzles", {0, 1.5f, 0.5f}, {Vector3{-0.3f, 0, 0}, Vector3{0.3f, 0, 0}});
        s.targetPoint = Point(g, "Targets", {0, 0, 8}, {Vector3{-2, 0, 0}, Vector3{2, 0, 0}});
    });
    Skill<combat::VanguardSkillFour>(world, "Vanguard", 4);
    Skill<combat::VanguardSkillFive>(world, "Vanguard", 5, [](auto& s, engine::GameObject& g) {
        Aura(g);
        s.fx = Burst(g, "AuraFx");
    });

    Skill<combat::NightclawSkillOne>(world, "Nightclaw", 1, [](auto& s, engine::GameObject& g) {
        // The children add to the point's own offset, so relative to the skill they stand at
        // (-1.5, 0, 6), (0, 0, 7) and (1.5, 0, 6).
        s.spawnPoint = Point(g, "Volley", {0, 0, 6}, {Vector3{-1.5f, 0, 0}, Vector3{0, 0, 1}, Vector3{1.5f, 0, 0}});
        s.targetPoint = Point(g, "Impact", {0, 0, 2});
    });
    Skill<combat::NightclawSkillTwo>(world, "Nightclaw", 2, [](auto& s, engine::GameObject& g) {
        s.slashPoint = Point(g, "SlashPoint", {0, 1, 1.5f});
    });
    Skill<combat::NightclawSkillThree>(world, "Nightclaw", 3);
    Skill<combat::NightclawSkillFour>(world, "Nightclaw", 4, [](auto& s, engine::GameObject& g) {
        s.slashPoint = Point(g, "SlashPoint", {0, 1, 1.5f});
    });
    Skill<combat::NightclawSkillFive>(world, "Nightclaw", 5, [](auto& s, engine::GameObject& g) {
        s.targetPoint = Point(g, "SpearTarget", {0, 0, 8});
        s.arenaRange = 4;
    });

    // One generic callback serves five different classes, each of which has to have a slashPoint
    // field.
    const auto slash = [](auto& s, engine::GameObject& g) { s.slashPoint = Point(g, "SlashPoint", {0, 1, 1.5f}); };
    Skill<combat::LadyWolfSkillOne>(world, "LadyWolf", 1, slash);
    Skill<combat::LadyWolfSkillTwo>(world, "LadyWolf", 2, slash);
    Skill<combat::LadyWolfSkillThree>(world, "LadyWolf", 3, slash);
    Skill<combat::LadyWolfSkillFour>(world, "LadyWolf", 4, slash);
    Skill<combat::LadyWolfSkillFive>(world, "LadyWolf", 5, slash);
}

// Walks the tree depth first, root included, and returns the first object with the name, or null.
// It doesn't test whether an object is active. With duplicate names the earlier one in child order
// wins, so the HUD's control names should be unique.
engine::GameObject* HudObject(engine::GameObject& root, const std::string& name) {
    engine::GameObject* found = nullptr;
    std::function<void(engine::Transform&)> walk = [&](engine::Transform& t) {
        // Stops the remaining branches once a match is found; without it a later duplicate would
        // replace the first.
        if (found != nullptr) return;
        if (t.GetGameObject().Name() == name) {
            found = &t.GetGameObject();
            return;
        }
        for (int i = 0; i < t.ChildCount(); ++i) walk(*t.GetChild(i));
    };
    walk(root.GetTransform());
    return found;
}

}  // namespace

std::span<const SkillFxEntry> SkillEffects() {
    return kEffects;
}

// Returns one bit per layer. Both the skills' layerMasks and the trigger layer's collision table
// come from this mask, so a layer added here affects both.
int32_t SkillVictimLayers() {
    return engine::LayerMask::GetMask({"Default", "Character", "SmallDynamic", "BigDynamic"});
}

void ConfigureHeroTriggerLayer() {
    const int trigger = engine::LayerMask::NameToLayer(kHeroTriggerLayer);
    // Without the layer in the project the collision table is left unchanged.
    if (trigger < 0) return;
    const int32_t sees = SkillVictimLayers();
    // Goes through all 32 bits of the mask. A layer whose bit is 1 is not ignored and one whose
    // bit is 0 is, so earlier settings for the trigger layer are overwritten either way.
    for (int layer = 0; layer < 32; ++layer)
        engine::Physics::IgnoreLayerCollision(trigger, layer, ((sees >> layer) & 1) == 0);
}

void RegisterHeroPrefabs(engine::World& world) {
    for (const Hero& hero : kHeroes) {
        const char* model = hero.model;
        // The check for each name makes repeated calls harmless and keeps a template that was
        // registered before under the same name.
        if (!world.prefabs.Has(model))
            world.prefabs.Register(model, [model]() -> engine::GameObject& { return BuildHeroModel(model); });
    }
    for (const SkillFxEntry& fx : SkillEffects()) {
        const std::string name = fx.name;
        if (world.prefabs.Has(name)) continue;
        // The clone is listed with the effects so that it gets a preload count, but it needs its
        // own builder for the body, the animated model and the clone component.
        if (name == kClone)
            world.prefabs.Register(name, []() -> engine::GameObject& { return BuildClone(); });
        else
            world.prefabs.Register(name, [name]() -> engine::GameObject& { return BuildEffect(name); });
    }
    RegisterSkills(world);
}

game::combat::PlayerCharacters HeroCharacters() {
    game::combat::PlayerCharacters characters;
    int index = 0;
    for (const Hero& hero : kHeroes) {
        game::combat::CharacterData data;
        data.Index = index++;
        data.character = engine::Prefab{hero.model};
        data.ragdoll = engine::Prefab{kRagdoll};
        data.colliderHeight = 1.8f;
        data.swimOffset = -1.6f;
        data.hipsKey = "hips";
        data.metarigKey = "metarig";
        // These names have to match the ones Skill registers. They are added in slot order, so
        // index 0 holds the skill of slot 1.
        for (const char* slot : kSlotNames)
            data.skills.push_back(engine::Prefab{std::string(hero.name) + "Skill" + slot});
        // Both sets receive a copy of the same data, so one index means the same hero in either.
        characters.zorvikToiletCharacters.push_back(data);
        characters.cfCharacter.push_back(data);
    }
    return characters;
}

void AddHeroRigParts(engine::GameObject& body) {
    engine::Transform& t = body.GetTransform();
    engine::GameObject& root = Child(t, "SkillRoot", {0, 0, 0});
    root.SetActive(false);
    // The controller is only looked up, not added. On a body without one the root is still made,
    // but nothing refers to it.
    if (auto* skills = body.GetComponent<combat::PlayerSkillController>()) {
        skills->Skill_Root.Reset(&root.GetTransform());
        skills->punchSprite = "icon_punch";
        skills->laserSprite = "icon_laser";
    }
    // The kick's reach: a ball in front of the body on the layer that sees only what can be kicked.
    engine::GameObject& reach = Child(t, "SuperKick", {0, 0.9f, 1.1f});
    reach.SetLayer(Layer(kHeroTriggerLayer));
    auto& volume = reach.AddComponent<engine::SphereCollider>();
    // The ball lies 1.1 ahead with radius 1.6, so at its own height it reaches from 0.5 behind the
    // body's origin to 2.7 in front.
    volume.SetIsTrigger(true);
    volume.SetRadius(1.6f);
    // Only the component is switched off; the object and its trigger stay as they are.
    reach.AddComponentWith<combat::SuperKick>([](combat::SuperKick& k) { k.SetEnabled(false); });
    auto& anchors = body.AddComponent<game::items_shop::StuffHelper>();
    if (auto* loader = body.GetComponent<combat::PlayerCharacterLoader>()) {
        loader->stuffHelper.Reset(&anchors);
        loader->playerCharacters = HeroCharacters();
    }
}

void WireHeroHud(engine::GameObject& body) {
    engine::GameObject* ui = engine::GameObject::Find("UI");
    auto* skills = body.GetComponent<combat::PlayerSkillController>();
    // Returns without a log entry when there is no HUD or no skill controller; a single missing
    // skill button is logged below.
    if (ui == nullptr || skills == nullptr) return;
    // The lists are filled in slot order, so with all buttons present SkillButton1 is at index 0.
    // A missing one is skipped without a placeholder: without SkillButton2, SkillButton3 takes
    // index 1.
    for (int slot = 1; slot <= 5; ++slot) {
        engine::GameObject* button = HudObject(*ui, kSkillButtonPrefix + std::to_string(slot));
        auto* skillButton = button != nullptr ? button->GetComponent<game::interface::SkillButton>() : nullptr;
        if (skillButton == nullptr) {
            engine::Log::Error("heroes: the HUD has no " + std::string(kSkillButtonPrefix) + std::to_string(slot));
            continue;
        }
        skills->skillButtons.emplace_back(skillButton);
        // Buttons and images share indexes only while each button found also has an Image.
        if (auto* image = button->GetComponent<engine::Image>()) skills->relativeImages.emplace_back(image);
    }
    if (engine::GameObject* swap = HudObject(*ui, kSwapWeaponButton)) {
        skills->btnSwapWeapon.Reset(swap->GetComponent<engine::Button>());
        skills->spawnWeaponIcon.Reset(swap->GetComponent<engine::Image>());
    }
    if (engine::GameObject* aim = HudObject(*ui, kAimIcon)) skills->aimIcon.Reset(aim->GetComponent<engine::Image>());
    // This is the kick AddHeroRigParts puts on the "SuperKick" child; if it isn't there, the kick
    // button is not looked up at all.
    if (auto* kick = body.GetComponentInChildren<combat::SuperKick>(true))
        kick->SuperKickButton.Reset(HudObject(*ui, kSuperKickButton));
}

}  // namespace content
