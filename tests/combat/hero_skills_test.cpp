#include <gtest/gtest.h>

#include <string>

#include "ads/mediation/ads_helper.h"
#include "camera_controls/input/button_handler.h"
#include "combat/heroes/player_character_loader.h"
#include "combat/heroes/super_kick.h"
#include "combat/heroes/zorvik_player_character.h"
#include "combat/skills/player_character_skill.h"
#include "combat/skills/player_skill_controller.h"
#include "combat/skills/skill_fx.h"
#include "combat/skills/vanguard_skill_one.h"
#include "combat/skills/vanguard_skill_two.h"
#include "combat/skills/weaver_skill_one.h"
#include "content/prefabs/hero_prefabs.h"
#include "core/pools/pool_names.h"
#include "core/world/pseudo_dynamic_object.h"
#include "engine/core/log.h"
#include "engine/math/mathf.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/pooling/spawn_pool.h"
#include "engine/pooling/spawn_pools.h"
#include "engine/settings/settings.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_factory.h"
#include "interface/hud/skill_button.h"
#include "items_shop/items/weapon_name_list.h"
#include "player/body/hit_entity.h"
#include "tests/player/hero_world.h"
#include "tests/support/scripted_ad_adapter.h"

namespace game::combat::testing {
namespace {

using player::testing::HeroWorld;

// The HUD's five skill buttons, the swap button and the kick button, made before the rig so
// the rig wires them as the city does.
void BuildSkillHud() {
    engine::GameObject& ui = engine::GameObject::Create("UI");
    for (int slot = 1; slot <= 5; ++slot) {
        engine::GameObject& b =
            engine::UiFactory::CreateImage(content::kSkillButtonPrefix + std::to_string(slot), ui).GetGameObject();
        b.AddComponent<engine::EventTrigger>();
        b.AddComponent<camera_controls::ButtonHandler>();
        engine::Image& badge = engine::UiFactory::CreateImage("AdsIcon", b);
        b.AddComponentWith<interface::SkillButton>([&](interface::SkillButton& s) { s.adsIcon.Reset(&badge); });
    }
    engine::UiFactory::CreateButton(content::kSwapWeaponButton, ui);
    engine::UiFactory::CreateImage(content::kSuperKickButton, ui).GetGameObject().SetActive(false);
}

// Weaver in the rig on flat ground, with the skills' effect pool and, when asked, the ad facade
// with one network the test plays.
struct SkillWorld {
    // Set by the rig's build, so declared before it.
    testing_support::ScriptedAdAdapter* ads = nullptr;
    HeroWorld hero;
    PlayerSkillController* skills = nullptr;

