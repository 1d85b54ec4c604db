/*
 * Drives a CutsceneManager through lists of frames and checks how each cutscene ends: normally, or
 * forced by a time limit, the player's death or a stop call. A scripted step that ends itself
 * after a set number of updates stands in for real scenes, and two counters record which end
 * callback ran. Frames are added first, then Play hands both callbacks to the manager, and world
 * steps move the cutscene on. The last test uses real camera and walking steps instead.
 */
#include <gtest/gtest.h>

#include <vector>

#include "camera_controls/camera/custscen_camera_control.h"
#include "camera_controls/camera/cutscene_player_move_to_point.h"
#include "core/scenes/cutscene.h"
#include "core/scenes/cutscene_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "player/body/player_die_manager.h"
#include "tests/player/hero_world.h"

namespace game::core {
namespace {

// A step that ends itself after a number of frames (never when -1).
class TimedStep : public Cutscene {
public:
    using Cutscene::Cutscene;
    // Reloads the countdown on each start, so one step can be played again, as the chained
    // cutscene below does.
    void StartScene() override {
        Cutscene::StartScene();
        left = frames;
        ++starts;
    }
    void EndScene(bool isCheck) override {
        Cutscene::EndScene(isCheck);
        ++ends;
    }
    int frames = -1;
    int left = 0;
    int starts = 0;
    int ends = 0;

protected:
    // Counts down only while playing. With frames = 3, left goes 2, 1, 0 and the third update ends
    // the step; a negative count leaves the ending to the manager.
    void Update() override {
        if (!IsPlaying || frames < 0) return;
        if (--left <= 0) EndScene(true);
    }
};

struct CutsceneWorld {
    player::testing::HeroWorld hero;
    CutsceneManager* manager = nullptr;
    int normal = 0;
    int forced = 0;

