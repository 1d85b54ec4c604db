/*
 * Checks the camera presets: their code tables, lookups, blends between modes, loading of JSON
 * text and the tools' edits. A world comes first, because Preset creates its object in it, and any
 * text has to be in place before that call, since the values are read straight after it. Lookups
 * with one argument answer for the mode in force, and those with a mode name read that mode's own
 * table. Blends advance through TransitionStep, which the tests call by hand after setting
 * deltaTime; the last test leaves it to a running camera mode.
 */
#include "camera_controls/camera/config.h"

#include <gtest/gtest.h>

#include <string>

#include "camera_controls/camera/car_config.h"
#include "camera_controls/camera/collision_config.h"
#include "camera_controls/camera/fly_config.h"
#include "camera_controls/camera/third_person_camera_mode.h"
#include "camera_controls/camera/third_person_config.h"
#include "camera_controls/camera/third_person_config_big.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/files/data_files.h"
#include "tests/camera_controls/camera/camera_rig.h"

namespace game::camera_controls {
namespace {

// A preset on an object of its own, with an optional text given as its resource.
template <class T>
T& Preset(const std::string& text = {}) {
    // The text is set inside the callback, while the component is being made: the tests read
    // parsed values as soon as this returns, with no world step in between.
    return engine::GameObject::Create("Preset").AddComponentWith<T>([&](T& p) {
        // An empty text leaves ResourceAsset alone, and the preset then looks for its own
        // resource, such as "Config/ThirdPersonConfig", to lay over the code table.
        if (!text.empty()) p.ResourceAsset = text;
    });
}

TEST(CameraPreset, CodeTablesHoldTheDefaultsOfEachKind) {
    engine::World world;
    ThirdPersonConfig& third = Preset<ThirdPersonConfig>();
    EXPECT_EQ(third.Params.size(), 12u);
    EXPECT_EQ(third.Params.front().name, "Default");
    EXPECT_EQ(third.GetCurrentMode(), "Default");
    EXPECT_FLOAT_EQ(third.GetFloat("FOV"), 60);
    EXPECT_FLOAT_EQ(third.GetFloat("Aim", "FOV"), 40);
    EXPECT_FLOAT_EQ(third.GetFloat("MeleeAim", "FOV"), 40);
    EXPECT_FLOAT_EQ(third.GetFloat("SuperFlyNearWalls", "RotationYMax"), 50);
    EXPECT_FLOAT_EQ(third.GetFloatMin("SuperFlyNearWalls", "RotationYMin"), -80);
    EXPECT_FLOAT_EQ(third.GetFloat("FollowCoef"), 0.25f);
    EXPECT_FLOAT_EQ(third.GetFloat("Sprint", "FollowCoef"), 1);
    EXPECT_FLOAT_EQ(third.TransitionOf("WallClimb"), 0.25f);
    EXPECT_FLOAT_EQ(Preset<ThirdPersonConfigBIG>().GetFloat("FollowCoef"), 1);
    CarConfig& car = Preset<CarConfig>();
    EXPECT_FLOAT_EQ(car.GetFloatMax("Tank", "Distance"), 100);
    EXPECT_TRUE(car.GetBool("Helicopter", "AutoReset"));
    FlyConfig& fly = Preset<FlyConfig>();
    EXPECT_FALSE(fly.IsFloat("DefaultYRotation"));
    EXPECT_FLOAT_EQ(fly.GetFloatMax("AutoTurnAcceleration"), 10);
    CollisionConfig& collision = Preset<CollisionConfig>();
    EXPECT_EQ(collision.GetSelection("CollisionAlgorithm"), "Simple");
    EXPECT_EQ(collision.GetString("Transformer", "TransparentCollisionTag"), "CameraTransparent");
}

TEST(CameraPreset, LookupsOfWhatAModeLacksReadEmpty) {
    engine::World world;
    ThirdPersonConfig& p = Preset<ThirdPersonConfig>();
    // A number looked up by mode name reads -1 when the mode or the key is absent or the key holds
    // another kind. Vectors read zero, booleans false and texts empty.
    EXPECT_FLOAT_EQ(p.GetFloat("Aim", "Missing"), -1);
    EXPECT_FLOAT_EQ(p.GetFloatMin("NoSuchMode", "FOV"), -1);
    EXPECT_FLOAT_EQ(p.GetFloatMax("Aim", "Orthographic"), -1);  // another kind
    EXPECT_EQ(p.GetVector3("Aim", "Missing"), engine::Vector3(0));
    EXPECT_EQ(p.GetVector2("NoSuchMode", "DeadZone"), engine::Vector2(0));
    EXPECT_FALSE(p.GetBool("Aim", "Missing"));
    EXPECT_EQ(p.GetString("Aim", "Missing"), "");
    EXPECT_EQ(p.GetSelection("Aim", "FOV"), "");
    // Without a mode name an absent number reads 0, where the lookup by mode gives -1.
    EXPECT_FLOAT_EQ(p.GetFloat("Missing"), 0);
    EXPECT_FALSE(p.IsFloat("Orthographic"));
    EXPECT_TRUE(p.IsBool("Orthographic"));
}

TEST(CameraPreset, ASwitchBlendsOverItsTransitionAndTheSameModeChangesNothing) {
    engine::World world;
    ThirdPersonConfig& p = Preset<ThirdPersonConfig>();
    // The world itself is not stepped, so a blend moves by exactly the time given here.
    const auto step = [&](float dt) {
        world.time.deltaTime = dt;
        p.TransitionStep();
    };
    EXPECT_FALSE(p.SetCameraMode("Default"));
    EXPECT_FALSE(p.SetCameraMode("NoSuchMode"));
    std::vector<std::pair<std::string, std::string>> starts;
    // Joined after the two refused switches, so the list covers the switch to "Aim" and its
    // repeat; the single pair checked at the end shows that the repeat raised no event.
    engine::Subscription started =
        p.TransitionStartCallback.Join([&](const std::string& a, const std::string& b) { starts.emplace_back(a, b); });
    ASSERT_TRUE(p.SetCameraMode("Aim"));
    step(0.125f);  // t = 0.5: the ease gives 0.625 of the way
    EXPECT_NEAR(p.GetFloat("FOV"), 47.5f, 1e-4f);
    EXPECT_FALSE(p.SetCameraMode("Aim"));  // no restart
    step(0.0625f);
    EXPECT_GT(p.GetFloat("FOV"), 40);
    EXPECT_LT(p.GetFloat("FOV"), 47.5f);
    // The steps add up to 0.125 + 0.0625 + 0.0625 = 0.25 s, the whole transition. Had the repeated
    // call restarted the blend, only half of it would have run by now and the field of view would
    // be above 40.
    step(0.0625f);
    EXPECT_FLOAT_EQ(p.GetFloat("FOV"), 40);
    step(1);
    EXPECT_FLOAT_EQ(p.GetFloat("FOV"), 40);
    EXPECT_EQ(starts, (std::vector<std::pair<std::string, std::string>>{{"Default", "Aim"}}));
}

TEST(CameraPreset, ASwitchInTheMiddleOfABlendStartsFromTheValuesInForce) {
    engine::World world;
    ThirdPersonConfig& p = Preset<ThirdPersonConfig>();
    world.time.deltaTime = 0.125f;
    p.SetCameraMode("Aim");
    p.TransitionStep();
    ASSERT_NEAR(p.GetFloat("FOV"), 47.5f, 1e-4f);
    p.SetCameraMode("Default");
    // A step of zero time shows where the new blend starts: at 47.5, the value the first one had
    // reached on its way from 60 to 40.
    world.time.deltaTime = 0;
    p.TransitionStep();
    EXPECT_NEAR(p.GetFloat("FOV"), 47.5f, 1e-4f);  // not back at 40 or 60
    // Half of the 0.25 s again, now over the 12.5 degrees left to 60: 47.5 + 0.625 x 12.5 =
    // 55.3125.
    world.time.deltaTime = 0.125f;
    p.TransitionStep();
    EXPECT_NEAR(p.GetFloat("FOV"), 47.5f + 0.625f * (60 - 47.5f), 1e-4f);
}

TEST(CameraPreset, StringsBooleansAndSelectionsTakeTheNewValueOnTheFirstStep) {
    engine::World world;
    CollisionConfig& p = Preset<CollisionConfig>(R"({"Transformer": {"IgnoreCollisionTag": ["String", "Robot"],
        "CollisionAlgorithm": ["Selection", 2, "Simple", "Spherical", "Volumetric"]}})");
    ThirdPersonConfig& third = Preset<ThirdPersonConfig>(R"({"Aim": {"Orthographic": ["Bool", true]}})");
    // So short a step would hardly move a blended number, so a value that has changed after it was
    // taken over whole.
    world.time.deltaTime = 0.001f;
    p.SetCameraMode("Transformer");
    third.SetCameraMode("Aim");
    p.TransitionStep();
    third.TransitionStep();
    EXPECT_EQ(p.currParams.Get<StringParam>("IgnoreCollisionTag")->value, "Robot");
    EXPECT_EQ(p.currParams.Get<SelectionParam>("CollisionAlgorithm")->index, 2);
    EXPECT_TRUE(third.currParams.Get<BoolParam>("Orthographic")->value);
    // The blended copy keeps only the index; the mode's own table answers with the text.
    EXPECT_EQ(p.currParams.Get<SelectionParam>("CollisionAlgorithm")->Selected(), "");
    EXPECT_EQ(p.GetSelection("CollisionAlgorithm"), "Volumetric");
}