    // settings: stored values the rig reads when it wakes.
    explicit SkillWorld(bool withAds = true, const std::function<void()>& settings = {})
        : hero({0, 0, 0}, 0, 1.0 / 60.0, [withAds, settings, this] {
              if (settings) settings();
              BuildSkillHud();
              engine::SpawnPool& pool = engine::SpawnPools::Create(core::kFxSkillPool);
              for (const content::SkillFxEntry& fx : content::SkillEffects()) pool.AddPrefab(fx.name, 1);
              if (!withAds) return;
              engine::GameObject& facade = engine::GameObject::Create("Ads");
              ads = &facade.AddComponent<testing_support::ScriptedAdAdapter>();
              facade.AddComponentWith<ads::AdsHelper>([&](ads::AdsHelper& h) { h.adsApplovinMax = ads; });
          }) {
        skills = hero.body->GetGameObject().GetComponent<PlayerSkillController>();
        hero.Seconds(0.5f);  // settled on the ground, in the "Grounded" state
    }
    PlayerCharacterSkill* Skill(int slot) const {
        auto list = skills->Skill_Root->GetGameObject().GetComponentsInChildren<PlayerCharacterSkill>(true);
        return slot - 1 < static_cast<int>(list.size()) ? list[static_cast<size_t>(slot - 1)] : nullptr;
    }
    // One frame with the skill buttons of the slots pressed, then released.
    void Press(std::initializer_list<int> slots) {
        for (int slot : slots) engine::VirtualInput::Current().SetButtonDown("Skill" + std::to_string(slot));
        hero.world.Step();
        for (int slot : slots) engine::VirtualInput::Current().SetButtonUp("Skill" + std::to_string(slot));
    }
    bool Started(int slot) const { return Skill(slot)->cooldown > 0; }
};

TEST(HeroSkills, TheHerosFiveSkillsAreMadeUnderTheRootAndBoundToTheButtons) {
    SkillWorld w(false);
    const char* names[] = {"WeaverSkillOne", "WeaverSkillTwo", "WeaverSkillThree", "WeaverSkillFour",
                           "WeaverSkillFive"};
    for (int slot = 1; slot <= 5; ++slot) {
        PlayerCharacterSkill* skill = w.Skill(slot);
        ASSERT_NE(skill, nullptr) << slot;
        EXPECT_STREQ(skill->SkillName(), names[slot - 1]);
        EXPECT_EQ(w.skills->skillButtons[static_cast<size_t>(slot - 1)]->AxisName(), "Skill" + std::to_string(slot));
        EXPECT_EQ(skill->TriggerSkillButton.Get(),
                  &w.skills->skillButtons[static_cast<size_t>(slot - 1)]->GetGameObject());
    }
    // Two presses in one frame: the first starts and the shared flag refuses the second.
    w.Press({3, 4});
    EXPECT_TRUE(w.Started(3));
    EXPECT_FALSE(w.Started(4));
    EXPECT_TRUE(w.skills->IsOnSkill());
    // The skill ends after its clip; its cooldown then still refuses it.
    w.hero.Seconds(2.6f);
    EXPECT_FALSE(w.skills->IsOnSkill());
    EXPECT_GT(w.Skill(3)->cooldown, 0);
}

TEST(HeroSkills, FreeUsesThenARewardedAdThenTheFreeWindow) {
    struct Case {
        int freeSkills;  // the stored "start_free_skills"
        int freeStarts;  // presses that start without an ad
    };
    for (const Case c : {Case{2, 2}, Case{0, 0}, Case{-3, 0}}) {
        SCOPED_TRACE(c.freeSkills);
        // A negative remote delay means no free window beyond the interstitial wait.
        SkillWorld w(true, [&c] {
            engine::Settings::SetInt("start_free_skills", c.freeSkills);
            engine::Settings::SetInt("ads_skills_delay", -4);
        });
        EXPECT_EQ(w.skills->RemainFreeSkillsCount(), c.freeSkills > 0 ? c.freeSkills : 0);
        EXPECT_EQ(w.skills->delayShowAds, 0);
        int slot = 1;
        for (; slot <= c.freeStarts; ++slot) {
            w.Press({slot});
            EXPECT_TRUE(w.Started(slot)) << slot;
            w.hero.Seconds(3.5f);
        }
        EXPECT_EQ(w.ads->shows, 0);
        // The next press asks for the ad at the skill's placement and starts nothing yet.
        w.Press({slot});
        EXPECT_FALSE(w.Started(slot));
        ASSERT_EQ(w.ads->shows, 1);
        EXPECT_EQ(engine::Time::TimeScale(), 0);
        w.ads->Report(ads::AD_State::AD_REWARD_OK);
        EXPECT_TRUE(w.Started(slot));
        EXPECT_TRUE(w.skills->FreeToUse());
        w.ads->Report(ads::AD_State::AD_CLOSE);
        EXPECT_EQ(engine::Time::TimeScale(), 1);
        w.hero.Seconds(3.5f);
        // The free window starts the next one without an ad.
        w.Press({slot + 1});
        EXPECT_TRUE(w.Started(slot + 1));
        EXPECT_EQ(w.ads->shows, 1);
    }
}

TEST(HeroSkills, AnAreaBlowSparesTheHeroAndItsEffectsGoBackToThePool) {
    SkillWorld w(false);
    // Vanguard's kick wave around the hero, with a prop and the hero itself in its reach.
    engine::GameObject* made = engine::Instantiate(engine::Prefab{"VanguardSkillOne"}, w.skills->Skill_Root.Get());
    auto* wave = made->GetComponent<VanguardSkillOne>();
    wave->Initialize(*w.skills);
    engine::GameObject& bin = engine::GameObject::Create("Bin");
    bin.SetLayer(engine::LayerMask::NameToLayer("SmallDynamic"));
    bin.GetTransform().SetPosition({1.5f, 0, 1.5f});
    bin.AddComponent<engine::BoxCollider>().SetSize({0.6f, 1, 0.6f});
    bin.AddComponent<engine::Rigidbody>();
    auto& prop = bin.AddComponent<core::PseudoDynamicObject>();
    w.hero.world.Step();
    const float health = w.hero.body->Health.Current;
    wave->TriggerSkill();
    EXPECT_FLOAT_EQ(w.hero.body->Health.Current, health);
    EXPECT_TRUE(prop.IsDynamic());
    engine::SpawnPool* pool = engine::SpawnPools::Get(core::kFxSkillPool);
    ASSERT_NE(pool, nullptr);
    engine::GameObject* fx = engine::GameObject::Find("Vanguard_Kick(Clone)");
    ASSERT_NE(fx, nullptr);
    EXPECT_TRUE(fx->ActiveSelf());
    w.hero.Seconds(2);
    EXPECT_FALSE(fx->ActiveSelf());  // despawned after its lifetime
}

// A crowd larger than any the skill has met before takes the whole blow: no victim in the area
// is left out of the list.
TEST(HeroSkills, EveryVictimOfACrowdInTheAreaIsStruck) {
    SkillWorld w(false);
    engine::GameObject* made = engine::Instantiate(engine::Prefab{"VanguardSkillOne"}, w.skills->Skill_Root.Get());
    auto* wave = made->GetComponent<VanguardSkillOne>();
    wave->Initialize(*w.skills);
    std::vector<player::HitEntity*> crowd;
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 10; ++column) {
            engine::GameObject& g = engine::GameObject::Create("Victim");
            g.SetLayer(engine::LayerMask::NameToLayer("SmallDynamic"));
            g.GetTransform().SetPosition(
                {-2.25f + 0.5f * static_cast<float>(column), 0.5f, 0.75f + 0.25f * static_cast<float>(row)});
            g.AddComponent<engine::BoxCollider>().SetSize({0.1f, 0.1f, 0.1f});
            crowd.push_back(&g.AddComponent<player::HitEntity>());
        }
    }
    w.hero.world.Step();
    for (player::HitEntity* victim : crowd) victim->Health.Setup(500, 500);
    wave->TriggerSkill();
    int struck = 0;
    for (const player::HitEntity* victim : crowd)
        if (victim->Health.Current < 500) ++struck;
    EXPECT_EQ(struck, static_cast<int>(crowd.size()));
}

