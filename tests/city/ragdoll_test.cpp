/*
 * Tests a ragdoll from the knock-down until its owner stands again or is dead: the timeline of
 * getting up, damage through bones and contacts, the ground probe, death and drowning, then the
 * hero's own ragdoll and the buoyancy alone. The fixture takes a ragdoll from the pool, binds it
 * to an owner through the wake-uper and deactivates that owner; tests then step the world or call
 * the status, bones and wake-uper directly. KnockDown has to come first, since it sets the
 * pointers the tests read. The times checked rest on about 2 s of lying and 0.55 s of blending,
 * followed by the get-up clip.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "city/npc/ragdoll_damage_reciever.h"
#include "city/npc/ragdoll_drowning.h"
#include "city/npc/ragdoll_mark.h"
#include "city/npc/ragdoll_status.h"
#include "city/npc/ragdoll_wake_uper.h"
#include "content/content.h"
#include "content/prefabs/prefab_parts.h"
#include "content/prefabs/ragdoll_prefabs.h"
#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/time/time.h"
#include "player/body/hit_entity.h"
#include "player/world/entity_manager.h"
#include "tests/player/hero_world.h"

namespace game::city {
namespace {

// The owner of a ragdoll: counts its deaths.
class Fallen : public player::HitEntity {
public:
    using HitEntity::HitEntity;
    void Awake() override {
        HitEntity::Awake();
        // Joined once on waking; the tests rely on it still counting after KnockDown has
        // deactivated this object.
        died_ = DiedEvent.Join([this] { ++deaths; });
    }
    int deaths = 0;

private:
    engine::Subscription died_;
};

engine::WorldOptions Options() {
    engine::WorldOptions options;
    options.contentDirectory = content::DataDirectory();
    return options;
}

// Flat ground at height 0 and a pedestrian standing on it, knocked down into a pooled
// "PedestrianRagdoll" that is held still (the timeline, not the physics, is under test).
class RagdollTest : public ::testing::Test {
protected:
    RagdollTest() : world(Options()) {
        content::Register(world);
        engine::GameObject& ground = engine::GameObject::Create("Ground");
        ground.SetLayer(engine::LayerMask::NameToLayer("ComplexStaticObject"));
        // The box is 1 high and centred on its position, so a centre at -0.5 puts its top at 0.
        ground.GetTransform().SetPosition({0, -0.5f, 0});
        ground.AddComponent<engine::BoxCollider>().SetSize({100, 1, 100});
        pools = &engine::GameObject::Create("PoolManager").AddComponent<core::PoolManager>();
        engine::GameObject& owner = engine::GameObject::Create("Pedestrian");
        body = &owner.AddComponent<Fallen>();
        body->Faction = Faction::Civilian;
        world.Step();
    }

    // Lays the ragdoll on its back (hips facing up) or on its chest and binds the owner to it.
    engine::GameObject& KnockDown(bool onBack, float health = 60, bool still = true) {
        // The root starts 0.2 above the ground, which is the height the ground probe test expects
        // to be kept when there is no ground.
        ragdoll = &pools->GetFromPool(engine::Prefab{content::kPedestrianRagdollTemplate}, {0, 0.2f, 0},
                                      engine::Euler(onBack ? -90.0f : 90.0f, 0, 0));
        if (still) {
            // Kinematic bodies answer to neither gravity nor pushes, so the pose stays as placed.
            // Tests that check velocities pass false for still.
            for (engine::Rigidbody* part : ragdoll->GetComponentsInChildren<engine::Rigidbody>(true))
                part->SetIsKinematic(true);
        }
        wakeUp = ragdoll->GetComponentInChildren<RagdollWakeUper>(true);
        status = ragdoll->GetComponentInChildren<RagdollStatus>(true);
        // The ragdoll is bound while the owner is still active, and only then is the owner
        // deactivated. The health given here is what the ragdoll starts with and, if nothing hurts
        // it, what the owner gets back.
        wakeUp->Init(body->GetGameObject(), 100, health, body->Defence, body->Faction);
        body->GetGameObject().SetActive(false);
        return *ragdoll;
    }
    // Rounds to the nearest whole number of frames of the world's own step, so times are exact
    // only to about half a frame. The margins in the tests are wider than that.
    void Seconds(float seconds) { world.Step(static_cast<int>(seconds / world.time.frameStep + 0.5)); }
    // Gives null when no bone of that name carries a damage receiver, which the tests use to prove
    // that a hit box is absent. Needs a ragdoll from KnockDown.
    RagdollDamageReciever* Bone(const std::string& name) {
        for (RagdollDamageReciever* r : ragdoll->GetComponentsInChildren<RagdollDamageReciever>(true)) {
            if (r->GetGameObject().Name() == name) return r;
        }
        return nullptr;
    }

    engine::World world;
    core::PoolManager* pools = nullptr;
    Fallen* body = nullptr;
    // Null until KnockDown, and afterwards these three refer to the ragdoll taken last. The
    // objects belong to the world and its pool.
    engine::GameObject* ragdoll = nullptr;
    RagdollWakeUper* wakeUp = nullptr;
    RagdollStatus* status = nullptr;
};

// Looks just before and just after each change of state: lying at 1.95 s, blending at 2.05 s and
// 2.5 s, animated at 2.6 s. Both ways of lying share the wait and the blend and differ in the
// clip.
TEST_F(RagdollTest, AnUndisturbedKnockDownLastsTheWaitTheBlendAndTheGetUpClip) {
    struct Case {
        bool onBack;
        float clip;
        const char* flag;
    };
    for (const Case& c : {Case{true, content::kGetUpFromBackLength, "GetUpFromBack"},
                          Case{false, content::kGetUpFromChestLength, "GetUpFromChest"}}) {
        SCOPED_TRACE(c.flag);
        // A pass leaves the owner active only if it succeeded, so the next one sets its own
        // starting state.
        body->GetGameObject().SetActive(true);
        KnockDown(c.onBack, 60);
        auto& registry = player::EntityManager::Instance();
        EXPECT_TRUE(registry.IsLivingRagdoll(status));
        EXPECT_EQ(wakeUp->CurrentState, RagdollState::Ragdolled);
        Seconds(1.95f);
        EXPECT_EQ(wakeUp->CurrentState, RagdollState::Ragdolled);
        Seconds(0.1f);
        EXPECT_EQ(wakeUp->CurrentState, RagdollState::BlendToAnim);
        // The clip length must already fit the side the body lies on when the blend begins.
        EXPECT_FLOAT_EQ(wakeUp->currentReplaceTime, c.clip);
        Seconds(0.45f);  // 2.5 s
        EXPECT_EQ(wakeUp->CurrentState, RagdollState::BlendToAnim);
        Seconds(0.1f);  // 2.6 s
        EXPECT_EQ(wakeUp->CurrentState, RagdollState::Animated);
        EXPECT_FALSE(body->GetGameObject().ActiveSelf());
        // Counted from 2.6 s, this looks at 2.45 s plus the clip and the next step at 2.65 s plus
        // the clip, so the owner has to return between the two.
        Seconds(c.clip - 0.15f);
        EXPECT_FALSE(body->GetGameObject().ActiveSelf());
        Seconds(0.2f);
        // Handed back with the ragdoll's health; the ragdoll returned, marked, no longer living.
        EXPECT_TRUE(body->GetGameObject().ActiveSelf());
        EXPECT_FLOAT_EQ(body->Health.Current, 60);
        EXPECT_FALSE(pools->IsTaken(ragdoll));
        EXPECT_FALSE(registry.IsLivingRagdoll(status));
        EXPECT_NE(wakeUp->GetTransform().Parent()->GetGameObject().GetComponent<RagdollMark>(), nullptr);
        EXPECT_EQ(body->deaths, 0);
    }
}

TEST_F(RagdollTest, AHitKnocksDownAgainOnlyWhileGettingUp) {
    struct Case {
        float hitAt;
        // When the blend starts, counted from the knock-down.
        float blendFrom;
    };
    // At 1.0 s the body is still lying and the hit does not prolong the wait; 2.2 s falls inside
    // the blend; at 3.0 s the get-up clip is playing, so the body drops and waits again, and the
    // blend starts at 3 + 2 = 5 s.
    for (const Case& c : {Case{1.0f, 2.0f}, Case{2.2f, 2.0f}, Case{3.0f, 5.0f}}) {
        SCOPED_TRACE(c.hitAt);
        body->GetGameObject().SetActive(true);
        KnockDown(true);
        const float start = engine::Time::ScaledTime();
        Seconds(c.hitAt);
        status->OnHit(player::DamageType::Bullet, nullptr, 5, {0, 0, 0}, {1, 0, 0});
        // The limit of 8 s ends the loop if the blend never comes. After the hit at 2.2 s the
        // state is already BlendToAnim, so the loop does not run at all.
        while (wakeUp->CurrentState != RagdollState::BlendToAnim && engine::Time::ScaledTime() - start < 8) {
            world.Step();
        }
        // The bounds are the start and the rough end of the first blend, 2 s and 2.55 s.
        if (c.hitAt < 2.0f || c.hitAt > 2.55f) {
            EXPECT_NEAR(wakeUp->rdEndTime - start, c.blendFrom, 0.05f);
        } else {
            // Hit while blending: nothing changes.
            EXPECT_NEAR(wakeUp->rdEndTime - start, 2.0f, 0.05f);
        }
        // Covers the blend and the whole clip from the start of the last blend, with 0.1 s to
        // spare.
        Seconds(0.6f + content::kGetUpFromBackLength + 0.1f);
        EXPECT_TRUE(body->GetGameObject().ActiveSelf());
        // Damage taken as a ragdoll must come back with the owner. The test asks only for some
        // loss, not for the full 5.
        EXPECT_LT(body->Health.Current, 60);
    }
}

TEST_F(RagdollTest, BonesGetHitBoxesThatHurtByTheirMultiplierAndPushTheWholeBody) {
    // Left movable, since the velocity checks below need bodies that can be pushed.
    KnockDown(true, 100, false);
    std::vector<std::string> boxed;
    for (const auto& ref : status->DamageRecievers()) boxed.push_back(ref->GetGameObject().Name());
    EXPECT_EQ(boxed.size(), RagdollStatus::SourcedBonesNames.size());
    for (std::string_view name : RagdollStatus::SourcedBonesNames) {
        RagdollDamageReciever* bone = Bone(std::string(name));
        ASSERT_NE(bone, nullptr) << name;
        EXPECT_TRUE(bone->Immortal);
        EXPECT_EQ(bone->Faction, Faction::Civilian);
        EXPECT_EQ(bone->RdStatus.Get(), status);
        // Compares two yes-or-no answers: the sensor must be there on the chest and missing on
        // every other listed bone.
        EXPECT_EQ(bone->RecieverSensor.Get() != nullptr, name == "chest") << name;
    }
    // A bone that is not in the list of sourced names gets no hit box.
    EXPECT_EQ(Bone("forearm.L"), nullptr);

    struct Case {
        const char* bone;
        float damage;
        float multiplier;
        float push;  // the velocity change of every body; 1.5 times on the bone hit
    };
    // Health lost is damage times multiplier: 4 x 5 = 20 on the head, 4 on the chest. Both hits
    // push by the same 0.2, so the push does not follow the multiplied damage. The hit of 100
    // pushes by 0.75 and not by 25 times 0.2, and its own bone gets 0.75 x 1.5 = 1.125.
    for (const Case& c : {Case{"head", 4, 5, 0.2f}, Case{"chest", 4, 1, 0.2f}, Case{"shin.L", 100, 1, 0.75f}}) {
        SCOPED_TRACE(c.bone);
        // Enough health that even the hit of 100 leaves the ragdoll alive, refilled so that each
        // case measures its own loss.
        status->Health.Setup(1000, 1000);
        std::vector<engine::Rigidbody*> parts = ragdoll->GetComponentsInChildren<engine::Rigidbody>(true);
        // Speed left from the case before would otherwise add to the push being measured.
        for (engine::Rigidbody* p : parts) p->SetVelocity({0, 0, 0});
        RagdollDamageReciever* bone = Bone(c.bone);
        bone->OnHit(player::DamageType::Bullet, nullptr, c.damage, bone->GetTransform().Position(), {2, 0, 0});
        EXPECT_FLOAT_EQ(1000 - status->Health.Current, c.damage * c.multiplier);
        for (engine::Rigidbody* p : parts) {
            const float expected = p == bone->BodyPartRigidbody() ? c.push * 1.5f : c.push;
            EXPECT_NEAR(p->Velocity().x, expected, 1e-3f) << p->GetGameObject().Name();
        }
    }
    // Only the player's ragdoll forces itself up.
    wakeUp->knockdownTime = -100;
    const float health = status->Health.Current;
    // With the knock-down set far into the past, waiting time cannot be what holds the attempt
    // back. On the hero's ragdoll such an attempt costs 10 health.
    wakeUp->TryWakeup();
    EXPECT_FLOAT_EQ(status->Health.Current, health);

    // The ragdoll taken down: hit boxes and the chest sensor gone.
    engine::GameObject* sensor = Bone("chest")->RecieverSensor.Get();
    // The sensor was fetched beforehand because the bone that refers to it is gone after this
    // call.
    status->DeInit();
    // Gives the removals a frame to take effect before the lookups.
    world.Step();
    EXPECT_EQ(Bone("head"), nullptr);
    EXPECT_FALSE(pools->IsTaken(sensor));
    EXPECT_TRUE(status->Rigidbodies().empty());
}

TEST_F(RagdollTest, HardContactsHurtButTheGroundOnlyWhileLying) {
    KnockDown(true, 100);
    engine::GameObject& car = engine::GameObject::Create("Car");
    car.SetLayer(engine::LayerMask::NameToLayer("BigDynamic"));
    engine::GameObject& ground = *engine::GameObject::Find("Ground");
    engine::GameObject& far = engine::GameObject::Create("FarCity");
    far.SetLayer(13);
    struct Case {
        engine::GameObject* other;
        RagdollState state;
        float closing;
        Faction faction;
        float damage;
    };
    engine::GameObject* own = &Bone("head")->GetGameObject();
    // Without defence the damage equals the closing speed: 8 costs 8 and 7 costs 7, while 5.9
    // costs nothing, so the threshold lies between 5.9 and 7. The ground hurts in the Ragdolled
    // row but not in the blend, the car also in the blend and the clip. The far object spares the
    // Player faction, and the ragdoll's own head does no harm even at 20.
    const Case cases[] = {
        {&ground, RagdollState::Ragdolled, 8, Faction::Civilian, 8},
        {&ground, RagdollState::BlendToAnim, 8, Faction::Civilian, 0},
        {&car, RagdollState::BlendToAnim, 8, Faction::Civilian, 8},
        {&car, RagdollState::Animated, 7, Faction::Civilian, 7},
        {&car, RagdollState::Ragdolled, 5.9f, Faction::Civilian, 0},
        // Moving apart: no harm.
        {&car, RagdollState::Ragdolled, -8, Faction::Civilian, 0},
        {&far, RagdollState::Ragdolled, 8, Faction::Civilian, 8},
        {&far, RagdollState::Ragdolled, 8, Faction::Player, 0},
        {own, RagdollState::Ragdolled, 20, Faction::Civilian, 0},
    };
    RagdollDamageReciever& chest = *Bone("chest");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.other->Name() + " " + std::to_string(c.closing));
        // Written directly, and it holds because the world is not stepped between here and the
        // contact.
        wakeUp->CurrentState = c.state;
        status->Faction = c.faction;
        status->Health.Setup(100, 100);
        status->Defence.Init(0);
        engine::Collision hit;
        hit.gameObject = c.other;
        hit.transform = &c.other->GetTransform();
        hit.contacts.push_back({chest.GetTransform().Position(), {0, 0, 1}, 0});
        // Lies along the contact normal, +z, so the sign alone decides: 8 is closing in, -8 is
        // moving apart.
        hit.relativeVelocity = {0, 0, c.closing};
        // The contact is delivered by hand through the base type, and virtual dispatch reaches the
        // bone's own handler, so no bodies have to collide.
        static_cast<engine::Behaviour&>(chest).OnCollisionEnter(hit);
        EXPECT_FLOAT_EQ(100 - status->Health.Current, c.damage);
        // Without damage the type could still be the one left by an earlier row.
        if (c.damage > 0) {
            EXPECT_EQ(status->LastDamageType, player::DamageType::Collision);
        }
    }
}

TEST_F(RagdollTest, TheGroundProbeFindsTheGroundBelowAndKeepsTheHeightWithoutAny) {
    struct Case {
        bool ground;
        float groundTop;
        float expected;
    };
    engine::GameObject& ground = *engine::GameObject::Find("Ground");
    // Ground at 0.4 is above the root at 0.2 and must still be found, so looking downward from the
    // root itself would not be enough. Without ground the root keeps its 0.2.
    for (const Case& c : {Case{true, 0, 0}, Case{true, 0.4f, 0.4f}, Case{false, 0, 0.2f}}) {
        SCOPED_TRACE(c.expected);
        body->GetGameObject().SetActive(true);
        ground.SetActive(c.ground);
        // The centre lies half the box's height below the wanted top: 0.4 gives -0.1.
        ground.GetTransform().SetPosition({0, c.groundTop - 0.5f, 0});
        // Lets the moved or deactivated ground take effect before the probe looks for it.
        world.Step();
        KnockDown(true);  // its root 0.2 m up
        while (wakeUp->CurrentState == RagdollState::Ragdolled) world.Step();
        // Read as soon as the lying ends, so the root must have its new height by the start of the
        // blend.
        EXPECT_NEAR(ragdoll->GetTransform().Position().y, c.expected, 0.01f);
        // Long enough for the blend and the clip: the owner gets up even where no ground was
        // found.
        Seconds(3);
        EXPECT_TRUE(body->GetGameObject().ActiveSelf());
    }
}

TEST_F(RagdollTest, DyingAsARagdollKillsTheOwnerOnceAndLeavesTheBodyLying) {
    KnockDown(false, 30);
    auto& registry = player::EntityManager::Instance();
    // With no defence and a chest multiplier of 1, the hit of 50 is sure to use up the 30 health.
    status->Defence.Init(0);
    Bone("chest")->OnHit(player::DamageType::Bullet, nullptr, 50, {0, 0, 0}, {0, 0, 1});
    EXPECT_TRUE(status->Dead);
    EXPECT_EQ(body->deaths, 1);
    EXPECT_TRUE(body->Dead);
    EXPECT_FALSE(registry.IsLivingRagdoll(status));
    // Finished as dead: the owner stays down, the ragdoll stays where it lies.
    EXPECT_FALSE(body->GetGameObject().ActiveSelf());
    EXPECT_TRUE(pools->IsTaken(ragdoll));
    wakeUp->DeInitRagdoll(true, true, false);  // a second end does nothing
    // Well past the 2 s wait and the blend, so a get-up that was still pending would show by now.
    Seconds(5);
    EXPECT_EQ(body->deaths, 1);
    EXPECT_FALSE(body->GetGameObject().ActiveSelf());
}

TEST_F(RagdollTest, ADrowningRagdollDiesAtOnceAndFloatsByItsHips) {
    // The bodies are left movable, so it is the drowning that has to bring them to rest, not the
    // fixture.
    KnockDown(true, 100, false);
    status->Drowning(-1.6f, 1);
    EXPECT_TRUE(status->Dead);
    EXPECT_EQ(body->deaths, 1);
    engine::Transform* hips = ragdoll->GetTransform().Find("metarig/hips");
    auto* floating = hips->GetGameObject().GetComponent<RagdollDrowning>();
    ASSERT_NE(floating, nullptr);
    EXPECT_TRUE(floating->isInit);
    // The first argument of Drowning arrives here unchanged as the water height.
    EXPECT_FLOAT_EQ(floating->waterHight, -1.6f);
    for (engine::Rigidbody* part : ragdoll->GetComponentsInChildren<engine::Rigidbody>(true))
        EXPECT_FLOAT_EQ(engine::Magnitude(part->Velocity()), 0);
    // It goes when the ragdoll goes back.
    pools->ReturnToPool(ragdoll);
    // The hips go back to the pool with the ragdoll, so the floating component has to be removed;
    // otherwise the next fall that reuses this ragdoll would float.
    world.Step();
    EXPECT_EQ(hips->GetGameObject().GetComponent<RagdollDrowning>(), nullptr);
}

}  // namespace
}  // namespace game::city

namespace game::city {
namespace {

// The hero knocked down by a hard landing, lying on its own ragdoll.
struct LyingHero : player::testing::HeroWorld {
    RagdollWakeUper* wakeUp = nullptr;
    RagdollStatus* status = nullptr;

    // Lets the hero settle, stops regeneration so that health can be compared exactly, and then
    // knocks it down with a landing at 11 downward.
    LyingHero() {
        Seconds(0.5f);
        body->Health.RegenPerSecond = 0;
        body->OnFallImpact({0, -11, 0});
        engine::GameObject* ragdoll = body->GetCurrentRagdoll();
        // The pointers stay null if the landing caused no ragdoll. A constructor cannot use a
        // fatal assertion, so each test asserts on wakeUp before using it.
        if (ragdoll == nullptr) return;
        wakeUp = ragdoll->GetComponentInChildren<RagdollWakeUper>(true);
        status = ragdoll->GetComponentInChildren<RagdollStatus>(true);
    }
};

TEST(PlayerRagdoll, HitsOnTheLyingHeroHurtItsBodyAndDoNotKnockItDownAgain) {
    LyingHero hero;
    ASSERT_NE(hero.wakeUp, nullptr);
    EXPECT_TRUE(hero.wakeUp->IsPlayer());
    // Past the wait and the blend, into the clip, which is the state in which a pedestrian would
    // be knocked down again by a hit.
    hero.Seconds(2.6f);
    ASSERT_EQ(hero.wakeUp->CurrentState, RagdollState::Animated);
    const float before = hero.body->Health.Current;
    hero.status->Defence.Init(0);
    hero.status->OnHit(player::DamageType::Bullet, nullptr, 10, {0, 0, 0}, {1, 0, 0});
    // The hero's body loses the 10 at once, not only when it stands up again.
    EXPECT_FLOAT_EQ(hero.body->Health.Current, before - 10);
    EXPECT_EQ(hero.wakeUp->CurrentState, RagdollState::Animated);
    // The clip runs on undisturbed, so 1.5 s more are enough for the hero to stand and the ragdoll
    // to be given up.
    hero.Seconds(1.5f);
    EXPECT_EQ(hero.body->GetCurrentRagdoll(), nullptr);
    EXPECT_TRUE(hero.body->GetGameObject().ActiveSelf());
}

TEST(PlayerRagdoll, AStuckHeroPushesBigObjectsAwayAndStraightensItsLimbsEveryThreeSeconds) {
    LyingHero hero;
    ASSERT_NE(hero.wakeUp, nullptr);
    engine::GameObject& crate = engine::GameObject::Create("Crate");
    crate.SetLayer(engine::LayerMask::NameToLayer("BigDynamic"));
    // Placed to the +x side, so being pushed away shows as a positive x velocity.
    crate.GetTransform().SetPosition(hero.wakeUp->GetTransform().Position() + engine::Vector3(3, 0.5f, 0));
    crate.AddComponent<engine::BoxCollider>();
    auto& crateBody = crate.AddComponent<engine::Rigidbody>();
    crateBody.SetMass(10);
    hero.world.Step();

    engine::Transform* arm =
        hero.body->GetCurrentRagdoll()->GetTransform().Find("metarig/hips/spine/chest/upper_arm.L");
    // Taken once for all the cases. Each case steps one more frame, which is small beside the 1 s
    // between the case times and the limits.
    const float now = engine::Time::ScaledTime();
    struct Case {
        float sinceKnockDown;
        float sinceResist;
        float lost;
        bool straightened;
    };
    // At 9 s it is too early and nothing happens. At 11 s the attempt costs 10 health and pushes
    // the crate, but 2 s after the last straightening the limbs are left alone; after 4 s they are
    // straightened too.
    for (const Case& c : {Case{9, 10, 0, false}, Case{11, 2, 10, false}, Case{11, 4, 10, true}}) {
        SCOPED_TRACE(c.sinceKnockDown + c.sinceResist);
        hero.wakeUp->knockdownTime = now - c.sinceKnockDown;
        hero.wakeUp->resistTime = now - c.sinceResist;
        hero.status->Health.Setup(50, 100);
        hero.status->Defence.Init(0);
        // The crate and the arm are put back each time, so that a push or a turn can only come
        // from this attempt.
        crateBody.SetVelocity({0, 0, 0});
        arm->SetLocalRotation(engine::Euler(0, 0, 90));
        hero.wakeUp->TryWakeup();
        EXPECT_FLOAT_EQ(50 - hero.status->Health.Current, c.lost);
        // One attempt takes the arm half of the way back, from 90 degrees to 45.
        EXPECT_NEAR(engine::Angle(arm->LocalRotation(), engine::Identity()), c.straightened ? 45 : 90, 0.5f);
        hero.world.Step();
        // The crate must move exactly in those cases that cost health.
        EXPECT_EQ(crateBody.Velocity().x > 0.05f, c.lost > 0) << crateBody.Velocity().x;
    }
}

}  // namespace
}  // namespace game::city

namespace game::city {
namespace {

// A floating body out of the pools: its root, or a child "hips", carries the buoyancy.
engine::GameObject& BuildFloater() {
    engine::GameObject& root = engine::GameObject::Create("Floater");
    engine::GameObject& hips = engine::GameObject::Create("hips");
    hips.GetTransform().SetParent(&root.GetTransform(), false);
    auto& body = hips.AddComponent<engine::Rigidbody>();
    // Without gravity, any movement upward comes from the buoyancy.
    body.SetUseGravity(false);
    body.SetMass(40);
    hips.AddComponent<engine::SphereCollider>().SetRadius(0.2f);
    return root;
}

TEST(RagdollBuoyancy, HipsAreHeldTowardTheSurfaceAndOnlyAPooledCarrierLeavesOutOfSight) {
    struct Case {
        const char* name;
        bool onRoot;
        bool wall;
        bool stillTaken;
    };
    // Being out of sight sends back only a carrier that was itself taken from the pool. The hips
    // are a child of the pooled root, so with the buoyancy on them the floater stays taken even
    // behind the wall.
    for (const Case& c : {Case{"seen", false, false, true}, Case{"hips out of sight", false, true, true},
                          Case{"root out of sight", true, true, false}}) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so that neither the wall nor a used floater carries over.
        player::testing::HeroWorld hero;
        hero.world.prefabs.Register("Floater", []() -> engine::GameObject& { return BuildFloater(); });
        if (c.wall) {
            player::testing::HeroWorld::Box("Wall", {0, 1, 3}, {6, 4, 0.5f},
                                            engine::LayerMask::NameToLayer("SimpleStaticObject"));
        }
        auto* pools = core::PoolManager::Instance();
        engine::GameObject& floater = pools->GetFromPool(engine::Prefab{"Floater"}, {0, 1.5f, 6}, engine::Identity());
        engine::Transform& hips = *floater.GetTransform().Find("hips");
        engine::GameObject& carrier = c.onRoot ? floater : hips.GetGameObject();
        auto& drowning = carrier.AddComponent<RagdollDrowning>();
        // The target height is 2.5 and the hips start at 1.5, so they have to rise.
        drowning.Init(hips, 2.5f);
        auto* body = hips.GetGameObject().GetComponent<engine::Rigidbody>();
        body->SetVelocity({3, 0, -3});
        body->SetAngularVelocity({1, 1, 1});
        hero.Seconds(0.05f);
        EXPECT_EQ(pools->IsTaken(&floater), c.stillTaken);
        // The wall cases are only about the return to the pool; the motion is checked on the
        // floater in sight.
        if (c.wall) continue;
        // Sideways speed is brought down to 0.5 on each axis with its sign kept: 3 becomes 0.5 and
        // -3 becomes -0.5.
        EXPECT_NEAR(body->Velocity().x, 0.5f, 1e-3f);
        EXPECT_NEAR(body->Velocity().z, -0.5f, 1e-3f);
        EXPECT_GT(body->Velocity().y, 0);  // pushed up toward the target height
        EXPECT_NEAR(body->AngularVelocity().y, 0, 1e-4f);
        // Risen a little, but after 0.05 s still short of the target.
        EXPECT_GT(hips.Position().y, 1.5f);
        EXPECT_LT(hips.Position().y, 2.5f);
    }
}

}  // namespace
}  // namespace game::city
