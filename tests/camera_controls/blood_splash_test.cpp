/*
 * Steps a BloodSplash through whole frames and reads its effect back as the alpha of the image it
 * drives. The scene gives the component round timings, so each expected alpha follows from the
 * number of frames stepped. The World is declared before the scene in each test, so it is there
 * when the objects are created and outlives the scene.
 */
#include <gtest/gtest.h>

#include "camera_controls/input/blood_splash.h"
#include "engine/core/world.h"
#include "tests/camera_controls/hud.h"

namespace game::camera_controls {
namespace {

struct SplashScene {
    engine::Image* img = nullptr;
    BloodSplash* splash = nullptr;

    SplashScene() {
        img = &engine::UiFactory::CreateImage("Blood", MakeHud(), {0, 0}, {1920, 1080});
        splash = &img->GetGameObject().AddComponentWith<BloodSplash>([this](BloodSplash& b) {
            b.img = img;
            b.startValue = 200;
            b.hurtTime = 0.5f;
            b.upperValue = 150;
            b.lowerValue = 50;
            b.loopTime = 1;
        });
    }
    // Scales the 0 to 1 colour alpha to the 0 to 255 range that startValue, upperValue and
    // lowerValue use.
    float Alpha() const { return img->color.a * 255; }
};

TEST(BloodSplash, AHitFlashesAndFadesOverItsTime) {
    engine::World world;
    SplashScene scene;
    scene.splash->Hurt();
    EXPECT_FLOAT_EQ(scene.Alpha(), 200);
    world.Step(15);  // a quarter second of frames
    EXPECT_NEAR(scene.Alpha(), 100, 1e-2);
    // 45 frames make 0.75 s, past the 0.5 s hurtTime, so the alpha must rest at exactly zero.
    world.Step(30);
    EXPECT_EQ(scene.Alpha(), 0.0f);
}

TEST(BloodSplash, TheSwingRunsUntilRemovedAndTheFadeStartsFromAWholeAlpha) {
    engine::World world;
    SplashScene scene;
    scene.splash->Injured();
    EXPECT_TRUE(scene.splash->BeingInjured());
    EXPECT_FLOAT_EQ(scene.Alpha(), 150);
    world.Step(30);
    EXPECT_NEAR(scene.Alpha(), 100, 1e-2);  // half way down
    world.Step(60);
    EXPECT_NEAR(scene.Alpha(), 100, 2);  // half way back up (within a frame: summed frame times)
    EXPECT_TRUE(scene.splash->BeingInjured());

    scene.img->color.a = 0.5f;
    scene.splash->RemoveInjured();
    EXPECT_FALSE(scene.splash->BeingInjured());
    EXPECT_FLOAT_EQ(scene.Alpha(), 127);  // 127.5 truncated
    // Half of 127 is left after half a second, so this fade takes one second, like loopTime; over
    // the hurtTime of 0.5 s it would already be gone.
    world.Step(30);
    EXPECT_NEAR(scene.Alpha(), 63.5f, 1e-2);  // the swing has stopped; only the fade writes
    world.Step(40);
    EXPECT_EQ(scene.Alpha(), 0.0f);
}

TEST(BloodSplash, RestoreClearsAtOnce) {
    engine::World world;
    SplashScene scene;
    scene.splash->Injured();
    world.Step(10);
    scene.splash->Restore();
    EXPECT_EQ(scene.Alpha(), 0.0f);
    // Long enough for several swings, so a swing that survived Restore would show up as a non-zero
    // alpha.
    world.Step(200);
    EXPECT_EQ(scene.Alpha(), 0.0f);
    EXPECT_FALSE(scene.splash->BeingInjured());
}

}  // namespace
}  // namespace game::camera_controls
