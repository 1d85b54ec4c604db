/*
 * Drives the overlay's alpha from routines that write once a frame and then yield. They share one
 * image and the beingInjured flag, which is how RemoveInjured and Restore stop a running swing: it
 * sees the cleared flag when it next resumes and leaves without writing.
 */
#include "camera_controls/input/blood_splash.h"

#include <algorithm>

#include "engine/time/time.h"

namespace game::camera_controls {
namespace {

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

void BloodSplash::Hurt() {
    StartRoutine(HurtRoutine());
}

void BloodSplash::Injured() {
    StartRoutine(InjuredRoutine());
}

void BloodSplash::RemoveInjured() {
    StartRoutine(RemoveInjuredRoutine());
}

void BloodSplash::Restore() {
    beingInjured = false;
    SetAlpha(0);
}

engine::Routine BloodSplash::HurtRoutine() {
    // e is the time elapsed before the frame that writes.
    for (float e = 0; e < hurtTime; e += engine::Time::DeltaTime()) {
        // With startValue 200 and hurtTime 0.5, at 0.25 s this is 200 * 0.5 / 255, about 0.39. A
        // hurtTime of zero skips the loop, so nothing is divided by it.
        SetAlpha(startValue * (1 - Clamp01(e / hurtTime)) / 255);
        co_await engine::NextFrame{};
    }
    SetAlpha(0);
}

engine::Routine BloodSplash::InjuredRoutine() {
    beingInjured = true;
    SetAlpha(upperValue / 255);
    float from = upperValue;
    float to = lowerValue;
    while (beingInjured) {
        for (float e = 0; e < loopTime; e += engine::Time::DeltaTime()) {
            if (!beingInjured) co_return;
            SetAlpha(Lerp(from, to, Clamp01(e / loopTime)) / 255);
            co_await engine::NextFrame{};
        }
        // The flag may be cleared during the loop's last yield, which the test inside then misses;
        // without this one the next write would bring the overlay back.
        if (!beingInjured) co_return;
        SetAlpha(to / 255);
        std::swap(from, to);
        // A zero-length swing still yields, so a bad loopTime cannot hang the frame.
        if (loopTime <= 0) co_await engine::NextFrame{};
    }
}

engine::Routine BloodSplash::RemoveInjuredRoutine() {
    beingInjured = false;
    // Back to the 0..255 scale, cut to a whole number: alpha 0.5 gives 127.
    const float start = static_cast<float>(static_cast<int>(Alpha() * 255));
    for (float e = 0; e < loopTime; e += engine::Time::DeltaTime()) {
        SetAlpha(Lerp(start, 0, Clamp01(e / loopTime)) / 255);
        co_await engine::NextFrame{};
    }
    SetAlpha(0);
}

void BloodSplash::SetAlpha(float alpha) {
    if (img) img->color = engine::Color{1, 1, 1, alpha};
}

float BloodSplash::Alpha() const {
    return img ? img->color.a : 0;
}

}  // namespace game::camera_controls
