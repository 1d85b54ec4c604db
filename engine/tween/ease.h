#pragma once

namespace engine {

// Easing curves: each maps linear progress t in [0, 1] to eased progress, 0 at 0 and 1 at 1.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// The ease every new tween starts with.
constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased value of t (clamped to [0, 1]).
float EvaluateEase(Ease ease, float t);

}  // namespace engine
