/*
 * Drives the rendering components and the top-down picture maker through a World made in each
 * test. The World stands before any GameObject, and time moves only when a test calls Step or
 * RunFor, so particle counts can be worked out from rates and lifetimes. Picture tests render into
 * a TopDownPicture, turn world positions into pixel offsets through its area, and compare colour
 * bytes. The file-writing tests then read the result back from disk or look for the logged reason
 * of a refusal.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/render_system.h"
#include "engine/render/screen_capture.h"
#include "engine/web/texture_data.h"
#include "tests/support/temp_path.h"

namespace engine {
namespace {

// Both renderers start on one Material, so a property set on it shows through either of them. The
// first GetMaterial gives the renderer a copy that keeps the shader and the values set so far, and
// later calls return that same copy.
TEST(Material, SharedUntilARendererAsksForItsOwn) {
    World world;
    auto shared = std::make_shared<Material>("Mobile/Diffuse", "Car");
    MeshRenderer& a = GameObject::Create("a").AddComponent<MeshRenderer>();
    MeshRenderer& b = GameObject::Create("b").AddComponent<MeshRenderer>();
    a.SetSharedMaterial(shared);
    b.SetSharedMaterial(shared);
    shared->SetFloat("_Progress", 0.5f);
    EXPECT_FLOAT_EQ(b.SharedMaterial()->GetFloat("_Progress"), 0.5f);
    auto own = a.GetMaterial();
    EXPECT_NE(own, shared);
    EXPECT_EQ(a.GetMaterial(), own);  // made once
    own->SetColor("_Color", {1, 0, 0, 1});
    own->SetMainTextureOffset({0.25f, 0});
    // The shared material is still white: painting the copy red must not reach the other renderer.
    EXPECT_EQ(shared->MainColor(), (Color{1, 1, 1, 1}));
    EXPECT_EQ(own->Shader(), "Mobile/Diffuse");
    EXPECT_FLOAT_EQ(own->GetFloat("_Progress"), 0.5f);
    EXPECT_FLOAT_EQ(own->MainTextureOffset().x, 0.25f);
    MaterialPropertyBlock block;
    block.SetFloat("_Glow", 2);
    // The block belongs to the renderer, so its values never show up as properties of the
    // material.
    b.SetPropertyBlock(block);
    EXPECT_FLOAT_EQ(b.GetPropertyBlock().GetFloat("_Glow"), 2);
    EXPECT_FALSE(shared->HasProperty("_Glow"));
    Shader::SetGlobalMaximumLOD(200);
    RenderSettings::Current().fogColor = {0.1f, 0.2f, 0.3f, 1};
    EXPECT_EQ(Shader::GlobalMaximumLOD(), 200);
}

// With 10 particles a second living 0.5 s and emission ending at 1 s, the last particle is gone by
// about 1.5 s. The checks at 0.5, 1.1 and 1.7 s therefore fall in the emitting, fading and stopped
// phases.
TEST(ParticleSystem, ANonLoopingSystemStopsByItselfAfterItsLastParticle) {
    World world;
    GameObject& fx = GameObject::Create("Blood");
    ParticleSystem& ps = fx.AddComponentWith<ParticleSystem>([](ParticleSystem& p) {
        p.main.duration = 1;
        p.main.loop = false;
        p.main.startLifetime = {0.5f};
        p.emission.rateOverTime = {10};
        p.main.stopAction = ParticleSystemStopAction::Disable;
    });
    int stops = 0;
    auto sub = ps.stopped.Join([&] { ++stops; });
    world.RunFor(0.5);
    EXPECT_TRUE(ps.IsPlaying());
    EXPECT_GT(ps.ParticleCount(), 2);
    world.RunFor(0.6);  // emission ended at 1 s
    EXPECT_FALSE(ps.IsEmitting());
    EXPECT_GT(ps.ParticleCount(), 0);
    world.RunFor(0.6);
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(fx.ActiveSelf());  // its stop action
    fx.SetActive(true);             // plays on being enabled again
    EXPECT_TRUE(ps.IsPlaying());
}

TEST(ParticleSystem, StopEmitClearAndBursts) {
    World world;
    ParticleSystem& ps = GameObject::Create("Sparks").AddComponentWith<ParticleSystem>([](ParticleSystem& p) {
        p.main.playOnAwake = false;
        p.main.startLifetime = {1, 2};
        p.emission.rateOverTime = {0};
        p.emission.bursts = {{0, 5}};
    });
    // Emit adds particles without starting the system, and they must still age while it is not
    // playing. The run of 2.1 s outlasts the longest lifetime of 2 s.
    ps.Emit(3);
    EXPECT_EQ(ps.ParticleCount(), 3);
    EXPECT_FALSE(ps.IsPlaying());
    world.RunFor(2.1);
    EXPECT_EQ(ps.ParticleCount(), 0);
    ps.Play();
    world.Step();
    // The rate is zero, so all five come from the burst at time 0.
    EXPECT_EQ(ps.ParticleCount(), 5);
    ps.Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_EQ(ps.ParticleCount(), 0);

    // A looping system bursts at the start of every cycle.
    ps.main.duration = 0.5f;
    // Ten seconds outlast the whole run, so no particle dies and the bursts add up: three cycles
    // of 5 make 15.
    ps.main.startLifetime = {10};
    ps.Play();
    world.RunFor(1.05);
    EXPECT_EQ(ps.ParticleCount(), 15);  // cycles at 0, 0.5 and 1.0 s

    // Playing a system that is fading out its last particles starts a new cycle.
    ps.main.loop = false;
    ps.Stop();
    world.Step();
    EXPECT_FALSE(ps.IsEmitting());
    ps.Play();
    // A quarter of a second is half of the 0.5 s cycle, so a freshly started cycle must still be
    // emitting even with looping off.
    world.RunFor(0.25);
    EXPECT_TRUE(ps.IsEmitting());
}

TEST(LineRenderer, KeepsItsPointsAndWidth) {
    World world;
    LineRenderer& line = GameObject::Create("Rope").AddComponent<LineRenderer>();
    line.SetPositionCount(3);
    // Only the last point is set, which leaves point 1 to show what growing the line filled in.
    line.SetPosition(2, {0, 0, 5});
    line.SetWidth(0.1f, 0.05f);
    EXPECT_EQ(line.PositionCount(), 3);
    EXPECT_EQ(line.GetPosition(1), Vector3(0, 0, 1));  // grown with copies of the last point
    EXPECT_EQ(line.GetPosition(2), Vector3(0, 0, 5));
    LogCapture log;
    line.SetPosition(7, {1, 1, 1});
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    line.useWorldSpace = false;
    line.GetTransform().SetPosition({1, 0, 0});
    // With useWorldSpace off the points are relative to the object: (0, 0, 5) moved by (1, 0, 0)
    // gives (1, 0, 5).
    EXPECT_EQ(line.WorldPositions()[2], Vector3(1, 0, 5));
}

TEST(ScreenCapture, DrawsRenderersFromAboveAndWritesAPngInsideTheDataFolder) {
    std::filesystem::path dir = tests::UniqueTempPath("brannic_capture_test");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    {
        WorldOptions options;
        // Relative screenshot names are resolved against this folder, and it is also the border
        // they may not cross.
        options.dataDirectory = dir.string();
        World world(options);
        GameObject& house = GameObject::Create("House");
        house.GetTransform().SetPosition({20, 0, 20});
        house.AddComponent<MeshRenderer>().SetLocalBounds({{0, 0, 0}, {2, 2, 2}});
        GameObject::Create("Cam").AddComponent<Camera>();
        // A capture source appends shapes of its own to the picture; this one puts a box in the
        // corner opposite the house.
        world.Module<RenderSystem>().AddCaptureSource([](std::vector<CaptureShape>& out) {
            out.push_back({{{-20, 0, -20}, {1, 1, 1}}, {1, 1, 1, 1}, true});
        });
        TopDownPicture pic = ScreenCapture::RenderTopDown(100, 100);
        // Pixels per world unit: the picture's width over twice the half width of the area. A half
        // width of 25 would give 100 / 50 = 2.
        float scale = 100.0f / (2 * pic.area.extents.x);
        int x = static_cast<int>((20 - pic.area.Min().x) * scale);
        // Rows count downwards while z grows upwards, hence the flip. With the area starting at z
        // = -25 and a scale of 2, z = 20 lies 90 pixels up, which is row 9.
        int y = 99 - static_cast<int>((20 - pic.area.Min().z) * scale);
        // Pixels lie row after row with three bytes each, so the offset plus 2 is the blue byte,
        // expected to be 204.
        size_t i = (static_cast<size_t>(y) * 100 + static_cast<size_t>(x)) * 3;
        EXPECT_EQ(pic.rgb[i + 2], static_cast<uint8_t>(0.8f * 255));  // the mesh colour

        EXPECT_TRUE(ScreenCapture::CaptureScreenshot("shots/city.png", 64, 64));
        LogCapture log;
        EXPECT_FALSE(ScreenCapture::CaptureScreenshot("../escape.png"));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "leaves the data folder"));
        // A link planted under the name leads nowhere, though its target does not exist yet.
        std::filesystem::create_symlink(dir.parent_path() / "brannic_capture_linked.png", dir / "linked.png");
        EXPECT_FALSE(ScreenCapture::CaptureScreenshot("linked.png", 8, 8));
        // The link has to be left as it was, neither replaced by a picture nor written through;
        // that its target was not created is checked after the World is gone.
        EXPECT_TRUE(std::filesystem::is_symlink(dir / "linked.png"));
    }
    EXPECT_FALSE(std::filesystem::exists(dir.parent_path() / "brannic_capture_linked.png"));
    std::ifstream png(dir / "shots" / "city.png", std::ios::binary);
    // A PNG starts with a byte that is not a letter, followed by the letters PNG, so the
    // comparison begins at the second byte.
    char signature[4] = {};
    png.read(signature, 4);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    EXPECT_FALSE(std::filesystem::exists(dir.parent_path() / "escape.png"));
    std::filesystem::remove_all(dir);
}

TEST(ScreenCapture, MarksOfTheCallersKindsAreFittedDrawnAndNamedInTheLegend) {
    World world;
    TopDownExtras extras;
    const Color prop{1, 0.5f, 0, 1};
    // The mark is centred at x = 40 and reaches 2 to each side, so the view has to extend to 42 at
    // least.
    extras.marks.push_back({{{40, 0, -40}, {2, 1, 2}}, prop, false});
    extras.legend.push_back({"props 1", prop});
    TopDownPicture pic = ScreenCapture::RenderTopDown(200, 200, extras);
    EXPECT_GE(pic.area.Max().x, 42.0f);  // the view takes the mark in
    auto at = [&](int x, int y) {
        size_t i = (static_cast<size_t>(y) * 200 + static_cast<size_t>(x)) * 3;
        return std::array<uint8_t, 3>{pic.rgb[i], pic.rgb[i + 1], pic.rgb[i + 2]};
    };
    const float scale = 200.0f / (2 * pic.area.extents.x);
    const int x = static_cast<int>((40 - pic.area.Min().x) * scale);
    const int y = 199 - static_cast<int>((-40 - pic.area.Min().z) * scale);
    // Half green becomes 127, because 0.5 * 255 = 127.5 is cut and not rounded.
    EXPECT_EQ(at(x, y), (std::array<uint8_t, 3>{255, 127, 0}));
    EXPECT_EQ(at(5, 5), (std::array<uint8_t, 3>{255, 127, 0}));  // the legend's swatch
    int lit = 0;                                                 // the name beside it, in light pixels
    for (int yy = 3; yy < 10; ++yy) {
        // Light means high in both red and blue. The orange of the mark has no blue, so swatch
        // pixels cannot be counted as lettering.
        for (int xx = 12; xx < 60; ++xx) lit += at(xx, yy)[0] > 200 && at(xx, yy)[2] > 200 ? 1 : 0;
    }
    EXPECT_GT(lit, 20);
}

TEST(ScreenCapture, APictureIsWrittenWhereTheUserSaysAndReadsBackPixelForPixel) {
    World world;
    GameObject::Create("House").AddComponent<MeshRenderer>().SetLocalBounds({{0, 0, 0}, {2, 2, 2}});
    // Width and height differ, so swapping them anywhere between writing and decoding would fail
    // the size checks.
    const TopDownPicture pic = ScreenCapture::RenderTopDown(48, 32);
    const std::filesystem::path path = tests::UniqueTempPath("brannic_picture.png");
    ASSERT_TRUE(ScreenCapture::WritePng(pic, path.string()));
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    // The bytes are in memory by now; removing the file before the assertions leaves nothing
    // behind when one of them ends the test.
    std::filesystem::remove(path);
    auto decoded = TextureData::Decode(bytes.data(), bytes.size());
    ASSERT_TRUE(decoded.has_value());
    ASSERT_EQ(decoded->width, 48);
    ASSERT_EQ(decoded->height, 32);
    std::vector<uint8_t> rgb;  // the decoder gives RGBA
    for (size_t i = 0; i < decoded->pixels.size(); ++i) {
        // Skips the alpha byte, which is at index 3, 7, 11 and so on, to get the three-byte layout
        // of the picture.
        if (i % 4 != 3) rgb.push_back(decoded->pixels[i]);
    }
    EXPECT_EQ(rgb, pic.rgb);
}

TEST(ScreenCapture, APictureThatCannotBeWrittenIsAnError) {
    World world;
    LogCapture log;
    EXPECT_FALSE(ScreenCapture::WritePng(ScreenCapture::RenderTopDown(8, 8), "/nonexistent-folder/x/pic.png"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "could not write"));
    log.Clear();
    // The device opens, and every write to it fails.
    EXPECT_FALSE(ScreenCapture::WritePng(ScreenCapture::RenderTopDown(64, 64), "/dev/full"));
    // The words after the path are the system's text for a full device, so the error has to come
    // from the failed write and not from opening.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "could not write /dev/full: No space left on device"));
}

}  // namespace
}  // namespace engine
