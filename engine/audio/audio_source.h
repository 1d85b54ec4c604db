#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/math/types.h"

namespace engine {

enum class AudioRolloffMode { Logarithmic, Linear };

// Plays clips at a place. Nothing is heard: the mixer works out, for the listener, what plays
// and how loud, and tests read it.
class AudioSource final : public Component {
public:
    explicit AudioSource(GameObject& owner);
    ~AudioSource() override;

    const AudioClip* Clip() const { return clip_; }
    void SetClip(const AudioClip* clip) { clip_ = clip; }
    // Sets the clip by name from the mixer's list (logged when unknown).
    void SetClip(std::string_view clipName);

    float volume = 1;  // 0..1
    float pitch = 1;   // playback speed
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    // 0: heard the same everywhere; 1: fully placed in the world.
    float spatialBlend = 0;
    float minDistance = 1;
    float maxDistance = 500;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    // Keeps playing while the listener is paused (menus).
    bool ignoreListenerPause = false;

    // Plays the clip from the start (from the pause point after Pause is UnPause's job).
    void Play();
    // Plays after delay seconds.
    void PlayDelayed(float delay);
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const { return playing_; }
    bool IsPaused() const { return paused_; }
    // Seconds into the clip.
    float Time() const { return time_; }
    void SetTime(float seconds);

    // Plays a clip over whatever plays, once, at volumeScale of this source's volume.
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1);
    struct OneShot {
        const AudioClip* clip;
        float volumeScale;
        float time;
    };
    const std::vector<OneShot>& OneShots() const { return oneShots_; }

    // Plays a clip at a point of the world on a new object that goes when the clip ends.
    static AudioSource* PlayClipAtPoint(const AudioClip* clip, const Vector3& position, float volume = 1);

    // Advances playback by real seconds (the mixer calls it each frame).
    void Advance(float dt, bool listenerPaused);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const AudioClip* clip_ = nullptr;
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
    float delay_ = 0;
    bool destroyWhenDone_ = false;
    std::vector<OneShot> oneShots_;
};

}  // namespace engine
