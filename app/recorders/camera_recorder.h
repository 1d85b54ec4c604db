#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/recorders/recorder.h"

namespace game::camera_controls {
class CameraEffect;
}

namespace app {

// What the camera did: its mode and preset mode, how often each changed and which presets it
// entered, how far it turned away from the hero's heading, the camera effects it played, and
// where it ended.
class CameraRecorder final : public Recorder {
public:
    void AfterFrame(RecorderContext& context) override;
    void Write(const RecorderContext& context, engine::Json& summary) const override;
    void Lines(const engine::Json& summary, std::ostream& out) const override;

private:
    std::string mode_;
    std::string preset_;
    int modeChanges_ = 0;
    int presetChanges_ = 0;
    std::map<std::string, int> presetsEntered_;
    float maxTurn_ = 0;
    // Camera effects started (a restart while playing counts too, a loop's turn does not), by kind.
    std::map<std::string, int> effectsPlayed_;
    std::map<std::string, float> effectTimeout_;  // -1 while the kind is not playing
    // The effect manager's effects as last seen, by their place in its list, with their kind
    // (null for those not followed) and their kind's entry in effectTimeout_.
    struct Effect {
        engine::Ref<const game::camera_controls::CameraEffect> effect;
        const char* kind = nullptr;
        float* timeout = nullptr;
    };
    std::vector<Effect> effects_;
    const std::string noPreset_;
};

}  // namespace app