TEST(CameraPreset, ATextChangesOnlyWhatItNamesAndAddsModes) {
    engine::World world;
    // Stored under the name a ThirdPersonConfig looks up by itself, so Preset needs no text
    // argument; it has to be there before the preset is created.
    world.resources.AddText("Config/ThirdPersonConfig",
                            R"({"Aim": {"FOV": ["Range", 35, 20, 100]}, "Swim": {"FOV": ["Range", 70, 20, 100]},
                                "Transitions": {"Aim": 0.5}})");
    ThirdPersonConfig& p = Preset<ThirdPersonConfig>();
    EXPECT_FLOAT_EQ(p.GetFloat("Aim", "FOV"), 35);
    EXPECT_FLOAT_EQ(p.GetFloatMin("Aim", "FOV"), 20);
    EXPECT_FLOAT_EQ(p.GetFloat("Aim", "Distance"), 2);
    EXPECT_FLOAT_EQ(p.GetFloat("Crouch", "FOV"), 60);
    EXPECT_FLOAT_EQ(p.TransitionOf("Aim"), 0.5f);
    // A mode only the text has: a full blend to it over the default time, keys it lacks left alone.
    ASSERT_NE(p.FindMode("Swim"), nullptr);
    EXPECT_FLOAT_EQ(p.TransitionOf("Swim"), 0.25f);
    ASSERT_TRUE(p.SetCameraMode("Swim"));
    // One step as long as the transition ends the blend. "Swim" has no "Distance", so the 2 of
    // "Default" stays in force.
    world.time.deltaTime = 0.25f;
    p.TransitionStep();
    EXPECT_FLOAT_EQ(p.GetFloat("FOV"), 70);
    EXPECT_FLOAT_EQ(p.GetFloat("Distance"), 2);
}

