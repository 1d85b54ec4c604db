/*
 * Plays one station at a time on the background music's source and works out by arithmetic how far
 * the others would have got. ChangeStation stores the leaving time and clip position in the old
 * station, moves currentRadioIndex, then has EnableStation compute the new place from the stored
 * pair and TurnClipFromPlace start the clip there. FixedUpdate replaces a clip that has ended and
 * Update turns control input into station changes; both do nothing while isPlay is false.
 */
#include "core/audio/radio_manager.h"

#include <algorithm>

#include "camera_controls/input/controls.h"
#include "core/audio/background_music.h"
#include "engine/core/game_object.h"
#include "engine/math/rng.h"
#include "engine/time/time.h"
#include "interface/log/in_game_log_manager.h"

namespace game::core {

namespace {

// A negative index becomes a huge size_t and fails the bounds test too. The 0 given for a missing
// clip leaves no rest to resume, so EnableStation draws another one.
float LengthOf(const RadioStation& station) {
    const size_t index = static_cast<size_t>(station.CurrentClipIndex);
    if (index >= station.AudioClips.size() || station.AudioClips[index] == nullptr) return 0;
    return station.AudioClips[index]->length;
}

}  // namespace

RadioStation* RadioManager::Current() {
    if (m_Stations == nullptr || currentRadioIndex < 0 || currentRadioIndex >= m_Stations->Count()) return nullptr;
    return &m_Stations->Item(currentRadioIndex);
}

void RadioManager::EnableRadio() {
    if (BlockRadio) return;
    if (engine::GameObject* panel = RadioPanel.Get()) panel->SetActive(true);
    isPlay = true;
    // The source has to be set before EnableStation, because TurnClipFromPlace does nothing
    // without one.
    if (BackgroundMusic* music = BackgroundMusic::Instance()) audioSource.Reset(music->GetAudioSource());
    const int count = m_Stations != nullptr ? m_Stations->Count() : 0;
    currentRadioIndex = count > 0 ? engine::Rng::Range(0, count) : 0;
    EnableStation();
}

void RadioManager::DisableRadio() {
    if (!isPlay) return;
    if (engine::GameObject* panel = RadioPanel.Get()) panel->SetActive(false);
    // With the flag cleared, FixedUpdate does not take the stopped source for an ended clip and
    // start another.
    isPlay = false;
    if (engine::AudioSource* source = audioSource.Get(); source != nullptr && source->IsPlaying()) source->Stop();
}

void RadioManager::EnableStation() {
    RadioStation* station = Current();
    if (station == nullptr) return;
    if (engine::Image* logo = RadioLogoImage.Get()) logo->SetSprite(station->LogoSprite);
    if (engine::Text* name = RadioNameText.Get()) name->SetText(station->Name);
    if (interface::InGameLogManager* log = interface::InGameLogManager::InstanceOrNull())
        log->RegisterNewMessage(interface::MessageType::RadioName, station->Name);
    engine::AudioSource* source = audioSource.Get();
    if (station->AudioClips.empty()) {
        if (source != nullptr) source->Stop();
        return;
    }
    const float elapsed = engine::Time::FixedTime() - station->LastTime;
    const float rest = LengthOf(*station) - station->LastClipTime;
    // Left at 40 s of a 180 s clip and entered 30 s later, rest is 140 and 31.5 < 140, so play
    // resumes at 70 s. After 139 s, 140.5 is not below 140 and a new clip is drawn. The 1.5 s
    // equals the margin in TurnClipFromPlace, so the offset of this branch is not cut there.
    if (elapsed + 1.5f < rest && station->StationEnabled) {
        TurnClipFromPlace(*station, station->LastClipTime + elapsed);
    } else if (elapsed + 1.5f < rest) {
        // The drawn clip may be shorter than the one rest was measured on; TurnClipFromPlace then
        // caps the offset.
        station->CurrentClipIndex = GetRandomIndex(*station);
        TurnClipFromPlace(*station, station->LastClipTime + elapsed);
    } else {
        station->CurrentClipIndex = GetRandomIndex(*station);
        TurnClipFromPlace(*station, 0);
    }
    station->StationEnabled = true;
}

void RadioManager::DisableStation() {
    RadioStation* station = Current();
    if (station == nullptr) return;
    station->LastTime = engine::Time::FixedTime();
    if (engine::AudioSource* source = audioSource.Get()) station->LastClipTime = source->Time();
}

void RadioManager::TurnClipFromPlace(RadioStation& station, float offset) {
    engine::AudioSource* source = audioSource.Get();
    const size_t index = static_cast<size_t>(station.CurrentClipIndex);
    if (source == nullptr || index >= station.AudioClips.size()) return;
    const engine::AudioClip* clip = station.AudioClips[index];
    const float latest = std::max(0.0f, (clip != nullptr ? clip->length : 0) - 1.5f);
    // For a 180 s clip latest is 178.5: offset 0 gives a random place up to there, -1 gives 0, and
    // 200 gives 178.5. A clip under 1.5 s, or a null one, has latest 0.
    const float position = offset == 0 ? engine::Rng::Range(0.0f, latest) : offset < 0 ? 0 : std::min(offset, latest);
    source->SetClip(clip);
    if (!source->IsPlaying()) source->Play();
    source->SetTime(position);
}

int RadioManager::GetRandomIndex(const RadioStation& station) const {
    const int count = static_cast<int>(station.AudioClips.size());
    // Without this exit the loop below would never end for a single clip at index 0, as each draw
    // would repeat it.
    if (count <= 1) return 0;
    int drawn = station.CurrentClipIndex;
    while (drawn == station.CurrentClipIndex) drawn = engine::Rng::Range(0, count);
    return drawn;
}

void RadioManager::NextClip() {
    RadioStation* station = Current();
    engine::AudioSource* source = audioSource.Get();
    if (station == nullptr || source == nullptr || source->IsPlaying() || station->AudioClips.empty()) return;
    station->CurrentClipIndex = GetRandomIndex(*station);
    // A negative offset is needed for the start, since 0 would mean a random place.
    TurnClipFromPlace(*station, -1);
}

void RadioManager::ChangeStation(int step) {
    const int count = m_Stations != nullptr ? m_Stations->Count() : 0;
    if (count == 0) return;
    // Must come before the index moves and before EnableStation changes the clip, or the position
    // would be recorded for the wrong station.
    DisableStation();
    // Adding count keeps a step back from going negative: with 5 stations, (0 - 1 + 5) % 5 = 4,
    // and (4 + 1 + 5) % 5 = 0.
    currentRadioIndex = (currentRadioIndex + step + count) % count;
    EnableStation();
}

void RadioManager::NextStation() {
    ChangeStation(1);
}
void RadioManager::PrevStation() {
    ChangeStation(-1);
}

void RadioManager::FixedUpdate() {
    if (isPlay) NextClip();
}

void RadioManager::Update() {
    if (!isPlay) return;
    // A station changes when the radio control is let go, once per push.
    const float input = camera_controls::Controls::GetAxis("Radio");
    // Inputs 0, 0.6, 1, 0 change the station once, on the last value. A swing straight from plus
    // to minus counts only on release, by its last sign.
    if (input == 0 && prevRadioInput > 0) NextStation();
    if (input == 0 && prevRadioInput < 0) PrevStation();
    prevRadioInput = input;
}

}  // namespace game::core
