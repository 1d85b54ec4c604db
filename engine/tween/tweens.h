#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/object.h"
#include "engine/math/types.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

namespace engine {

class Material;
class Transform;

// Makes tweens in the current World. Start values are taken when a tween starts (after its
// delay); transform tweens die quietly with their transform and are found by Kill(&transform).
class Tweens {
public:
    // ---- Transforms ----
    static Tween Move(Transform& t, Vector3 to, float duration);
    static Tween MoveX(Transform& t, float to, float duration);
    static Tween MoveY(Transform& t, float to, float duration);
    static Tween MoveZ(Transform& t, float to, float duration);
    static Tween LocalMove(Transform& t, Vector3 to, float duration);
    static Tween LocalMoveX(Transform& t, float to, float duration);
    static Tween LocalMoveY(Transform& t, float to, float duration);
    static Tween LocalMoveZ(Transform& t, float to, float duration);
    // Turns to Euler angles in degrees (the short way round each axis).
    static Tween Rotate(Transform& t, Vector3 eulerTo, float duration);
    static Tween RotateQuaternion(Transform& t, Quaternion to, float duration);
    static Tween LocalRotate(Transform& t, Vector3 eulerTo, float duration);
    static Tween LocalRotateQuaternion(Transform& t, Quaternion to, float duration);
    static Tween Scale(Transform& t, Vector3 to, float duration);
    static Tween Scale(Transform& t, float to, float duration);
    // Hops to a world position: jumpCount arcs of jumpPower height over the duration.
    static Tween Jump(Transform& t, Vector3 to, float jumpPower, int jumpCount, float duration);
    static Tween LocalJump(Transform& t, Vector3 to, float jumpPower, int jumpCount, float duration);
    // Shakes the local rotation by up to strength degrees per axis, vibrato shakes a second,
    // each turned by up to randomness degrees; ends where it started.
    static Tween ShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                               bool fadeOut = true);
    static Tween ShakeRotation(Transform& t, float duration, float strength = 90, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween ShakePosition(Transform& t, float duration, Vector3 strength, int vibrato = 10, float randomness = 90,
                               bool fadeOut = true);
    // Springs the local position / scale / rotation (degrees) out by punch and back.
    static Tween PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween PunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
    static Tween PunchRotation(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

    // ---- Materials (kept by a weak reference) ----
    static Tween Fade(const std::shared_ptr<Material>& material, float alpha, float duration);
    static Tween MaterialColor(const std::shared_ptr<Material>& material, Color to, float duration);
    static Tween MaterialFloat(const std::shared_ptr<Material>& material, std::string property, float to,
                               float duration);

    // ---- Values through a getter and a setter (UI positions, sizes, alphas ...) ----
    static Tween To(std::function<float()> get, std::function<void(float)> set, float to, float duration);
    static Tween To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 to, float duration);
    static Tween To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to, float duration);
    static Tween To(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration);
    // Moves only the alpha of a colour.
    static Tween Fade(std::function<Color()> get, std::function<void(Color)> set, float alpha, float duration);

    // ---- Interface elements (any rect, graphic or group of the UI layer) ----
    // Rects with AnchoredPosition/SetAnchoredPosition and SizeDelta/SetSizeDelta.
    template <class R>
    static Tween AnchorPos(R& rect, Vector2 to, float duration) {
        return Bind(To([&rect] { return rect.AnchoredPosition(); }, [&rect](Vector2 v) { rect.SetAnchoredPosition(v); },
                       to, duration),
                    rect);
    }
    template <class R>
    static Tween SizeDelta(R& rect, Vector2 to, float duration) {
        return Bind(
            To([&rect] { return rect.SizeDelta(); }, [&rect](Vector2 v) { rect.SetSizeDelta(v); }, to, duration), rect);
    }
    // Graphics (images, texts) with a public colour field.
    template <class G>
    static Tween FadeGraphic(G& graphic, float alpha, float duration) {
        return Bind(
            Fade([&graphic] { return graphic.color; }, [&graphic](Color c) { graphic.color = c; }, alpha, duration),
            graphic);
    }
    // Canvas groups with a public alpha field.
    template <class G>
    static Tween FadeGroup(G& group, float alpha, float duration) {
        return Bind(To([&group] { return group.alpha; }, [&group](float a) { group.alpha = a; }, alpha, duration),
                    group);
    }
    // Makes a tween findable by its target and, for engine objects, die with it.
    template <class T>
    static Tween Bind(Tween tween, T& target) {
        if constexpr (std::is_base_of_v<Object, T>) Guard(tween, target);
        tween.SetTarget(&target);
        return tween;
    }
    static void Guard(Tween& tween, Object& owner);

    // ---- Sequences and timing ----
    static Sequence CreateSequence();
    // Calls fn after delay seconds (unscaled unless told otherwise).
    static Tween DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale = true);

    // ---- Control ----
    static int Kill(const void* target, bool complete = false);
    static int Complete(const void* target);
    static bool IsTweening(const void* target);
    static void KillAll();
    static int ActiveCount();
};

}  // namespace engine
