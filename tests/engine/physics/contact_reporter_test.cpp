/*
 * Checks which collision and trigger callbacks reach behaviours, in what order and with what data.
 * PhysicsLog components append strings of the form receiver:event:other to a shared log, and the
 * tests count or compare those strings after stepping the world. Each world runs one physics step
 * per frame, so entries can be tied to single steps. Two local behaviours, Crusher and PhaseLog,
 * cover destruction inside a callback and the place of callbacks within a frame.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/physics.h"
#include "tests/engine/physics/physics_test_support.h"

namespace physics_test {
namespace {

using Log = std::vector<std::string>;

// Runs a frame at a time and returns what each step logged.
std::vector<Log> StepsLogged(World& world, Log& log, int steps) {
    // The shared log is emptied before each step and copied after it, so out[i] holds the entries
    // of step i alone. Anything logged before the call is lost, and the last step's entries stay
    // in the log.
    std::vector<Log> out;
    for (int i = 0; i < steps; ++i) {
        log.clear();
        world.Step();
        out.push_back(log);
    }
    return out;
}

TEST(Contacts, TriggerReportsEnterThenStayEveryStepThenExitToBothSides) {
    // The behaviours keep a pointer to this log. Locals are destroyed in reverse order, so
    // declaring it before the world lets it outlive them.
    Log log;
    World world(OneStepPerFrame());
    Physics::SetGravity({0, 0, 0});
    GameObject& zone = Box("zone", {0, 0, 0}, {1, 1, 1});
    zone.GetComponent<BoxCollider>()->SetIsTrigger(true);
    zone.AddComponent<PhysicsLog>(&log);
    Rigidbody& ball = Ball("ball", {-1.5f, 0, 0}, 0.25f);
    ball.GetGameObject().AddComponent<PhysicsLog>(&log);
    world.Step();
    ball.SetVelocity({5, 0, 0});  // 0.1 m a step: inside from about x = -0.75 to x = 0.75
    const std::vector<Log> steps = StepsLogged(world, log, 40);

    std::vector<std::string> kinds;  // the zone's view, one entry per step that reported
    for (const Log& s : steps) {
        for (const std::string& e : s) {
            // rfind with position 0 can match only at the start, which makes this a prefix test
            // for entries the zone received.
            if (e.rfind("zone:", 0) == 0) kinds.push_back(e);
        }
    }
    // Three entries mean an enter, at least one stay and an exit, so the loop over the middle has
    // something to check.
    ASSERT_GE(kinds.size(), 3u);
    EXPECT_EQ(kinds.front(), "zone:TriggerEnter:ball");
    EXPECT_EQ(kinds.back(), "zone:TriggerExit:ball");
    for (size_t i = 1; i + 1 < kinds.size(); ++i) EXPECT_EQ(kinds[i], "zone:TriggerStay:ball");
    // The ball is inside for 1.5 m, about 15 steps at 0.1 m each, plus the exit report. The
    // tolerance covers steps that fall on the border.
    EXPECT_NEAR(static_cast<float>(kinds.size()), 17.0f, 3.0f);  // one report per step inside
    int ballEnters = 0, ballExits = 0;
    for (const Log& st : steps) {
        ballEnters += Count(st, "ball:TriggerEnter:zone");
        ballExits += Count(st, "ball:TriggerExit:zone");
    }
    EXPECT_EQ(ballEnters, 1);
    EXPECT_EQ(ballExits, 1);
    // Enter and stay never share a step.
    for (const Log& s : steps)
        EXPECT_FALSE(Count(s, "zone:TriggerEnter:ball") > 0 && Count(s, "zone:TriggerStay:ball") > 0);
}

TEST(Contacts, ClosingBodiesSeeRelativeVelocityAlongTheirContactNormal) {
    Log log;
    World world(OneStepPerFrame());
    Physics::SetGravity({0, 0, 0});
    Rigidbody& left = Ball("left", {-2, 0, 0});
    Rigidbody& right = Ball("right", {2, 0, 0});
    auto& leftLog = left.GetGameObject().AddComponent<PhysicsLog>(&log);
    auto& rightLog = right.GetGameObject().AddComponent<PhysicsLog>(&log);
    world.Step();
    left.SetVelocity({3, 0, 0});
    right.SetVelocity({-3, 0, 0});
    // The centres are 4 m apart and the balls touch at 1 m, so a 3 m gap closes at 6 m/s in 0.5 s.
    // That is 25 steps, within the 30 run here.
    world.Step(30);
    ASSERT_EQ(leftLog.enters.size(), 1u);
    ASSERT_EQ(rightLog.enters.size(), 1u);
    for (const auto* side : {&leftLog, &rightLog}) {
        const Collision& c = side->enters[0];
        ASSERT_FALSE(c.contacts.empty());
        // The relative velocity is the other body's minus the receiver's own. For the left ball
        // that is -3 - 3 = -6 along x, and its normal is -1 along x, so the product is positive;
        // the right ball mirrors both signs.
        EXPECT_GT(glm::dot(c.relativeVelocity, c.contacts[0].normal), 0);
        EXPECT_NEAR(glm::length(c.relativeVelocity), 6, 0.1f);
        EXPECT_GT(glm::dot(c.impulse, c.contacts[0].normal), 0);  // pushed away from the other
    }
    const Collision& seenByLeft = leftLog.enters[0];
    EXPECT_EQ(seenByLeft.gameObject, &right.GetGameObject());
    EXPECT_EQ(seenByLeft.rigidbody, &right);
    EXPECT_EQ(seenByLeft.collider, right.GetGameObject().GetComponent<Collider>());
    EXPECT_NEAR(seenByLeft.contacts[0].normal.x, -1, 0.05f);  // from the other towards the receiver
    EXPECT_NEAR(seenByLeft.contacts[0].point.x, 0, 0.1f);
}

TEST(Contacts, BallLandingOnGroundReportsEnterStayAndExitWhenLifted) {
    Log log;
    World world(OneStepPerFrame());
    GameObject& ground = Ground();
    ground.AddComponent<PhysicsLog>(&log);
    Rigidbody& ball = Ball("ball", {0, 2, 0});
    auto& ballLog = ball.GetGameObject().AddComponent<PhysicsLog>(&log);
    world.Step(60);
    // A count of one also shows that settling on the ground does not start the contact afresh.
    EXPECT_EQ(Count(log, "ball:CollisionEnter:ground"), 1);
    EXPECT_EQ(Count(log, "ground:CollisionEnter:ball"), 1);
    EXPECT_GT(Count(log, "ball:CollisionStay:ground"), 10);
    ASSERT_EQ(ballLog.enters.size(), 1u);
    // The ball falls 1.5 m before its underside touches, which at about 9.8 m/s² gives roughly 5.4
    // m/s.
    EXPECT_GT(ballLog.enters[0].relativeVelocity.y, 4.0f);  // the ground rises towards the falling ball
    EXPECT_NEAR(ballLog.enters[0].contacts[0].normal.y, 1, 0.05f);
    // The ground has a collider but no Rigidbody, so the collision carries null here.
    EXPECT_EQ(ballLog.enters[0].rigidbody, nullptr);
    // Moving the ball away ends the contact with both objects still alive, which is the case that
    // reports an exit.
    ball.GetTransform().SetPosition({0, 5, 0});
    world.Step(2);
    EXPECT_EQ(Count(log, "ball:CollisionExit:ground"), 1);
}

TEST(Contacts, ABehaviourThatStartsListeningDuringAContactHearsItBeginThenGoOn) {
    // Contacts nobody listens to are not followed; one heard by the other side is.
    for (const bool groundListens : {false, true}) {
        SCOPED_TRACE(groundListens ? "the ground listened all along" : "nobody listened");
        Log log;
        World world(OneStepPerFrame());
        GameObject& ground = Ground();
        if (groundListens) ground.AddComponent<PhysicsLog>(&log);
        Rigidbody& ball = Ball("ball", {0, 0.6f, 0});
        world.Step(30);  // resting on the ground
        // Drops what the ground heard while the ball settled, so the counts below cover only the
        // three steps after the ball starts listening.
        log.clear();
        auto& ballLog = ball.GetGameObject().AddComponent<PhysicsLog>(&log);
        world.Step(3);
        ASSERT_EQ(ballLog.enters.size(), 1u);
        ASSERT_FALSE(ballLog.enters[0].contacts.empty());
        EXPECT_NEAR(ballLog.enters[0].contacts[0].normal.y, 1, 0.05f);
        // Of the three steps, the first is the enter and the other two are stays.
        EXPECT_EQ(Count(log, "ball:CollisionStay:ground"), 2);
        EXPECT_EQ(Count(log, "ground:CollisionEnter:ball"), 0);
        // The ground had its enter before the log was cleared, so a ground that listened all along
        // gets a stay in all three steps. The ball's late start must not give it a second enter.
        EXPECT_EQ(Count(log, "ground:CollisionStay:ball"), groundListens ? 3 : 0);
    }
}

// Destroys whatever it touches, at once or at the end of the frame.
class Crusher : public Behaviour {
public:
    Crusher(GameObject& owner, bool immediate) : Behaviour(owner), immediate_(immediate) {}
    void OnCollisionEnter(const Collision& c) override {
        ++hits;
        // The immediate path removes the other object while contacts are still being reported; the
        // other leaves it in place until the end of the frame. Both must keep the reporting going
        // for the remaining contacts.
        if (immediate_)
            DestroyImmediate(c.gameObject);
        else
            Destroy(c.gameObject);
    }
    int hits = 0;

private:
    bool immediate_;
};

TEST(Contacts, BodiesDestroyedWhileContactsAreReportedAreSkipped) {
    for (const bool immediate : {true, false}) {
        Log log;
        World world(OneStepPerFrame());
        GameObject& ground = Ground();
        Crusher& crusher = ground.AddComponent<Crusher>(immediate);
        std::vector<Ref<GameObject>> balls;
        for (int i = 0; i < 3; ++i) {
            // With a spacing of 2 m and a radius of 0.5 the balls never touch each other, so the
            // ground is the only partner in each contact.
            Rigidbody& b = Ball("ball" + std::to_string(i), {static_cast<float>(i) * 2, 0.6f, 0});
            b.GetGameObject().AddComponent<PhysicsLog>(&log);
            // The Ref turns false once its object is destroyed, so it can be tested later where a
            // plain pointer would dangle.
            balls.emplace_back(b.GetGameObject());
        }
        world.Step(20);
        EXPECT_EQ(crusher.hits, 3) << immediate;
        for (const auto& b : balls) EXPECT_FALSE(b) << immediate;
        // The ground reports first (it was made first); the balls never hear of a contact
        // whose other side was already going.
        EXPECT_TRUE(log.empty()) << immediate;
        // Steps on with the balls gone, so that a contact still held for a destroyed body would be
        // met here.
        world.Step(5);
    }
}

TEST(Contacts, LayerMatrixAndIgnoredPairsStopCollisionsAndTriggers) {
    Log log;
    World world(OneStepPerFrame());
    Physics::IgnoreLayerCollision(8, 9);
    // Read with the layers swapped: the setting belongs to the pair, not to an order.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
    GameObject& ground = Ground();
    ground.SetLayer(9);
    Rigidbody& ghost = Ball("ghost", {0, 1, 0});
    ghost.GetGameObject().SetLayer(8);
    Rigidbody& solid = Ball("solid", {3, 1, 0});
    Rigidbody& ignored = Ball("ignored", {-3, 1, 0});
    // This covers one pair of colliders, not their layers, so the ball can still meet the zone
    // below.
    Physics::IgnoreCollision(*ignored.GetGameObject().GetComponent<Collider>(), *ground.GetComponent<Collider>());
    // The zone spans y = -4 to -2, under the ground, so only a ball that passed through the ground
    // can reach it. It shares the ground's layer, which hides the ghost from it as well.
    GameObject& zone = Box("zone", {0, -3, 0}, {10, 2, 2});
    zone.SetLayer(9);
    zone.GetComponent<BoxCollider>()->SetIsTrigger(true);
    zone.AddComponent<PhysicsLog>(&log);
    world.Step(40);
    EXPECT_LT(ghost.GetTransform().Position().y, -2);
    EXPECT_LT(ignored.GetTransform().Position().y, -2);
    EXPECT_NEAR(solid.GetTransform().Position().y, 0.5f, 0.05f);
    EXPECT_EQ(Count(log, "zone:TriggerEnter:ghost"), 0);
    EXPECT_EQ(Count(log, "zone:TriggerEnter:ignored"), 1);
    // Layers changed at run time take effect.
    Physics::IgnoreLayerCollision(8, 9, false);
    ghost.GetTransform().SetPosition({0, 1, 0});
    // The ghost has been falling, so its speed is cleared with the move and it drops from rest.
    ghost.SetVelocity({0, 0, 0});
    world.Step(60);
    EXPECT_NEAR(ghost.GetTransform().Position().y, 0.5f, 0.05f);
}

TEST(Contacts, TriggerOnAChildReachesTheBodyAndDisablingReportsExit) {
    Log log;
    World world(OneStepPerFrame());
    Physics::SetGravity({0, 0, 0});
    Rigidbody& car = Ball("car", {0, 0, 0});
    car.GetGameObject().AddComponent<PhysicsLog>(&log);
    GameObject& sensor = GameObject::Create("sensor");
    // The sensor has no body of its own, so its trigger belongs to the car's Rigidbody and the log
    // on the car hears it. Its radius of 3 reaches the post, whose near face is at x = 1.75; the
    // car's own ball does not.
    sensor.GetTransform().SetParent(&car.GetTransform());
    auto& sphere = sensor.AddComponent<SphereCollider>();
    sphere.SetRadius(3);
    sphere.SetIsTrigger(true);
    GameObject& post = Box("post", {2, 0, 0}, {0.5f, 0.5f, 0.5f});
    world.Step(2);
    EXPECT_EQ(Count(log, "car:TriggerEnter:post"), 1);
    EXPECT_EQ(car.GetTransform().Position(), Vector3(0));  // the trigger does not push
    // Disabling leaves the collider alive, so the exit still has an object to name.
    post.GetComponent<Collider>()->SetEnabled(false);
    world.Step(2);
    EXPECT_EQ(Count(log, "car:TriggerExit:post"), 1);
    post.GetComponent<Collider>()->SetEnabled(true);
    world.Step(2);
    // The log is not cleared in this test, so this is the first enter plus the one after enabling.
    EXPECT_EQ(Count(log, "car:TriggerEnter:post"), 2);
    DestroyImmediate(&post);
    world.Step(2);
    EXPECT_EQ(Count(log, "car:TriggerExit:post"), 1);  // a destroyed collider is not reported
}

// Notes the frame phases around a contact.
class PhaseLog : public Behaviour {
public:
    // The log is borrowed and must outlive this behaviour.
    PhaseLog(GameObject& owner, Log* log) : Behaviour(owner), log_(log) {}
    void FixedUpdate() override { log_->push_back("FixedUpdate"); }
    void Update() override { log_->push_back("Update"); }
    void OnCollisionEnter(const Collision&) override { log_->push_back("OnCollisionEnter"); }

private:
    Log* log_;
};

TEST(Contacts, ReportsComeAfterThePhysicsStepAndBeforeUpdate) {
    Log log;
    World world(OneStepPerFrame());
    Ground();
    // The gap under the ball is 0.02 m, small enough for the fall to close it within the three
    // steps run here.
    Rigidbody& ball = Ball("ball", {0, 0.52f, 0});
    ball.GetGameObject().AddComponent<PhaseLog>(&log);
    world.Step(3);
    const auto enter = std::find(log.begin(), log.end(), "OnCollisionEnter");
    ASSERT_NE(enter, log.end());
    // Together with the check against end() below, this guards the two neighbours that are read
    // through the iterator.
    ASSERT_NE(enter, log.begin());
    EXPECT_EQ(*(enter - 1), "FixedUpdate");
    ASSERT_NE(enter + 1, log.end());
    EXPECT_EQ(*(enter + 1), "Update");
}

}  // namespace
}  // namespace physics_test
