/*
 * Checks tweens by running a World for a stretch of simulated time and reading the animated value
 * back. A call on Tweens starts a tween, chained setters shape it before the first frame, and the
 * returned handle can query, kill or complete it. Runs that should finish a tween go a little past
 * its end, so the final value can be compared exactly or nearly so. Values read on the way get a
 * wider tolerance, since a frame need not fall on the exact moment.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/render/material.h"
#include "engine/time/time.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

TEST(Ease, CurvesStartAtZeroAndEndAtOne) {
    // Walks the enum by number, so it relies on the curves having consecutive values from Linear
    // to InOutBounce. A curve declared after InOutBounce would not be covered until this bound is
    // moved.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        EXPECT_NEAR(EvaluateEase(static_cast<Ease>(e), 0), 0.0f, 1e-5f) << e;
        EXPECT_NEAR(EvaluateEase(static_cast<Ease>(e), 1), 1.0f, 1e-5f) << e;
    }
    // The end points are the same for every curve, so a point in the middle is needed to tell
    // easing out from easing in: 1 - 0.5 * 0.5 = 0.75 against 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(EvaluateEase(Ease::InQuad, 0.5f), 0.25f);
}

TEST(Tween, MovesOverItsDurationAndLandsOnTheTarget) {
    World world;
    Transform& t = GameObject::Create("box").GetTransform();
    bool done = false;
    Tween tw = Tweens::Move(t, {6, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { done = true; });
    world.RunFor(0.5);
    // At 6 units a second the tolerance of 0.11 allows about 0.018 s of error in where the frame
    // lands.
    EXPECT_NEAR(t.Position().x, 3.0f, 0.11f);
    EXPECT_TRUE(tw.IsPlaying());
    world.RunFor(0.6);
    EXPECT_EQ(t.Position(), Vector3(6, 0, 0));
    EXPECT_TRUE(done);
    EXPECT_FALSE(tw.IsActive());
}

TEST(Tween, ScaledTweensStopWithTimeScaleAndUnscaledOnesGoOn) {
    World world;
    Transform& a = GameObject::Create("a").GetTransform();
    Transform& b = GameObject::Create("b").GetTransform();
    Tweens::MoveX(a, 1, 0.5f).SetEase(Ease::Linear);
    Tweens::MoveX(b, 1, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
    Time::SetTimeScale(0);
    world.RunFor(0.6);
    EXPECT_EQ(a.Position().x, 0.0f);
    EXPECT_EQ(b.Position().x, 1.0f);
    Time::SetTimeScale(2);
    // At double speed 0.3 s counts as 0.6 s, enough for the whole 0.5 s move. At normal speed a
    // would only reach 0.6, so this also shows that the scale speeds the tween up.
    world.RunFor(0.3);
    EXPECT_EQ(a.Position().x, 1.0f);
}

TEST(Tween, DelayLoopsAndYoyo) {
    World world;
    Transform& t = GameObject::Create("t").GetTransform();
    int steps = 0;
    Tween tw = Tweens::LocalMoveY(t, 2, 0.5f)
                   .SetEase(Ease::Linear)
                   .SetDelay(0.5f)
                   .SetLoops(2, LoopType::Yoyo)
                   .OnStepComplete([&] { ++steps; });
    world.RunFor(0.45);
    EXPECT_EQ(t.LocalPosition().y, 0.0f);
    // A tween still waiting out its delay counts as not playing, even though its handle is live.
    EXPECT_FALSE(tw.IsPlaying());
    world.RunFor(0.55);  // 1.0 s: first loop done
    EXPECT_NEAR(t.LocalPosition().y, 2.0f, 0.1f);
    world.RunFor(0.55);
    EXPECT_EQ(t.LocalPosition().y, 0.0f);  // came back
    // Two loops give one step callback in total, not two.
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(tw.IsActive());
}

TEST(Tween, SequenceAppendsJoinsInsertsAndCallsBack) {
    World world;
    Transform& t = GameObject::Create("popup").GetTransform();
    std::vector<std::string> calls;
    Sequence s = Tweens::CreateSequence();
    // Append puts a step at the current end, Join starts one together with the step appended last,
    // and InsertCallback takes an absolute time. The steps run from 0 to 0.2 and from 0.2 to 0.4,
    // with "middle" at 0.2 and "early" at 0.1, so calls come in order of time and not in the order
    // they were added.
    s.Append(Tweens::Scale(t, 1.05f, 0.2f).SetEase(Ease::Linear))
        .Join(Tweens::LocalMoveY(t, 3, 0.2f).SetEase(Ease::Linear))
        .AppendCallback([&] { calls.push_back("middle"); })
        .Append(Tweens::Scale(t, 1.0f, 0.2f).SetEase(Ease::Linear))
        .InsertCallback(0.1f, [&] { calls.push_back("early"); });
    s.SetUpdate(true).OnComplete([&] { calls.push_back("done"); });
    t.SetLocalScale({0, 0, 0});
    EXPECT_FLOAT_EQ(s.Duration(), 0.4f);
    world.RunFor(0.2);
    EXPECT_NEAR(t.LocalScale().x, 1.05f, 0.01f);
    // The joined move shares the first 0.2 s with the scale step. Had it been queued after that
    // step, y would still be 0 here.
    EXPECT_NEAR(t.LocalPosition().y, 3.0f, 0.01f);
    world.RunFor(0.25);
    EXPECT_EQ(t.LocalScale(), Vector3(1, 1, 1));
    EXPECT_EQ(calls, (std::vector<std::string>{"early", "middle", "done"}));
}

TEST(Tween, KillByTargetOrHandleAndComplete) {
    World world;
    Transform& t = GameObject::Create("t").GetTransform();
    bool completed = false;
    Tween a = Tweens::MoveX(t, 10, 1.0f).OnComplete([&] { completed = true; });
    Tweens::MoveZ(t, 10, 1.0f);
    world.Step(3);
    EXPECT_TRUE(Tweens::IsTweening(&t));
    // Kill by target returns how many tweens it stopped, here the X and the Z move. The position
    // stays where the last frame left it, and the completion callback is not run.
    EXPECT_EQ(Tweens::Kill(&t), 2);
    float x = t.Position().x;
    world.Step(10);
    EXPECT_EQ(t.Position().x, x);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(a.IsActive());
    a.Kill();  // harmless on a dead tween

    Tween b = Tweens::MoveX(t, 5, 1.0f).OnComplete([&] { completed = true; });
    // Complete jumps to the end value and runs the callback inside the call, so no frame is
    // stepped before the checks. The flag can be used again because the killed tween never set it.
    b.Complete();
    EXPECT_EQ(t.Position().x, 5.0f);
    EXPECT_TRUE(completed);
}

TEST(Tween, DiesQuietlyWithItsTransform) {
    World world;
    GameObject& g = GameObject::Create("g");
    bool completed = false;
    Tween tw = Tweens::Move(g.GetTransform(), {1, 1, 1}, 1.0f).OnComplete([&] { completed = true; });
    world.Step();
    Destroy(&g);
    world.Step(80);
    EXPECT_FALSE(tw.IsActive());
    // Losing the target ends the tween without completing it, so game code cannot count on
    // OnComplete for an object that may be destroyed.
    EXPECT_FALSE(completed);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST(Tween, ASequenceSkipsAStepWhoseTransformIsGone) {
    World world;
    GameObject& gone = GameObject::Create("gone");
    Transform& stays = GameObject::Create("stays").GetTransform();
    bool done = false;
    Sequence s = Tweens::CreateSequence();
    s.Append(Tweens::MoveX(stays, 1, 0.2f))
        .Append(Tweens::MoveX(gone.GetTransform(), 1, 0.2f))
        .Append(Tweens::MoveX(stays, 2, 0.2f));
    s.OnComplete([&] { done = true; });
    // The middle step's target goes before the first frame. Unlike a lone tween, which dies with
    // its target, the sequence still plays its third step and completes. All three steps take 0.6
    // s, within the 0.7 s run.
    Destroy(&gone);
    world.RunFor(0.7);
    EXPECT_TRUE(done);
    EXPECT_EQ(stays.Position().x, 2.0f);
}

TEST(Tween, JumpShakeAndPunchEndWhereTheyShould) {
    World world;
    Transform& j = GameObject::Create("j").GetTransform();
    Transform& s = GameObject::Create("s").GetTransform();
    Transform& p = GameObject::Create("p").GetTransform();
    Tweens::Jump(j, {4, 0, 0}, 2, 1, 0.5f);
    Tweens::ShakeRotation(s, 0.5f, 30);
    Tweens::PunchScale(p, {0.5f, 0.5f, 0.5f}, 0.5f);
    world.RunFor(0.25);
    EXPECT_NEAR(j.Position().y, 2.0f, 0.1f);  // the top of the arc halfway
    // The path of a shake is not pinned down, so the check asks only that the rotation has left
    // its rest pose. The end value is what must be met closely.
    EXPECT_GT(Angle(s.Rotation(), Identity()), 0.1f);
    world.RunFor(0.3);
    EXPECT_EQ(j.Position(), Vector3(4, 0, 0));
    EXPECT_NEAR(Angle(s.Rotation(), Identity()), 0.0f, 1e-3f);
    EXPECT_NEAR(p.LocalScale().x, 1.0f, 1e-5f);
}

TEST(Tween, RotationsTurnFromWhereTheyStartInTheWorldOrUnderTheParent) {
    World world;
    Transform& parent = GameObject::Create("parent").GetTransform();
    parent.SetRotation(Euler(0, 90, 0));
    Transform& worldTurned = GameObject::Create("world").GetTransform();
    Transform& localTurned = GameObject::Create("local").GetTransform();
    localTurned.SetParent(&parent, false);
    const Quaternion to = Euler(0, 0, 60);
    // The start is taken when the delay is over, not when the tween is made.
    Tweens::RotateQuaternion(worldTurned, to, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
    Tweens::LocalRotateQuaternion(localTurned, to, 1.0f).SetEase(Ease::Linear);
    // Turned after the tween was made but before its delay is over. Halfway from 20 to 60 is 40,
    // whereas a start taken at creation would give 30, so the check at 1.0 s tells the two apart.
    worldTurned.SetRotation(Euler(0, 0, 20));
    world.RunFor(0.5);
    EXPECT_NEAR(localTurned.LocalEulerAngles().z, 30.0f, 2.0f);
    EXPECT_NEAR(worldTurned.EulerAngles().z, 20.0f, 1e-3f);
    world.RunFor(0.5);
    EXPECT_NEAR(worldTurned.EulerAngles().z, 40.0f, 2.0f);
    world.RunFor(0.6);
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1 instead of comparing components.
    EXPECT_NEAR(glm::abs(glm::dot(worldTurned.Rotation(), to)), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::abs(glm::dot(localTurned.LocalRotation(), to)), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::abs(glm::dot(localTurned.Rotation(), parent.Rotation() * to)), 1.0f, 1e-5f);
}

// Finished tweens' state is reused for new ones: a handle kept past the end must stay dead,
// and a reused tween must carry nothing over (delay, loops, callbacks, where it started).
TEST(Tween, ANewTweenOnReusedStateStartsCleanAndOldHandlesStayDead) {
    World world;
    Transform& a = GameObject::Create("a").GetTransform();
    Transform& b = GameObject::Create("b").GetTransform();
    Transform& c = GameObject::Create("c").GetTransform();
    int calls = 0;
    Tween kept = Tweens::Jump(a, {1, 0, 0}, 1, 1, 0.2f);
    Tweens::Jump(b, {2, 0, 0}, 1, 1, 0.2f).SetDelay(0.3f).SetLoops(3).OnComplete([&] { ++calls; });
    // The second jump needs 0.3 s of delay and three loops of 0.2 s, 0.9 s in all, so both jumps
    // are over. Its completion callback has run once for the whole tween, not once a loop.
    world.RunFor(1.2);
    EXPECT_EQ(calls, 1);
    ASSERT_FALSE(kept.IsActive());

    c.SetPosition({0, 0, 5});
    Tween fresh = Tweens::Jump(c, {3, 0, 5}, 1, 1, 0.5f);
    Tween other = Tweens::Jump(a, {1, 0, 2}, 1, 1, 0.5f);
    kept.Kill(true);  // the old handle touches neither new tween
    EXPECT_FALSE(kept.IsActive());
    EXPECT_TRUE(fresh.IsActive() && other.IsActive());
    // A leftover delay of 0.3 s would push the end to 0.8 s, and a leftover callback would raise
    // the count, so this short run and the checks after it catch both.
    world.RunFor(0.55);
    EXPECT_EQ(c.Position(), Vector3(3, 0, 5));
    EXPECT_EQ(a.Position(), Vector3(1, 0, 2));
    EXPECT_EQ(calls, 1);
}

// A finished tween that a handle still holds is not reused while the handle can see it; once
// the handle takes another tween (as a flinch's turn does), its old state serves the next one.
TEST(Tween, StateAHandleHeldIsReusedOnlyAfterTheHandleLetsGo) {
    World world;
    Transform& t = GameObject::Create("turned").GetTransform();
    Tween kept = Tweens::RotateQuaternion(t, Euler(0, 30, 0), 0.1f);
    // A weak pointer lets the test watch the state without holding it. A strong one would itself
    // count as a holder and could change what is being tested.
    const std::weak_ptr<TweenCore> first = kept.Shared();
    world.RunFor(0.2);
    ASSERT_FALSE(kept.IsActive());

    Tween other = Tweens::RotateQuaternion(t, Euler(0, 60, 0), 0.1f);
    EXPECT_NE(other.Core(), first.lock().get());
    // The new tween is made before the assignment drops the old state, so this tween cannot take
    // it over. The one created on the next statement is the first that can.
    kept = Tweens::RotateQuaternion(t, Euler(0, 90, 0), 0.1f);
    Tween next = Tweens::RotateQuaternion(t, Euler(0, 120, 0), 0.1f);
    ASSERT_FALSE(first.expired());
    EXPECT_EQ(next.Core(), first.lock().get());
    world.RunFor(0.2);
    // Three tweens turned the same transform at once, and it ends at the target of the one made
    // last.
    EXPECT_NEAR(t.EulerAngles().y, 120.0f, 1e-3f);
}

TEST(Tween, FadesAMaterialAndValuesThroughSetters) {
    World world;
    auto material = std::make_shared<Material>();
    material->SetMainColor({1, 0, 0, 1});
    Tweens::Fade(material, 0, 0.5f).SetEase(Ease::Linear);
    float value = 0;
    Tweens::To([&] { return value; }, [&](float v) { value = v; }, 10.0f, 0.5f);
    Tween delayed = Tweens::DelayedCall(0.3f, [&] { value = -1; });
    world.RunFor(0.55);
    EXPECT_EQ(material->MainColor(), (Color{1, 0, 0, 0}));
    // The call at 0.3 s wrote -1, but the value tween goes on writing until 0.5 s and so has the
    // last word.
    EXPECT_EQ(value, 10.0f);  // the delayed call came first
    EXPECT_FALSE(delayed.IsActive());
}

// Stand-ins with the shape of the interface layer's rect and canvas group.
class FakeRect : public Component {
public:
    explicit FakeRect(GameObject& owner) : Component(owner) {}
    Vector2 AnchoredPosition() const { return position; }
    void SetAnchoredPosition(Vector2 v) { position = v; }
    Vector2 SizeDelta() const { return size; }
    void SetSizeDelta(Vector2 v) { size = v; }
    Vector2 position{0, 0}, size{100, 100};
    float alpha = 1;
    Color color{1, 1, 1, 1};
};

TEST(Tween, InterfaceRectsAndGroupsByShape) {
    World world;
    GameObject& panel = GameObject::Create("panel");
    FakeRect& rect = panel.AddComponent<FakeRect>();
    Tweens::AnchorPos(rect, {0, -100}, 0.2f).SetUpdate(true);
    Tweens::SizeDelta(rect, {200, 50}, 0.2f);
    Tweens::FadeGroup(rect, 0, 0.2f);
    Tweens::FadeGraphic(rect, 0.5f, 0.2f);
    // These tweens are registered under the component itself, so its address is the key to ask
    // with.
    EXPECT_TRUE(Tweens::IsTweening(&rect));
    world.RunFor(0.25);
    EXPECT_EQ(rect.position, Vector2(0, -100));
    EXPECT_EQ(rect.size, Vector2(200, 50));
    EXPECT_EQ(rect.alpha, 0.0f);
    EXPECT_EQ(rect.color, (Color{1, 1, 1, 0.5f}));
    Tweens::AnchorPos(rect, {0, 0}, 1.0f);
    Destroy(&panel);
    world.Step(3);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

}  // namespace
}  // namespace engine
