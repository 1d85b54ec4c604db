#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/content.h"
#include "content/prefabs/boss_prefabs.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/scenes/prefabs.h"
#include "engine/time/time.h"
#include "missions/bosses/boss_animation_controller.h"
#include "missions/bosses/boss_assets.h"
#include "missions/bosses/boss_decisions.h"
#include "missions/bosses/boss_manager.h"
#include "missions/bosses/boss_player_transform_tracker.h"
#include "missions/bosses/boss_shooting.h"
#include "missions/bosses/boss_shots.h"
#include "missions/bosses/boss_state_controller.h"
#include "missions/bosses/boss_weapons.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "player/interactions/player_interactions_manager.h"
#include "tests/engine/navigation/nav_test_scene.h"

namespace game::missions {
namespace {

// A yard with a navigation mesh, the boss templates and a player standing at the origin.
struct Arena {
    static engine::WorldOptions Options() {
        engine::WorldOptions options;
        options.contentDirectory = content::DataDirectory();
        return options;
    }

    engine::LogCapture log;
    engine::World world{Options()};
    player::Player* hero = nullptr;
    int hits = 0;
    float damage = 0;
    engine::Subscription hitWatch;

    Arena() {
        content::Register(world);
        nav_test::LoadYard(world);
        engine::GameObject& body = engine::GameObject::Create("Hero");
        body.GetTransform().SetPosition({-20, 0, 10});
        hero = &body.AddComponent<player::Player>();
        body.AddComponentWith<PlayerTransformTracker>(
            [](PlayerTransformTracker& t) { t.decision = BossAssets::Instance().PlayerDecision("PlayerTransform"); });
        engine::GameObject::Create("Players").AddComponentWith<player::PlayerManager>(
            [this](player::PlayerManager& m) { m.Player = hero; });
        engine::GameObject::Create("Interactions").AddComponent<player::PlayerInteractionsManager>();
        world.Step();
        hitWatch = hero->OnHitEvent.Join([this](player::HitEntity*) {
            ++hits;
            damage = hero->LastDamage;
        });
    }

    void PlacePlayer(engine::Vector3 at) { hero->GetTransform().SetPosition(at); }

    template <class T>
    T& Shot(const char* prefab, engine::Vector3 at) {
        engine::GameObject* g = engine::Instantiate(engine::Prefab{prefab}, at, engine::Identity());
        EXPECT_NE(g, nullptr);
        return *g->GetComponent<T>();
    }

    BossManager& Boss(engine::Vector3 at) {
        engine::GameObject* g = engine::Instantiate(engine::Prefab{content::kBossPrefab}, at, engine::Identity());
        BossManager& boss = *g->GetComponent<BossManager>();
        boss.Setup({{at, {}}, {at + engine::Vector3(0, 0, 8), {}}});
        return boss;
    }

    // Frames until the condition holds, or -1 within the limit.
    template <class F>
    int StepUntil(F done, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            world.Step();
            if (done()) return frame;
        }
        return -1;
    }

