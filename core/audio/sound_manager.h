#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/event.h"
#include "engine/core/instance.h"
#include "engine/math/types.h"

namespace game::core {

struct AudioClip;

// The sound and music volumes every player of audio follows, with their change events. One per
// World, made on first use.
class SoundManager {
public:
    enum class SoundType { Sound = 0, Music = 1, GameSound = 2 };
    using Handler = std::function<void(float)>;

    // Starts from the stored volumes.
    SoundManager();
    SoundManager(const SoundManager&) = delete;
    SoundManager& operator=(const SoundManager&) = delete;

    // The World's sound manager, made on first use.
    static SoundManager& instance() { return engine::Instance<SoundManager>::Require(); }
    static SoundManager* InstanceOrNull() { return engine::Instance<SoundManager>::GetIfMade(); }
    static bool InstanceExists() { return engine::Instance<SoundManager>::Exists(); }

    // Raises SoundChanged and GameSoundChanged (0 while muted), then stores the value.
    void SetSoundValue(float value);
    // Raises MusicChanged (0 while muted), then stores the value.
    void SetMusicValue(float value);
    float GetSoundValue() const { return _soundValue; }
    float GetMusicValue() const { return _musicValue; }
    // Music gives the music value, every other type the sound value.
    float GetValueByType(SoundType type) const;
    void SetValueByType(float value, SoundType type);

    // Setting a mute flag raises its channel's event again with 0 or the restored value.
    bool SoundMuted() const { return _soundMuted; }
    void SetSoundMuted(bool muted);
    bool GameSoundMuted() const { return _gameSoundMuted; }
    void SetGameSoundMuted(bool muted);
    bool MusicMuted() const { return _musicMuted; }
    void SetMusicMuted(bool muted);

    // Joins the event of the type for as long as the subscription lives (a member of the
    // listening component, so a listener never outlives what it calls into); an empty
    // subscription for a type outside the three.
    [[nodiscard]] engine::Subscription AddValueChangeListener(SoundType type, Handler handler);
    [[nodiscard]] engine::Subscription AddValueChangeByType(SoundType type, Handler handler) {
        return AddValueChangeListener(type, std::move(handler));
    }

    // Plays a clip once at a point with the stored music or sound value, ignoring mutes.
    static void PlaySoundAtPosition(const AudioClip& clip, const engine::Vector3& position, SoundType type);

    engine::Event<float> SoundChanged;
    engine::Event<float> GameSoundChanged;
    engine::Event<float> MusicChanged;

private:
    engine::Event<float>* EventOf(SoundType type);

    bool _soundMuted = false;
    bool _gameSoundMuted = false;
    bool _musicMuted = false;
    float _soundValue = -1;
    float _musicValue = -1;
};

}  // namespace game::core
