#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/core/component.h"

namespace engine {

// Plays single clips by name without a state machine (panels, simple props).
class ClipPlayer final : public Component {
public:
    explicit ClipPlayer(GameObject& owner);
    ~ClipPlayer() override;

    // Adds or replaces a clip.
    void AddClip(AnimationClip clip);
    void AddClip(std::string name, float length, bool loop = false);
    bool HasClip(std::string_view name) const;
    // Seconds of a clip; 0 (logged) for an unknown name.
    float ClipLength(std::string_view name) const;

    // Plays the clip from its start; false (logged) when there is no such clip.
    bool Play(std::string_view name);
    // Plays the default clip.
    bool Play();
    void Stop();
    bool IsPlaying() const { return playing_; }
    bool IsPlaying(std::string_view name) const { return playing_ && current_ == name; }
    const std::string& CurrentClip() const { return current_; }
    float Time() const { return time_; }

    // The clip played when the component is enabled with playAutomatically.
    std::string defaultClip;
    bool playAutomatically = true;

    // Advances the playing clip (AnimationSystem calls it each frame).
    void Advance(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const AnimationClip* Find(std::string_view name) const;

    std::vector<AnimationClip> clips_;
    std::string current_;
    float time_ = 0;
    bool playing_ = false;
};

}  // namespace engine