TEST(HeroSkills, TheWebMuzzleStaysOnItsSkillWhenTheModelHasNoHandMount) {
    SkillWorld w(false);
    engine::GameObject* made = engine::Instantiate(engine::Prefab{"WeaverSkillOne"}, w.skills->Skill_Root.Get());
    auto* web = made->GetComponent<WeaverSkillOne>();
    engine::Transform* muzzleParent = web->spawnPoint->Parent();
    engine::GameObject& bare = engine::GameObject::Create("BareModel");
    engine::GameObject* model = w.hero.body->rootModel.Get();
    w.hero.body->SetRootModel(&bare);
    engine::LogCapture log;
    web->Initialize(*w.skills);
    EXPECT_EQ(web->spawnPoint->Parent(), muzzleParent);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no hand mount"));
    // On the real model it rides on the hand mount, 0.5 m up.
    w.hero.body->SetRootModel(model);
    web->Initialize(*w.skills);
    EXPECT_EQ(web->spawnPoint->Parent()->GetGameObject().Name(), "HandMount");
}

TEST(SuperKick, KicksAPropLooseOnlyWithStaminaAndOncePerCooldown) {
    SkillWorld w(false);
    auto* kick = w.hero.body->GetGameObject().GetComponentInChildren<SuperKick>(true);
    ASSERT_NE(kick, nullptr);
    kick->SetEnabled(true);
    engine::GameObject& bin = engine::GameObject::Create("Bin");
    bin.SetLayer(engine::LayerMask::NameToLayer("SmallDynamic"));
    bin.GetTransform().SetPosition({0, 0, 1.4f});
    auto& box = bin.AddComponent<engine::BoxCollider>();
    box.SetSize({0.6f, 1, 0.6f});
    box.SetCenter({0, 0.5f, 0});
    auto& body = bin.AddComponent<engine::Rigidbody>();
    auto& prop = bin.AddComponent<core::PseudoDynamicObject>();
    auto& stamina = w.hero.body->stats.stamina;
    stamina.RegenPerSecond = 0;
    stamina.Current = 40;
    w.hero.Seconds(0.2f);
    EXPECT_EQ(kick->lastTarget.Get(), &bin);
    EXPECT_FALSE(kick->SuperKickButton->ActiveSelf());  // 40 of the 50 it costs
    stamina.Current = 100;
    w.hero.Seconds(0.1f);
    EXPECT_TRUE(kick->SuperKickButton->ActiveSelf());
    engine::VirtualInput::Current().SetButtonDown("SuperKick");
    w.hero.world.Step();
    engine::VirtualInput::Current().SetButtonUp("SuperKick");
    EXPECT_FLOAT_EQ(stamina.Current, 50);
    EXPECT_TRUE(SuperKick::isInKickState());
    w.hero.Seconds(0.6f);
    EXPECT_TRUE(prop.IsDynamic());
    EXPECT_GT(body.Velocity().z, 1);
    // A second press inside the 3 s cooldown does nothing.
    engine::VirtualInput::Current().SetButtonDown("SuperKick");
    w.hero.world.Step();
    engine::VirtualInput::Current().SetButtonUp("SuperKick");
    EXPECT_FLOAT_EQ(stamina.Current, 50);
}

}  // namespace
}  // namespace game::combat::testing

