#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/json/json_fwd.h"
#include "engine/math/types.h"

namespace game::core {

// A clip as the game's sound lists name it: the engine's clip name and its length in seconds.
struct AudioClip {
    std::string name;
    float length = 0;
    bool IsSet() const { return !name.empty(); }
    bool operator==(const AudioClip&) const = default;

    // A row of the sound lists: "name", and "length" (0 when left out).
    void Visit(engine::Fields& f);
};

// What the game's sound code needs of the engine's audio layer: starting clips on the audio
// source of an object, and source volumes. The engine's audio layer serves by default; tests may
// install another implementation on their World.
class AudioPlayback {
public:
    virtual ~AudioPlayback() = default;

    // The installed playback of the current World, else the engine's; null without a World.
    static AudioPlayback* Current();
    // Installs playback for the current World (null removes it); the caller keeps it alive.
    static void Install(AudioPlayback* playback);

    // Whether the object carries an audio source.
    virtual bool HasSource(const engine::GameObject& object) const = 0;
    // Puts the clip and volume on the object's audio source and starts it once.
    virtual void Play(engine::GameObject& object, const AudioClip& clip, float volume, bool loop) = 0;
    // Plays the clip once over whatever the object's source plays.
    virtual void PlayOneShot(engine::GameObject& object, const AudioClip& clip, float volume) = 0;
    virtual void SetVolume(engine::GameObject& object, float volume) = 0;
    virtual void Stop(engine::GameObject& object) = 0;
    virtual void Pause(engine::GameObject& object) = 0;
    virtual void Resume(engine::GameObject& object) = 0;
    // Plays a clip once at a point on a temporary source.
    virtual void PlayClipAtPoint(const AudioClip& clip, const engine::Vector3& position, float volume) = 0;
    // Pauses or resumes every sound of the application (the listener).
    virtual void SetListenerPaused(bool paused) = 0;
};

}  // namespace game::core
