/*
 * Keeps a list of named clips and runs one clock for the clip that plays. While enabled, the
 * component is registered with the AnimationSystem, and Advance moves the clock. The playing clip
 * is remembered by name and looked up again on each Advance, so clips can be added or replaced
 * during playback.
 */
#include "engine/animation/clip_player.h"

#include <cmath>

#include "engine/animation/animation_system.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

ClipPlayer::ClipPlayer(GameObject& owner) : Component(owner) {}

ClipPlayer::~ClipPlayer() {
    if (auto* system = GetWorld().FindModule<AnimationSystem>()) system->Remove(this);
}

void ClipPlayer::AddClip(AnimationClip clip) {
    // Written as a negated comparison so that NaN is caught along with zero and negative lengths;
    // isfinite catches infinity.
    if (!(clip.length > 0) || !std::isfinite(clip.length)) {
        Log::Warningf("{}: clip '{}' has length {}; using 1 s", Name(), clip.name, clip.length);
        clip.length = 1;
    }
    for (AnimationClip& c : clips_) {
        if (c.name == clip.name) {
            c = std::move(clip);
            return;
        }
    }
    // The first clip becomes the default unless one was set. This has to come before the move
    // below, which takes the name away.
    if (defaultClip.empty()) defaultClip = clip.name;
    clips_.push_back(std::move(clip));
}

void ClipPlayer::AddClip(std::string name, float length, bool loop) {
    AnimationClip clip;
    clip.name = std::move(name);
    clip.length = length;
    clip.loop = loop;
    AddClip(std::move(clip));
}

// The pointer leads into clips_, so it must not be kept across an AddClip, which may reallocate
// the list.
const AnimationClip* ClipPlayer::Find(std::string_view name) const {
    for (const AnimationClip& c : clips_) {
        if (c.name == name) return &c;
    }
    return nullptr;
}

bool ClipPlayer::HasClip(std::string_view name) const {
    return Find(name) != nullptr;
}

float ClipPlayer::ClipLength(std::string_view name) const {
    const AnimationClip* c = Find(name);
    if (c == nullptr) {
        Log::Warningf("{}: no clip named '{}'", Name(), name);
        return 0;
    }
    return c->length;
}

bool ClipPlayer::Play(std::string_view name) {
    if (Find(name) == nullptr) {
        Log::Warningf("{}: no clip named '{}' to play", Name(), name);
        return false;
    }
    current_ = std::string(name);
    time_ = 0;
    playing_ = true;
    return true;
}

bool ClipPlayer::Play() {
    return Play(defaultClip);
}

void ClipPlayer::Stop() {
    playing_ = false;
    time_ = 0;
}

void ClipPlayer::Advance(float dt) {
    if (!playing_) return;
    const AnimationClip* c = Find(current_);
    if (c == nullptr) {
        playing_ = false;
        return;
    }
    time_ += dt;
    // A one-shot clip holds its end: at 0.9 s of a 1 s clip, a step of 0.2 gives 1.1, set back to
    // 1. Stop resets to 0 instead. A looping clip's time_ is not wrapped and grows past its
    // length.
    if (!c->loop && time_ >= c->length) {
        time_ = c->length;
        playing_ = false;
    }
}

void ClipPlayer::OnEnable() {
    GetWorld().Module<AnimationSystem>().Add(this);
    if (playAutomatically && !defaultClip.empty() && HasClip(defaultClip)) Play(defaultClip);
}

void ClipPlayer::OnDisable() {
    playing_ = false;
    if (auto* system = GetWorld().FindModule<AnimationSystem>()) system->Remove(this);
}

}  // namespace engine