namespace game::combat::testing {
namespace {

// The beam's contact blow, reached as its trigger would reach it.
class TouchedBeam : public VanguardSkillTwo {
public:
    using VanguardSkillTwo::VanguardSkillTwo;
    void Touch(engine::Collider& other) { ApplyContactImpact(other, ContactVariant::Beam); }
    void NewUse() { hitTarget.clear(); }
};

// The beam strikes each object once per use, spares the hero whose body it rides on, and a blow
// below a victim's health hurts nothing while its body is still pushed.
TEST(HeroSkills, TheBeamStrikesEachObjectOncePerUseAndSparesTheHero) {
    SkillWorld w(false);
    engine::GameObject& holder = engine::GameObject::Create("Beam");
    holder.GetTransform().SetParent(w.skills->Skill_Root.Get(), false);
    auto& beam = holder.AddComponent<TouchedBeam>();
    beam.Initialize(*w.skills);
    beam.damage = 100;
    engine::GameObject& crate = engine::GameObject::Create("Crate");
    crate.GetTransform().SetPosition({0, 0.51f, 4});
    auto& box = crate.AddComponent<engine::BoxCollider>();
    auto& body = crate.AddComponent<engine::Rigidbody>();
    auto& victim = crate.AddComponent<player::HitEntity>();
    w.hero.world.Step();
    victim.Health.Setup(150, 150);
    beam.currentMultipler = 1;  // what the last victim left
    engine::Collider* own = w.hero.controller->capsule.Get();
    ASSERT_NE(own, nullptr);
    const float health = w.hero.body->Health.Current;
    beam.Touch(*own);
    EXPECT_FLOAT_EQ(w.hero.body->Health.Current, health);
    beam.Touch(box);
    w.hero.world.Step();
    const engine::Vector3 pushed = body.Velocity();
    EXPECT_GT(pushed.z, 1) << pushed.x << " " << pushed.y << " " << pushed.z;
    EXPECT_FLOAT_EQ(victim.Health.Current, 150);  // 100 would not kill it: no damage at all
    beam.Touch(box);
    w.hero.world.Step();
    EXPECT_LE(body.Velocity().z, pushed.z + 0.01f);  // not struck again in this use
    beam.NewUse();
    victim.Health.Setup(80, 150);
    beam.Touch(box);
    EXPECT_TRUE(victim.IsDead());
    EXPECT_EQ(victim.KilledByAbility, items_shop::WeaponNameList::Skill);
}

// A hero whose data is missing or whose model names too few weapon holders (a remote flag can
// select either) is replaced by the main set's first hero, with an error in the log.
TEST(HeroLoading, AMissingOrShortHeroFallsBackToTheMainSetsFirstHero) {
    struct Case {
        const char* what;
        bool otherSet;  // "cf_character" 0: the other set, emptied here
        int index;
    };
    for (const Case c : {Case{"no entry in the other set", true, 1}, Case{"no entry", false, 7},
                         Case{"too few weapon holders", false, 2}}) {
        SCOPED_TRACE(c.what);
        HeroWorld hero;
        auto* loader = hero.body->GetGameObject().GetComponent<PlayerCharacterLoader>();
        ASSERT_NE(loader, nullptr);
        hero.world.prefabs.Register("ShortHero", []() -> engine::GameObject& {
            engine::GameObject& g = engine::GameObject::Create("ShortHero");
            g.AddComponent<ZorvikPlayerCharacter>();
            return g;
        });
        loader->playerCharacters.zorvikToiletCharacters[2].character = engine::Prefab{"ShortHero"};
        if (c.otherSet) {
            engine::Settings::SetInt("cf_character", 0);
            loader->playerCharacters.cfCharacter.clear();
        }
        engine::LogCapture log;
        loader->SetZorvikCharacter(c.index);
        EXPECT_GE(log.Count(engine::LogLevel::Error), 1);
        ASSERT_NE(hero.body->rootModel.Get(), nullptr);
        EXPECT_EQ(hero.body->rootModel->Name(), "HeroWeaver(Clone)");
        EXPECT_EQ(engine::GameObject::Find("ShortHero(Clone)"), nullptr);  // the short model is not kept
    }
}

}  // namespace
}  // namespace game::combat::testing
