#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"

namespace game::core {

// The one music player of the run: a shuffled playlist in the menu, and the source the car
// radio borrows in the city.
class BackgroundMusic : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    static BackgroundMusic* Instance() { return engine::Instance<BackgroundMusic>::Get(); }
    static BackgroundMusic* InstanceOrNull() { return engine::Instance<BackgroundMusic>::Get(); }
    static bool InstanceExists() { return engine::Instance<BackgroundMusic>::Exists(); }

    engine::AudioSource* GetAudioSource() const { return _thisAudio.Get(); }
    // A timed quest's music: the radio goes off and stays blocked meanwhile.
    void PlayTimeQuestClip();
    void StopTimeQuestClip();
    // Another clip of the playlist than the one just played.
    void PlayOther();
    bool PlaysClips() const { return playClips; }

    std::vector<const engine::AudioClip*> Clips;
    const engine::AudioClip* TimeQuestClip = nullptr;
    float MusicVolumeFactor = 0.5f;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    // The playlist plays only in the menu of a measured device.
    static bool DecidePlayClips();

    engine::Ref<engine::AudioSource> _thisAudio;
    bool playClips = false;
    const engine::AudioClip* lastClip = nullptr;
    engine::Subscription musicListener;
    engine::Subscription sceneListener;
};

}  // namespace game::core
