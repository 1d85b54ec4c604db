#pragma once

#include "core/audio/radio_station.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game::core {

// The car radio: stations keep playing in the background while another is chosen, so coming
// back resumes where the station would be now. It plays on the background music's source.
class RadioManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    static RadioManager* Instance() { return engine::Instance<RadioManager>::Get(); }
    static RadioManager* InstanceOrNull() { return engine::Instance<RadioManager>::Get(); }
    static bool InstanceExists() { return engine::Instance<RadioManager>::Exists(); }

    // On a random station (nothing while blocked).
    void EnableRadio();
    // Off (only while on).
    void DisableRadio();
    void NextStation();
    void PrevStation();
    // Shows the current station and plays where it would be now.
    void EnableStation();
    // Records where the current station was left.
    void DisableStation();
    // A new clip from the start once the last one has ended.
    void NextClip();
    // A clip of the station other than the current one (0 with one clip or none).
    int GetRandomIndex(const RadioStation& station) const;

    bool IsOn() const { return isPlay; }
    int CurrentStation() const { return currentRadioIndex; }

    engine::Ref<engine::GameObject> RadioPanel;
    engine::Ref<engine::Image> RadioLogoImage;
    engine::Ref<engine::Text> RadioNameText;
    MusicList* m_Stations = nullptr;
    bool BlockRadio = false;
    engine::Ref<engine::AudioSource> audioSource;

protected:
    void Awake() override { engine::Instance<RadioManager>::Claim(*this); }
    void FixedUpdate() override;
    void Update() override;

private:
    RadioStation* Current();
    // Starts the station's current clip at an offset: random for 0, the start below 0.
    void TurnClipFromPlace(RadioStation& station, float offset);
    void ChangeStation(int step);

    int currentRadioIndex = 0;
    bool isPlay = false;
    float prevRadioInput = 0;
};

}  // namespace game::core
