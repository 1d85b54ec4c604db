/*
 * Stands in for the audio backend in tests: constructing it installs it as the current playback,
 * and what the code under test asks for lands in public containers that a test reads afterwards.
 * Clip starts go to one list and stop, pause, resume and listener commands to another as text, so
 * the order between the two kinds is not kept.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/audio/audio_playback.h"

namespace game::core::testing {

// Audio playback that only records what it was asked to do; every object counts as having a
// source. Installed for the current World while it lives.
class RecordingPlayback : public AudioPlayback {
public:
    struct Played {
        std::string object;
        std::string clip;
        float volume;
        bool oneShot;
    };

    RecordingPlayback() { Install(this); }
    ~RecordingPlayback() override {
        // If another playback was installed meanwhile, it stays current; clearing regardless would
        // remove that one.
        if (Current() == this) Install(nullptr);
    }

    bool HasSource(const engine::GameObject&) const override { return true; }
    void Play(engine::GameObject& object, const AudioClip& clip, float volume, bool) override {
        played.push_back({object.Name(), clip.name, volume, false});
    }
    void PlayOneShot(engine::GameObject& object, const AudioClip& clip, float volume) override {
        played.push_back({object.Name(), clip.name, volume, true});
    }
    // Keyed by name, so only the last volume per name survives and objects sharing a name share an
    // entry.
    void SetVolume(engine::GameObject& object, float volume) override { volumes[object.Name()] = volume; }
    void Stop(engine::GameObject& object) override { calls.push_back("Stop " + object.Name()); }
    void Pause(engine::GameObject& object) override { calls.push_back("Pause " + object.Name()); }
    void Resume(engine::GameObject& object) override { calls.push_back("Resume " + object.Name()); }
    // No object takes part, so a fixed name marks the entry.
    void PlayClipAtPoint(const AudioClip& clip, const engine::Vector3&, float volume) override {
        played.push_back({"(point)", clip.name, volume, true});
    }
    void SetListenerPaused(bool paused) override { calls.push_back(paused ? "Listener paused" : "Listener resumed"); }

    std::vector<Played> played;
    std::map<std::string, float> volumes;
    std::vector<std::string> calls;
};

}  // namespace game::core::testing