    int Lines(std::string_view text) const {
        int n = 0;
        for (const auto& e : log.Entries()) n += e.message == text ? 1 : 0;
        return n;
    }
};

size_t Rockets(const BossManager& boss) {
    return boss.GetGameObject().GetComponentsInChildren<RocketShot>(true).size();
}

TEST(BossShots, RocketFliesToWherePlayerStoodAndBurstsThere) {
    struct Case {
        const char* name;
        engine::Vector3 playerAfterShot;
        float nearEnd;  // how close to the end it bursts, at most
        int hits;
    };
    // 30 m at 15 m/s; a player still standing there meets it within 1 m of the end.
    const Case cases[] = {
        {"player stays", {-20, 0, 10}, 1.0f, 1},
        {"player walked away", {-10, 0, 10}, 0.5f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Arena a;
        a.PlacePlayer({-20, 0, 10});
        auto& rocket = a.Shot<RocketShot>("BossRocketShot", {-20, 0, 40});
        rocket.Init(1, nullptr);
        a.PlacePlayer(c.playerAfterShot);
        const int frames = a.StepUntil([&] { return rocket.Exploded(); }, 600);
        ASSERT_GT(frames, 0);
        EXPECT_NEAR(frames / 60.0f, 2.0f, 0.1f);
        EXPECT_LT(engine::Distance(rocket.currentPosition, rocket.endPosition), c.nearEnd);
        EXPECT_EQ(a.hits, c.hits);
        if (c.hits > 0) {
            EXPECT_FLOAT_EQ(a.damage, 20);
        }
    }
}

TEST(BossShots, RocketBurstsAtOnceWhenThePlayerMeetsIt) {
    Arena a;
    a.PlacePlayer({-20, 0, 10});
    auto& rocket = a.Shot<RocketShot>("BossRocketShot", {-20, 0, 40});
    rocket.Init(1, nullptr);
    a.world.Step(30);
    ASSERT_FALSE(rocket.Exploded());
    a.PlacePlayer(rocket.GetTransform().Position() + engine::Vector3(0, 0, 0.5f));
    a.world.Step(2);
    EXPECT_TRUE(rocket.Exploded());
    EXPECT_EQ(a.hits, 1);
}

TEST(BossShots, RocketWhoseStartIsItsEndBurstsAtOnce) {
    Arena a;
    a.PlacePlayer({-20, 0, 10});
    auto& rocket = a.Shot<RocketShot>("BossRocketShot", {-20, 0, 10});
    rocket.Init(2, nullptr);
    EXPECT_TRUE(rocket.Exploded());
    EXPECT_EQ(a.hits, 1);
    EXPECT_FLOAT_EQ(a.damage, 40);
    a.world.Step(5);
    const engine::Vector3 at = rocket.GetTransform().Position();
    EXPECT_FALSE(std::isnan(at.x) || std::isnan(at.y) || std::isnan(at.z));
}

TEST(BossShots, SmashHurtsOnlyWithinItsRadiusAtTheMoment) {
    struct Case {
        float distance;
        int hits;
    };
    for (const Case c : {Case{4.9f, 1}, Case{5.1f, 0}}) {
        SCOPED_TRACE(c.distance);
        Arena a;
        a.PlacePlayer({-20, 0, 10 + c.distance});
        auto& smash = a.Shot<SmashShot>("BossSmashShot", {-20, 0, 10});
        smash.Init(1, nullptr);
        // Walking in afterwards does nothing.
        a.PlacePlayer({-20, 0, 10});
        a.world.Step(10);
        EXPECT_EQ(a.hits, c.hits);
    }
}

TEST(BossShots, ShotsRemoveThemselvesAfterTheirLifeTime) {
    Arena a;
    a.PlacePlayer({-20, 0, 10});
    engine::Ref<SmashShot> smash(&a.Shot<SmashShot>("BossSmashShot", {20, 0, -10}));
    smash->Init(1, nullptr);
    a.world.Step(110);
    EXPECT_TRUE(smash);
    a.world.Step(20);
    EXPECT_FALSE(smash);
}

TEST(BossAttack, AnAttackPlaysInTheActionSlotAndFiresAtItsActionEvent) {
    Arena a;
    a.PlacePlayer({20, 0, -10});
    BossManager& boss = a.Boss({-20, 0, 10});
    boss.GetComponent<StateController>()->aiActive = false;
    auto& shooting = *boss.GetComponent<BossShooting>();
    auto& animation = *boss.GetComponent<BossAnimationController>();
    auto* rocket = dynamic_cast<Smash*>(shooting.weapons[1].Get());
    ASSERT_NE(rocket, nullptr);
    rocket->reloadTime = 0.1f;
    a.world.Step();

    shooting.Atack(1);
    shooting.Atack(1);
    a.world.Step(10);
    shooting.Atack(1);
    EXPECT_FALSE(animation.CanPlayAction());
    EXPECT_EQ(boss.GetComponent<engine::Animator>()->GetCurrentClipName(), "BossRocket");
    a.StepUntil([&] { return animation.CanPlayAction(); }, 120);
    EXPECT_EQ(a.Lines("StartAction"), 1);
    EXPECT_EQ(a.Lines("Action"), 1);
    EXPECT_EQ(a.Lines("ActionHandler !!!"), 1);
    EXPECT_EQ(a.Lines("EndAction"), 1);
    std::vector<std::string> order;
    for (const auto& e : a.log.Entries()) {
        if (e.message == "StartAction" || e.message == "Action" || e.message == "ActionHandler !!!" ||
            e.message == "EndAction")
            order.push_back(e.message);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"StartAction", "Action", "ActionHandler !!!", "EndAction"}));
    EXPECT_EQ(Rockets(boss), 1u);

    // Once the clip has ended, the next attack plays.
    shooting.Atack(1);
    a.world.Step(60);
    EXPECT_EQ(a.Lines("StartAction"), 2);
}

