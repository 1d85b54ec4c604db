#pragma once

#include <functional>

#include "engine/tween/tween.h"

namespace engine {

// Tweens and callbacks laid out on one timeline; the sequence plays them as one tween.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<TweenCore> core) : Tween(std::move(core)) {}

    // Adds a tween after everything so far.
    Sequence& Append(const Tween& tween);
    // Adds a tween starting with the last appended one.
    Sequence& Join(const Tween& tween);
    // Adds a tween at a time of the timeline.
    Sequence& Insert(float at, const Tween& tween);
    // Leaves a gap at the end / moves everything later.
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float at, std::function<void()> fn);

private:
    void Add(float at, const Tween& tween);
};

}  // namespace engine