TEST(CameraPreset, MalformedEntriesAreSkippedWithALogLine) {
    struct Case {
        const char* text;
        // Whether one warning is expected. A mode that is not an object, as in the last case, is
        // passed over without one.
        bool logged;
    };
    const Case cases[] = {
        {R"({"Aim": {"FOV": ["Wide", 35], "Distance": ["Range", 5, 0, 10]}})", true},
        {R"({"Aim": {"FOV": ["Range", "35", 20, 100], "Distance": ["Range", 5, 0, 10]}})", true},
        {R"({"Aim": {"FOV": ["Range", 35], "Distance": ["Range", 5, 0, 10]}})", true},
        {R"({"Aim": {"FOV": 35, "Distance": ["Range", 5, 0, 10]}})", true},
        {R"({"Aim": {"Distance": ["Range", 5, 0, 10]}, "Transitions": {"Aim": "fast"}})", true},
        {R"({"Aim": {"Distance": ["Range", 5, 0, 10]}, "Default": 3})", false},
    };
    for (const Case& c : cases) {
        engine::World world;
        engine::LogCapture log;
        ThirdPersonConfig& p = Preset<ThirdPersonConfig>(c.text);
        // The bad entries leave the 40 and the 0.25 s of the code table in place, while the good
        // "Distance" is still read as 5: one bad entry does not drop the rest of the text.
        EXPECT_FLOAT_EQ(p.GetFloat("Aim", "FOV"), 40) << c.text;
        EXPECT_FLOAT_EQ(p.GetFloat("Aim", "Distance"), 5) << c.text;
        EXPECT_FLOAT_EQ(p.TransitionOf("Aim"), 0.25f) << c.text;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.logged ? 1 : 0) << c.text;
    }
    // Whole texts that give no modes. The array and the blank ones are ignored silently, the
    // cut-off one costs one warning, and the code table stays in force. Preset treats the empty
    // one as no text.
    for (const char* whole : {"[1, 2]", "", "   ", "{\"Aim\": "}) {
        engine::World world;
        engine::LogCapture log;
        ThirdPersonConfig& p = Preset<ThirdPersonConfig>(whole);
        EXPECT_FLOAT_EQ(p.GetFloat("Aim", "FOV"), 40) << whole;
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), std::string(whole) == "{\"Aim\": " ? 1 : 0) << whole;
    }
}

