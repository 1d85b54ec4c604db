#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/audio/audio_playback.h"
#include "core/audio/type_of_sound.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/json/fields.h"
#include "engine/math/types.h"
#include "engine/scenes/prefabs.h"

namespace game::core {

// Plays one-shot sounds at points of the world on pooled audio objects, which go back to their
// pool when the clip has played.
class PointSoundManager : public engine::Behaviour {
public:
    // One configured sound; several may share a kind, which then sounds in variants.
    struct AudioClipConfig {
        std::string name;
        engine::Prefab specificPointSound;
        AudioClip clip;
        float volume = 1;
        TypeOfSound type = TypeOfSound::None;

        // A row of the sound table: "clip" (required), "name", "length", "volume", "template"
        // and "type" by its name.
        void Visit(engine::Fields& f);
    };

    explicit PointSoundManager(engine::GameObject& owner);

    // The registered player; logs an error and gives null when there is none.
    static PointSoundManager* Instance();
    static PointSoundManager* InstanceOrNull();
    static bool InstanceExists();

    // A random configuration of the kind, at its own volume and template.
    void PlaySoundAtPoint(const engine::Vector3& position, TypeOfSound type);
    void PlaySoundAtPoint(const engine::Vector3& position, const AudioClip& clip, float soundVolume);
    // The first configuration of the name.
    void PlaySoundAtPoint(const engine::Vector3& position, const std::string& soundName);
    void PlayCustomClipAtPoint(const engine::Vector3& position, const AudioClip& clip,
                               const engine::Prefab& audioTemplate = {});
    void Play3DSoundOnPoint(const engine::Vector3& position, const AudioClip& clip);
    // Takes an audio object from the pool (the default template when none is given), plays the
    // clip on it and hands it back after the clip's length.
    void PlaySound(const AudioClip& clip, const engine::Vector3& position, float volume,
                   const engine::Prefab& audioTemplate = {});

    // Reads configurations from a {"sounds": [{"name", "clip", "length", "volume", "type"}]} table;
    // bad rows are logged under the place given and left out.
    static std::vector<AudioClipConfig> ReadClipConfigs(const engine::Json& table,
                                                        std::string_view place = "Audio/PointSounds");

    float CurrentVolume() const { return currentVolume; }

    engine::Prefab pointSound;
    engine::Prefab SamplePointSound3D;
    float Volume = 1;
    std::vector<AudioClipConfig> AudioClips;

protected:
    void Awake() override;

private:
    float currentVolume = 1;
    engine::Subscription volumeSubscription;
};

}  // namespace game::core