    // hero is the first member, so its world exists before this body creates the manager's object.
    CutsceneWorld() { manager = &engine::GameObject::Create("Cutscenes").AddComponent<CutsceneManager>(); }
    TimedStep& Step(int frames, bool mainAction = false) {
        auto& s = engine::GameObject::Create("Step").AddComponent<TimedStep>();
        s.frames = frames;
        s.IsMainAction = mainAction;
        return s;
    }
    // The default limit of 10 is long next to the few world steps most tests run, so it does not
    // cut a frame short by accident.
    void Frame(std::vector<TimedStep*> steps, bool endMainAction = false, float time = 10) {
        CutsceneManager::Frame f;
        for (TimedStep* s : steps) f.Scenes.emplace_back(s);
        f.EndMainAction = endMainAction;
        f.Time = time;
        manager->Scenes.push_back(std::move(f));
    }
    void Play() {
        // Both callbacks capture this, so the CutsceneWorld has to stay in place for as long as
        // the manager may call them.
        manager->Init([this] { ++normal; }, [this] { ++forced; });
    }
};

TEST(Cutscenes, FramesEndByTheirStepsTheirMainActionOrTheirTimeLimit) {
    {
        SCOPED_TRACE("every step ends itself: the next frame, then the normal end");
        CutsceneWorld w;
        TimedStep& a = w.Step(3);
        TimedStep& b = w.Step(6);
        TimedStep& c = w.Step(2);
        w.Frame({&a, &b});
        w.Frame({&c});
        w.Play();
        // After 4 steps a has used up its 3, but b needs 6, so the frame goes on. Three more steps
        // make 7: b is done and c has started. The last three cover c's 2.
        w.hero.world.Step(4);
        EXPECT_EQ(c.starts, 0);  // b still plays
        w.hero.world.Step(3);
        EXPECT_EQ(c.starts, 1);
        w.hero.world.Step(3);
        EXPECT_EQ(w.normal, 1);
        EXPECT_EQ(w.forced, 0);
        EXPECT_FALSE(w.manager->Inited());
        // The index stays on the last frame after the end; it is neither reset nor moved past the
        // list.
        EXPECT_EQ(w.manager->CurrentIndex(), 1);
    }
    {
        SCOPED_TRACE("a main action ends its frame at once");
        CutsceneWorld w;
        TimedStep& main = w.Step(2, true);
        // This step can't end itself, so the normal end below shows that the main action closed
        // the frame and that the manager stopped this step too.
        TimedStep& other = w.Step(-1);
        w.Frame({&main, &other}, true);
        w.Play();
        w.hero.world.Step(3);
        EXPECT_FALSE(other.IsPlaying);
        EXPECT_EQ(w.normal, 1);
    }
    {
        SCOPED_TRACE("a frame past its time aborts everything");
        CutsceneWorld w;
        TimedStep& stuck = w.Step(-1);
        w.Frame({&stuck}, false, 0.5f);
        // This frame would finish after one update. If the time limit merely skipped to it, the
        // normal end would be reached, which the zero count below rules out.
        w.Frame({&w.Step(1)});
        w.Play();
        w.hero.world.Step(40);
        EXPECT_EQ(w.forced, 1);
        EXPECT_EQ(w.normal, 0);
        EXPECT_FALSE(stuck.IsPlaying);
        EXPECT_FALSE(w.manager->Inited());
    }
}

TEST(Cutscenes, ACutsceneStartedFromTheNormalEndRuns) {
    CutsceneWorld w;
    TimedStep& a = w.Step(3);
    w.Frame({&a});
    int chained = 0;
    // Init is called again from inside the end callback, with the same frames still in the list.
    // The manager has to finish its own clean-up before calling back; clearing its state
    // afterwards would wipe out the new run. That is why a has 2 starts and Inited is true after 4
    // steps.
    w.manager->Init([&] { w.manager->Init([&] { ++chained; }, [] {}); }, [] {});
    w.hero.world.Step(4);
    EXPECT_EQ(a.starts, 2);
    EXPECT_TRUE(w.manager->Inited());
    w.hero.world.Step(4);
    EXPECT_EQ(chained, 1);
    EXPECT_FALSE(w.manager->Inited());
}

TEST(Cutscenes, ThePlayersDeathForcesTheEndOnlyWhileACutsceneRuns) {
    CutsceneWorld w;
    TimedStep& stuck = w.Step(-1);
    w.Frame({&stuck});
    w.Play();
    w.hero.world.Step(2);
    player::PlayerDieManager::Instance()->PlayerDiedEvent.Invoke(1);
    EXPECT_EQ(w.forced, 1);
    EXPECT_FALSE(stuck.IsPlaying);
    EXPECT_EQ(player::PlayerDieManager::Instance()->PlayerDiedEvent.Count(), 0);  // left with the end
    // The frame list survives a forced end, so the same cutscene can be played again without
    // adding it anew.
    w.Play();
    w.hero.world.Step(2);
    w.manager->StopAllFrame();
    w.manager->StopAllFrame();  // nothing running: the forced callback is not told again
    EXPECT_EQ(w.forced, 2);
    player::PlayerDieManager::Instance()->PlayerDiedEvent.Invoke(2);
    EXPECT_EQ(w.forced, 2);
}

TEST(Cutscenes, ACameraStepFollowedByAnotherKeepsTheCameraAndTheWalkEndsAtItsPoint) {
    CutsceneWorld w;
    auto& first = engine::GameObject::Create("Cam1").AddComponent<camera_controls::CustscenCameraControl>();
    auto& second = engine::GameObject::Create("Cam2").AddComponent<camera_controls::CustscenCameraControl>();
    CutsceneManager::Frame f1, f2;
    f1.Scenes.emplace_back(&first);
    f2.Scenes.emplace_back(&second);
    w.manager->Scenes = {f1, f2};
    w.Play();
    EXPECT_FALSE(first.isChangeMode);
    // Ended by hand, with no world step before the checks: the manager has to start the next frame
    // within this call.
    first.EndScene(true);
    EXPECT_TRUE(second.IsPlaying);
    EXPECT_TRUE(second.isChangeMode);

    CutsceneWorld walk;
    auto& step = engine::GameObject::Create("Walk").AddComponent<camera_controls::CutscenePlayerMoveToPoint>();
    engine::GameObject& point = engine::GameObject::Create("Point");
    // 0.3 along x is inside the 0.5 m arrival distance, so no walking is needed.
    point.GetTransform().SetPosition(walk.hero.Position() + engine::Vector3(0.3f, 0, 0));
    step.EndPosition.Reset(&point.GetTransform());
    CutsceneManager::Frame f;
    f.Scenes.emplace_back(&step);
    walk.manager->Scenes = {f};
    walk.Play();
    walk.hero.world.Step(2);
    EXPECT_EQ(walk.normal, 1);  // already within 0.5 m: ended at its first check
    EXPECT_TRUE(walk.hero.body->Enabled());
}

}  // namespace
}  // namespace game::core
