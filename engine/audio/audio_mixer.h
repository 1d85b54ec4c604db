#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/world.h"

namespace engine {

class AudioListener;
class AudioSource;

// The World's headless sound: the clips by name, the sources, the listener, and what each
// source plays at what gain for the listener.
class AudioMixer : public WorldModule {
public:
    explicit AudioMixer(World& world);
    ~AudioMixer() override;

    // ---- Clips ----
    const AudioClip* AddClip(std::string name, float length);
    // Reads a clip list ({"clips": [{"name", "length"}...]}) from a resource path; how many were read.
    int LoadClips(std::string_view path);
    // A clip by name; null (logged) when the content has none.
    const AudioClip* Clip(std::string_view name) const;
    bool HasClip(std::string_view name) const { return clips_.find(name) != clips_.end(); }

    // ---- What is heard ----
    struct Voice {
        const AudioSource* source;
        std::string clip;
        float gain;  // effective, for the listener
        float time;  // seconds into the clip
        bool oneShot;
    };
    // Every clip playing now, in source creation order.
    std::vector<Voice> Voices() const;
    // The gain of a source for the listener: volume, listener volume and pause, distance.
    float Gain(const AudioSource& source) const;
    // Whether a clip of the name plays anywhere (audibly or not).
    bool IsPlaying(std::string_view clipName) const;
    AudioListener* Listener() const;

    bool paused = false;
    float listenerVolume = 1;

    // Advances every source by the frame's real time (the frame hook calls it).
    void Step();

    void Add(AudioSource* source);
    void Remove(AudioSource* source);
    void AddListener(AudioListener* listener);
    void RemoveListener(AudioListener* listener);

private:
    World& world_;
    uint64_t hook_ = 0;
    std::map<std::string, AudioClip, std::less<>> clips_;
    std::vector<AudioSource*> sources_;
    std::vector<AudioListener*> listeners_;
    bool stepping_ = false;
};

}  // namespace engine