TEST(BossAttack, WeaponsWithoutClipOrSoundOrReloadDoNothing) {
    struct Case {
        const char* name;
        bool clearClip, clearSound, reloading;
    };
    const Case cases[] = {
        {"no clip", true, false, false},
        {"no shot sound", false, true, false},
        {"reloading", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Arena a;
        a.PlacePlayer({20, 0, -10});
        BossManager& boss = a.Boss({-20, 0, 10});
        boss.GetComponent<StateController>()->aiActive = false;
        auto& shooting = *boss.GetComponent<BossShooting>();
        auto* rocket = dynamic_cast<Smash*>(shooting.weapons[1].Get());
        a.world.Step();
        if (c.clearClip) rocket->weaponAnimationClip.name.clear();
        if (c.clearSound) rocket->weaponShotClip = nullptr;
        if (c.reloading) rocket->lastShotTime = engine::Time::ScaledTime() + 100;
        shooting.Atack(1);
        a.world.Step(90);
        EXPECT_EQ(Rockets(boss), 0u);
        EXPECT_EQ(a.Lines("StartAction"), c.clearSound ? 1 : 0);
    }
}

TEST(BossAttack, LaserRingFiresFiveBoltsHalfASecondApartAndStopsWithoutItsBoss) {
    Arena a;
    a.PlacePlayer({20, 0, -10});
    BossManager& boss = a.Boss({-20, 0, 10});
    boss.GetComponent<StateController>()->aiActive = false;
    auto count = [&] {
        return static_cast<int>(boss.GetGameObject().GetComponentsInChildren<RocketShot>(true).size());
    };
    engine::GameObject* g = engine::Instantiate(engine::Prefab{"BossLaserRingShot"}, {-20, 3, 10}, engine::Identity(),
                                                &boss.GetTransform());
    g->GetComponent<LaserRingShot>()->Init(1, &boss);
    EXPECT_EQ(count(), 1);
    a.world.Step(31);
    EXPECT_EQ(count(), 2);
    a.world.Step(150);
    EXPECT_EQ(count(), 5);

    Arena b;
    b.PlacePlayer({20, 0, -10});
    BossManager& other = b.Boss({-20, 0, 10});
    engine::GameObject* holder = &engine::GameObject::Create("Holder");
    engine::GameObject* ring = engine::Instantiate(engine::Prefab{"BossLaserRingShot"}, {-20, 3, 10},
                                                   engine::Identity(), &holder->GetTransform());
    ring->GetComponent<LaserRingShot>()->Init(1, &other);
    engine::Destroy(&other.GetGameObject());
    b.world.Step(120);
    EXPECT_EQ(holder->GetComponentsInChildren<RocketShot>(true).size(), 1u);
}

TEST(BossBody, HealthStatusDeathAndTheDiedNotification) {
    Arena a;
    a.PlacePlayer({20, 0, -10});
    engine::GameObject* g = engine::Instantiate(engine::Prefab{content::kBossPrefab}, {-20, 0, 10}, engine::Identity());
    BossManager& boss = *g->GetComponent<BossManager>();
    boss.m_HitEntityConfig.m_BaseHp = 1000;
    int early = 0, died = 0;
    engine::Subscription before = boss.m_HitEntity->DiedEvent.Join([&] { ++early; });
    boss.Setup({{{-20, 0, 10}, {}}});
    engine::Subscription after = boss.m_HitEntity->DiedEvent.Join([&] { ++died; });
    boss.m_HitEntity->OnHit(player::DamageType::Bullet, nullptr, 500, {}, {});
    EXPECT_FLOAT_EQ(boss.GetHpStatus(), 0.5f);
    boss.m_HitEntity->OnHit(player::DamageType::MeleeHit, nullptr, 500, {}, {});
    EXPECT_EQ(died, 1);
    EXPECT_EQ(early, 0) << "the set-up drops listeners joined before it";
    EXPECT_TRUE(boss.GetComponent<BossAnimationController>()->IsDie());
    a.world.Step(30);
    EXPECT_TRUE(boss.GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Die"));
}

// The template's animator walks while the agent moves it and stands while it does not.
TEST(BossBody, TheAnimatorFollowsTheWalkingSpeed) {
    struct Case {
        float speed;
        const char* state;
    };
    for (const Case c : {Case{0, "Locomotion"}, Case{3.5f, "Walk"}, Case{0.05f, "Locomotion"}}) {
        SCOPED_TRACE(c.speed);
        engine::World world{Arena::Options()};
        engine::GameObject& g = engine::GameObject::Create("Boss");
        auto& animator = g.AddComponent<engine::Animator>();
        animator.SetController(engine::AnimatorController::Load("animators/boss"));
        auto& animation = g.AddComponentWith<BossAnimationController>(
            [&](BossAnimationController& a) { a.m_MainAnimator.Reset(&animator); });
        world.Step();
        animation.m_Speed = c.speed;
        world.Step(30);
        EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo(0).IsName(c.state));
    }
}

TEST(BossBody, TheBossFindsChasesAndSmashesThePlayer) {
    Arena a;
    a.PlacePlayer({-20, 0, 30});
    BossManager& boss = a.Boss({-20, 0, 10});
    auto& controller = *boss.GetComponent<StateController>();
    const int chased = a.StepUntil([&] { return controller.currentState()->name == "Chase"; }, 120);
    EXPECT_GT(chased, 0);
    const int hurt = a.StepUntil([&] { return a.hits > 0; }, 60 * 12);
    EXPECT_GT(hurt, 0);
    for (const auto& e : a.log.Entries()) EXPECT_EQ(e.message.find("Boss"), std::string::npos) << e.message;
}

}  // namespace
}  // namespace game::missions
