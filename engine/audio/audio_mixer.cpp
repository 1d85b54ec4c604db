/*
 * Works out what would be heard, without producing sound. A frame hook runs Step, which advances
 * the registered sources by unscaled time; Voices reads their state on request and scales it by
 * Gain for the listener added last. Sources and listeners are raw pointers that the mixer does not
 * own, so they have to remove themselves before they are destroyed.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/json/fields.h"
#include "engine/math/mathf.h"

namespace engine {

AudioMixer::AudioMixer(World& world) : world_(world) {
    // The lambda captures this, which is why the destructor must remove the hook.
    hook_ = world.AddHook(FramePhase::Update, 20, [this] { Step(); });
}

AudioMixer::~AudioMixer() {
    world_.RemoveHook(hook_);
}

const AudioClip* AudioMixer::AddClip(std::string name, float length) {
    // Adding a known name updates the entry in place. Map entries do not move, so clip pointers
    // held by sources stay valid and see the new length.
    AudioClip& clip = clips_[name];
    clip.name = std::move(name);
    clip.length = std::max(0.0f, length);
    return &clip;
}

void AudioClip::Visit(Fields& f) {
    f.Required("name", name);
    f.Required("length", length);
}

namespace {

// A clip list kept under "clips" of a larger table.
struct ClipList {
    std::vector<AudioClip> clips;
    void Visit(Fields& f) { f.Rows("clips", clips); }
};

}  // namespace

int AudioMixer::LoadClips(std::string_view path) {
    auto json = world_.resources.LoadJson(path);
    if (!json) return 0;
    // The list stands alone or under "clips".
    ClipList list;
    if (json->is_array()) {
        list.clips = ReadRows<AudioClip>(*json, path);
    } else if (!ReadRow(*json, list, path)) {
        return 0;
    }
    for (AudioClip& clip : list.clips) AddClip(std::move(clip.name), clip.length);
    // Counts rows read, so a name listed twice counts twice though it fills one entry.
    return static_cast<int>(list.clips.size());
}

const AudioClip* AudioMixer::Clip(std::string_view name) const {
    auto it = clips_.find(name);
    if (it == clips_.end()) {
        Log::Warningf("no audio clip named '{}'", name);
        return nullptr;
    }
    return &it->second;
}

AudioListener* AudioMixer::Listener() const {
    return listeners_.empty() ? nullptr : listeners_.back();
}

float AudioMixer::Gain(const AudioSource& s) const {
    AudioListener* listener = Listener();
    if (listener == nullptr || s.mute) return 0;
    if (paused && !s.ignoreListenerPause) return 0;
    float gain = Clamp01(s.volume) * listenerVolume;
    if (s.spatialBlend > 0) {
        float d = Distance(listener->GetTransform().Position(), s.GetTransform().Position());
        // The floor keeps a zero minDistance from silencing logarithmic sources at every distance.
        // With maxD no smaller than minD, the linear branch never divides by zero: equal limits
        // are settled by the two comparisons first.
        float minD = std::max(1e-4f, s.minDistance);
        float maxD = std::max(minD, s.maxDistance);
        float attenuation = 1;
        if (s.rolloffMode == AudioRolloffMode::Linear) {
            // With limits 1 and 5, a distance of 3 gives 1 - 2/4 = 0.5.
            attenuation = d <= minD ? 1.0f : (d >= maxD ? 0.0f : 1.0f - (d - minD) / (maxD - minD));
        } else {
            // Past maxD the gain stops falling but does not reach zero: limits 1 and 500 leave
            // 0.002.
            attenuation = d <= minD ? 1.0f : minD / std::min(d, maxD);
        }
        // spatialBlend mixes the unattenuated and attenuated gains: an attenuation of 0.5 at blend
        // 0.5 gives 0.75.
        gain *= Lerp(1.0f, attenuation, Clamp01(s.spatialBlend));
    }
    return gain;
}

std::vector<AudioMixer::Voice> AudioMixer::Voices() const {
    std::vector<Voice> out;
    for (const AudioSource* s : sources_) {
        if (s == nullptr) continue;
        float gain = Gain(*s);
        // A source waiting out a PlayDelayed is already listed here, at time 0. One-shots are
        // listed even when the main clip is paused or stopped.
        if (s->IsPlaying() && s->Clip() != nullptr) out.push_back({s, s->Clip()->name, gain, s->Time(), false});
        for (const auto& o : s->OneShots()) out.push_back({s, o.clip->name, gain * o.volumeScale, o.time, true});
    }
    return out;
}

bool AudioMixer::IsPlaying(std::string_view clipName) const {
    for (const Voice& v : Voices()) {
        if (v.clip == clipName) return true;
    }
    return false;
}

void AudioMixer::Step() {
    stepping_ = true;
    const float dt = static_cast<float>(world_.time.unscaledDeltaTime);
    // Advancing may add sources. The fixed count leaves those for the next frame, and indexing
    // survives a reallocation of the list.
    const size_t count = sources_.size();
    for (size_t i = 0; i < count; ++i) {
        if (AudioSource* s = sources_[i]) s->Advance(dt, paused);
    }
    stepping_ = false;
    std::erase(sources_, nullptr);
}

void AudioMixer::Add(AudioSource* source) {
    if (std::find(sources_.begin(), sources_.end(), source) == sources_.end()) sources_.push_back(source);
}

void AudioMixer::Remove(AudioSource* source) {
    auto it = std::find(sources_.begin(), sources_.end(), source);
    if (it == sources_.end()) return;
    // During a step the slot is only nulled, so that later sources keep their index and none is
    // skipped; Step erases the nulls at its end.
    if (stepping_)
        *it = nullptr;
    else
        sources_.erase(it);
}

void AudioMixer::AddListener(AudioListener* listener) {
    // Removing first prevents duplicates and moves a listener added again to the back, where it is
    // the live one. When that one goes, the one before it takes over.
    RemoveListener(listener);
    listeners_.push_back(listener);
}

void AudioMixer::RemoveListener(AudioListener* listener) {
    std::erase(listeners_, listener);
}

}  // namespace engine
