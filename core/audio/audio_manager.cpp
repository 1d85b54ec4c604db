/*
 * Turns clip names into calls on the current AudioPlayback, with effects going to soundSource and
 * music to musicSource. Each call looks the playback up afresh, and a missing playback or source
 * object makes it a quiet no-op. The clip lists are public and can also be replaced by
 * ReadClipLists; a name plays only once its list holds it.
 */
#include "core/audio/audio_manager.h"

#include "engine/core/log.h"

namespace game::core {
namespace {

const AudioClip* FindClip(const std::vector<AudioClip>& clips, const std::string& name) {
    // Names have to match exactly and the first match wins, so a later duplicate is not reached.
    // The pointer goes into the vector passed in and lasts only as long as that list is unchanged.
    for (const AudioClip& clip : clips) {
        if (clip.name == name) return &clip;
    }
    return nullptr;
}

// The shipped lists of named effects and music.
struct ClipLists {
    std::vector<AudioClip> soundsFX;
    std::vector<AudioClip> musics;
    void Visit(engine::Fields& f) {
        f.Rows("soundsFX", soundsFX);
        f.Rows("musics", musics);
    }
};

}  // namespace

void AudioManager::Awake() {
    engine::Instance<AudioManager>::Claim(*this);
}

void AudioManager::Start() {
    isPlayMusic = true;
}

void AudioManager::PlayOneShot(const std::string& name, float volume) {
    const AudioClip* clip = FindClip(soundsFX, name);
    AudioPlayback* playback = AudioPlayback::Current();
    if (clip == nullptr || playback == nullptr || !soundSource) return;
    playback->PlayOneShot(*soundSource, *clip, volume);
}

void AudioManager::PlayMusic(const std::string& name, float volume, bool loop) {
    const AudioClip* clip = FindClip(musics, name);
    AudioPlayback* playback = AudioPlayback::Current();
    if (clip == nullptr || playback == nullptr || !musicSource) return;
    playback->Play(*musicSource, *clip, volume, loop);
}

void AudioManager::PauseAudio() {
    if (AudioPlayback* playback = AudioPlayback::Current()) playback->SetListenerPaused(true);
}

void AudioManager::ResumeAudio() {
    if (AudioPlayback* playback = AudioPlayback::Current()) playback->SetListenerPaused(false);
}

void AudioManager::Stop() {
    isPlayMusic = false;
    AudioPlayback* playback = AudioPlayback::Current();
    if (playback == nullptr) return;
    // Stops both sources, while Pause and Resume act on the music source alone.
    if (musicSource) playback->Stop(*musicSource);
    if (soundSource) playback->Stop(*soundSource);
}

void AudioManager::Pause() {
    isPlayMusic = false;
    AudioPlayback* playback = AudioPlayback::Current();
    if (playback != nullptr && musicSource) playback->Pause(*musicSource);
}

void AudioManager::Resume() {
    isPlayMusic = false;
    AudioPlayback* playback = AudioPlayback::Current();
    if (playback != nullptr && musicSource) playback->Resume(*musicSource);
}

void AudioManager::ReadClipLists(const engine::Json& table, std::string_view place) {
    // Reads into a local first, so a table that ReadRow refuses leaves the current lists as they
    // were. An accepted table replaces both lists instead of adding to them.
    ClipLists lists;
    if (!engine::ReadRow(table, lists, place)) return;
    soundsFX = std::move(lists.soundsFX);
    musics = std::move(lists.musics);
}

}  // namespace game::core
