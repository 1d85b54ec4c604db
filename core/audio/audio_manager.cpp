#include "core/audio/audio_manager.h"

#include "engine/core/log.h"

namespace game::core {
namespace {

const AudioClip* FindClip(const std::vector<AudioClip>& clips, const std::string& name) {
    for (const AudioClip& clip : clips) {
        if (clip.name == name) return &clip;
    }
    return nullptr;
}

std::vector<AudioClip> ReadList(const engine::Json& table, const char* key) {
    std::vector<AudioClip> clips;
    auto list = table.find(key);
    if (list == table.end() || !list->is_array()) return clips;
    for (const engine::Json& entry : *list) {
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) continue;
        AudioClip clip;
        clip.name = entry["name"].get<std::string>();
        if (entry.contains("length") && entry["length"].is_number()) clip.length = entry["length"].get<float>();
        clips.push_back(std::move(clip));
    }
    return clips;
}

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

void AudioManager::ReadClipLists(const engine::Json& table) {
    soundsFX = ReadList(table, "soundsFX");
    musics = ReadList(table, "musics");
}

}  // namespace game::core
