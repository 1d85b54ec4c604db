/*
 * Holds the playback state of one main clip and a list of one-shots that run over it. The control
 * methods only set flags and times; the clocks move in Advance, which the mixer calls for sources
 * registered by OnEnable. playing_ and paused_ are never both true, and a paused clip keeps its
 * time_ and any delay_ left.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_mixer.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

AudioSource::AudioSource(GameObject& owner) : Component(owner) {}

AudioSource::~AudioSource() {
    if (auto* mixer = GetWorld().FindModule<AudioMixer>()) mixer->Remove(this);
}

void AudioSource::SetClip(std::string_view clipName) {
    clip_ = GetWorld().Module<AudioMixer>().Clip(clipName);
}

void AudioSource::OnEnable() {
    GetWorld().Module<AudioMixer>().Add(this);
    if (playOnAwake && clip_ != nullptr) Play();
}

void AudioSource::OnDisable() {
    Stop();
    oneShots_.clear();
    if (auto* mixer = GetWorld().FindModule<AudioMixer>()) mixer->Remove(this);
}

void AudioSource::Play() {
    if (clip_ == nullptr) {
        Log::Warningf("{}: an audio source without a clip cannot play", Name());
        return;
    }
    if (!IsActiveAndEnabled()) {
        Log::Warningf("{}: an inactive or disabled audio source cannot play", Name());
        return;
    }
    playing_ = true;
    paused_ = false;
    time_ = 0;
    delay_ = 0;
}

void AudioSource::PlayDelayed(float delay) {
    Play();
    // Play clears delay_, so the delay is set after it, and only if Play did not refuse to start.
    if (playing_) delay_ = std::max(0.0f, delay);
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
    delay_ = 0;
}

void AudioSource::Pause() {
    if (!playing_) return;
    playing_ = false;
    paused_ = true;
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    playing_ = true;
}

void AudioSource::SetTime(float seconds) {
    float length = clip_ != nullptr ? clip_->length : 0.0f;
    // Limited to the clip's length; without a clip the time becomes 0.
    time_ = std::clamp(seconds, 0.0f, length);
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
    if (clip == nullptr) {
        Log::Warningf("{}: PlayOneShot was given no clip", Name());
        return;
    }
    if (!IsActiveAndEnabled()) return;
    oneShots_.push_back({clip, std::max(0.0f, volumeScale), 0});
}

AudioSource* AudioSource::PlayClipAtPoint(const AudioClip* clip, const Vector3& position, float volume) {
    if (clip == nullptr) {
        Log::Warning("PlayClipAtPoint was given no clip");
        return nullptr;
    }
    GameObject& g = GameObject::Create("One shot audio");
    g.GetTransform().SetPosition(position);
    AudioSource& s = g.AddComponent<AudioSource>();
    s.clip_ = clip;
    s.volume = volume;
    s.spatialBlend = 1;
    s.destroyWhenDone_ = true;
    // clip_ is set only after AddComponent returns, so an OnEnable run inside it finds nothing to
    // play; hence the explicit start.
    s.Play();
    return &s;
}

void AudioSource::Advance(float dt, bool listenerPaused) {
    if (listenerPaused && !ignoreListenerPause) return;
    // A negative pitch counts as 0: the clip stands still rather than playing backwards.
    float step = dt * std::max(0.0f, pitch);
    for (OneShot& o : oneShots_) o.time += step;
    std::erase_if(oneShots_, [](const OneShot& o) { return o.time >= o.clip->length; });
    // One-shots are advanced above this check, so they run on while the main clip is paused or
    // stopped.
    if (!playing_ || clip_ == nullptr) return;
    if (delay_ > 0) {
        delay_ -= dt;
        if (delay_ > 0) return;
        // The delay runs in real seconds, and what the frame has left over goes into the clip at
        // its pitch: delay 0.1, dt 0.25 and pitch 2 leave 0.15 s, a step of 0.3.
        step = -delay_ * std::max(0.0f, pitch);
        delay_ = 0;
    }
    time_ += step;
    if (time_ < clip_->length) return;
    // Subtracting whole lengths keeps the overshoot: 1.25 s in a 1 s clip becomes 0.25. A zero
    // length must not enter the loop, which would never end, so such a clip stops instead.
    if (loop && clip_->length > 0) {
        while (time_ >= clip_->length) time_ -= clip_->length;
        return;
    }
    Stop();
    if (destroyWhenDone_) Destroy(&GetGameObject());
}

}  // namespace engine