TEST(CameraPreset, AParameterPastItsNumbersRangeIsRefusedAndAnExtraValueOnlyLogged) {
    engine::World world;
    engine::LogCapture log;
    // 1e10 is past the range of an int and 1e300 past that of a float, so both entries are skipped
    // and the old values stay. In the last entry the type name is element 0, so the extra 4 is
    // element [4]; the 2 before it is still used.
    CollisionConfig& collision = Preset<CollisionConfig>(R"({"Default": {"CollisionAlgorithm": ["Selection", 1e10,
        "Simple", "Spherical"], "MinDistance": ["Range", 1e300, 0, 10]}, "Transformer": {"MinDistance": ["Range", 2, 0, 10, 4]}})");
    EXPECT_EQ(collision.GetSelection("Default", "CollisionAlgorithm"), "Simple");
    EXPECT_FLOAT_EQ(collision.GetFloat("Default", "MinDistance"), 0.5f);
    EXPECT_FLOAT_EQ(collision.GetFloat("Transformer", "MinDistance"), 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "camera preset CollisionConfig.Default.CollisionAlgorithm.index: out of range; skipped"));
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning,
                     "camera preset CollisionConfig.Default.MinDistance.value: 1e+300 is out of range; skipped"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "camera preset CollisionConfig.Transformer.MinDistance[4]: unknown field; ignored"));
}

TEST(CameraPreset, ASelectionWithoutOptionsOrOutOfRangeReadsEmpty) {
    engine::World world;
    // Unlike 1e10 above, 1 and 7 are accepted on loading, and the lookup then finds no option
    // behind them. The text's options replace the table's list as a whole, so index 1 has nothing
    // to name in the first entry.
    CollisionConfig& p = Preset<CollisionConfig>(R"({"Default": {"CollisionAlgorithm": ["Selection", 1]},
        "Transformer": {"CollisionAlgorithm": ["Selection", 7, "Simple"]}})");
    EXPECT_EQ(p.GetSelection("Default", "CollisionAlgorithm"), "");
    EXPECT_EQ(p.GetSelection("Transformer", "CollisionAlgorithm"), "");
}

