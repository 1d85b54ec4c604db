/*
 * Tests the music player of the menus and the canvas scaling of the UI manager. The fixture puts
 * an audio source and UIAudioManager on one object and runs a world step, so tests begin after
 * start-up. Music is chosen by clip name, and the results are read from the source itself. The
 * scaling test sets a screen resolution first and reads the scaler's match value after a step.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_scaler.h"
#include "frontend/ui/base_ui_manager.h"
#include "frontend/ui/ui_audio_manager.h"

namespace game::frontend {
namespace {

struct MusicFixture {
    engine::World world;
    engine::AudioClip theme{"SavingTheWorld", 120};
    engine::AudioClip other{"Other", 60};
    engine::AudioSource* music = nullptr;
    UIAudioManager* audio = nullptr;

    MusicFixture() {
        engine::GameObject& object = engine::GameObject::Create("AudioManager");
        music = &object.AddComponent<engine::AudioSource>();
        // Keeps the source silent at start-up, so that what plays later comes from PlayMusic.
        music->playOnAwake = false;
        audio = &object.AddComponentWith<UIAudioManager>([&](UIAudioManager& a) {
            // The wanted clip is second in the list, so taking the first entry instead of matching
            // the name would fail.
            a.musics = {&other, &theme};
            a.musicAudioSource = music;
        });
        world.Step();
    }
};

TEST(UIAudioManager, PlayingTheClipAlreadyPlayingStartsItAgainFromTheBeginning) {
    MusicFixture f;
    f.audio->PlayMusic("SavingTheWorld", 0.9f, true);
    EXPECT_EQ(f.music->Clip(), &f.theme);
    EXPECT_TRUE(f.music->IsPlaying());
    EXPECT_TRUE(f.music->loop);
    EXPECT_FLOAT_EQ(f.music->volume, 0.9f);
    // Moves the playhead away from the start. Without this the time would be 0 anyway, and the
    // check for 0 below would prove nothing.
    f.music->SetTime(42);
    f.audio->PlayMusic("SavingTheWorld", 0.5f, false);
    EXPECT_EQ(f.music->Clip(), &f.theme);
    EXPECT_TRUE(f.music->IsPlaying());
    EXPECT_FLOAT_EQ(f.music->Time(), 0);
    EXPECT_FALSE(f.music->loop);
    EXPECT_FLOAT_EQ(f.music->volume, 0.5f);
}

TEST(UIAudioManager, IsPlayMusicIsSetAtStartAndClearedByPauseResumeAndStop) {
    struct Case {
        const char* name;
        // A pointer to a member function lets one loop body run the three calls, each on a fresh
        // fixture so that the flag starts out true again.
        void (UIAudioManager::*call)();
    };
    const Case cases[] = {
        {"Pause", &UIAudioManager::Pause}, {"Resume", &UIAudioManager::Resume}, {"Stop", &UIAudioManager::Stop}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MusicFixture f;
        EXPECT_TRUE(f.audio->IsPlayMusic);
        f.audio->PlayMusic("SavingTheWorld", 1, true);
        (f.audio->*c.call)();
        // Resume clears the flag as well, so IsPlayMusic does not tell whether music is sounding
        // at the moment.
        EXPECT_FALSE(f.audio->IsPlayMusic);
    }
}

TEST(BaseUIManager, TheCanvasFollowsTheWidthOnATabletAndTheHeightOnAPhone) {
    struct Case {
        const char* name;
        int width, height;
        float match;
    };
    // The tablet's sides are in a ratio of 4:3 (about 1.33) and the phone's 16:9 (about 1.78). A
    // match of 0 scales the canvas by width, 1 by height.
    const Case cases[] = {{"tablet", 2048, 1536, 0}, {"phone", 1920, 1080, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::World world;
        engine::Screen::SetResolution(c.width, c.height);
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        engine::CanvasScaler& scaler = canvas.AddComponent<engine::CanvasScaler>();
        // Halfway is neither expected result, so both cases fail if the manager leaves the scaler
        // alone.
        scaler.matchWidthOrHeight = 0.5f;
        engine::GameObject::Create("UIManager").AddComponentWith<BaseUIManager>([&](BaseUIManager& ui) {
            ui.canvasScaler = &scaler;
        });
        world.Step();
        EXPECT_FLOAT_EQ(scaler.matchWidthOrHeight, c.match);
    }
}

}  // namespace
}  // namespace game::frontend