TEST(CameraPreset, TheDataFolderCopyIsReadInDevelopmentBuildsOnly) {
    for (bool development : {false, true}) {
        engine::WorldOptions options;
        options.developmentBuild = development;
        engine::World world(options);
        world.resources.AddText("Config/ThirdPersonConfig", R"({"Aim": {"FOV": ["Range", 35, 20, 100]}})");
        const std::string path = "Prefabs/Managers/GameCamera/Resources/Config/ThirdPersonConfig.json";
        // The file is written in both passes, so the first one shows that it is there and passed
        // over: 35 from the resource, against 33 from the data folder in a development build.
        ASSERT_TRUE(engine::DataFiles::Current().WriteText(path, R"({"Aim": {"FOV": ["Range", 33, 20, 100]}})"));
        ThirdPersonConfig& p = Preset<ThirdPersonConfig>();
        EXPECT_EQ(p.DefaultConfigPath(), path);
        EXPECT_FLOAT_EQ(p.GetFloat("Aim", "FOV"), development ? 33 : 35);
    }
}

TEST(CameraPreset, ToolsEditModesAndWriteTheTextBack) {
    engine::WorldOptions options;
    // Needed for the second preset below, which finds the written copy only in a development
    // build.
    options.developmentBuild = true;
    engine::World world(options);
    CollisionConfig& p = Preset<CollisionConfig>();
    p.SetSelection("Default", "CollisionAlgorithm", std::string_view("Volumetric"));
    p.SetSelection("Default", "CollisionAlgorithm", std::string_view("Cubic"));  // not an option
    EXPECT_EQ(p.GetSelection("CollisionAlgorithm"), "Volumetric");
    // Set before AddMode, so the copy carries the 1.5 that is read back at the end.
    p.SetFloat("Default", "MinDistance", 1.5f);
    p.SetFloat("Default", "NoSuchKey", 1.5f);
    p.AddMode("Tight");
    EXPECT_EQ(p.GetSelection("Tight", "CollisionAlgorithm"), "Volumetric");  // a full copy
    EXPECT_FLOAT_EQ(p.TransitionOf("Tight"), 0.25f);
    p.DeleteMode("Transformer");
    EXPECT_EQ(p.FindMode("Transformer"), nullptr);
    ASSERT_TRUE(p.Serialize(p.DefaultConfigPath()));
    CollisionConfig& again = Preset<CollisionConfig>();  // reads the written copy
    EXPECT_FLOAT_EQ(again.GetFloat("Tight", "MinDistance"), 1.5f);
    EXPECT_EQ(again.GetSelection("Tight", "CollisionAlgorithm"), "Volumetric");
}

// The mode runs its preset's blend once more each frame: a 0.25 s switch is done in 0.125 s.
TEST(CameraPreset, TheOwningModeBlendsTwicePerFrame) {
    // Frames of 0.0125 s: five blended twice make 0.125 s, half the switch, and 60 - 0.625 x 20 =
    // 47.5.
    testing::CameraRig rig(1.0 / 80.0);
    auto& mode = rig.Add<ThirdPersonCameraMode, ThirdPersonConfig>("ThirdPerson");
    rig.Start(&mode);
    rig.world.Step();
    mode.SetCameraConfigMode("Aim");
    Config& preset = *mode.config;
    rig.world.Step(5);  // 0.0625 s of play, 0.125 s of blend
    EXPECT_NEAR(preset.GetFloat("FOV"), 47.5f, 1e-3f);
    // Eleven frames in all make 0.275 s of blend, past the 0.25 s needed.
    rig.world.Step(6);
    EXPECT_FLOAT_EQ(preset.GetFloat("FOV"), 40);
    EXPECT_FLOAT_EQ(rig.camera->fieldOfView, 40);
}

}  // namespace
}  // namespace game::camera_controls
