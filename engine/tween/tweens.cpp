/*
 * Builds the cores behind the tween factories and hands them to the current World's TweenSystem. A
 * factory takes a fresh core, gives it a begin that records the start value and an apply that
 * writes the value for a given progress, then adds it. Nothing is written at that point: the first
 * write comes when the system advances the tween, so callers can still chain settings on the
 * returned handle. Start values sit in shared storage or in the core's own state bytes, where both
 * functions reach them. The control calls at the end forward to the same system.
 */
#include "engine/tween/tweens.h"

#include <cmath>
#include <vector>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "engine/render/material.h"
#include "engine/tween/tween_system.h"

namespace engine {

namespace {

// Looked up anew on each call, so factories and control calls act on whichever World is current at
// that moment.
TweenSystem& System() {
    return World::Current().Module<TweenSystem>();
}

std::shared_ptr<TweenCore> NewCore(float duration, const void* target) {
    auto core = System().NewCore();
    // A negative duration counts as zero.
    core->duration = std::max(0.0f, duration);
    core->target = target;
    return core;
}

// The target is the transform's own address, which is what a caller passes to Kill. The guard
// makes Alive false once the transform is gone, so the system skips the tween and the raw pointers
// captured by the factories are no longer followed.
std::shared_ptr<TweenCore> TransformCore(Transform& t, float duration) {
    auto core = NewCore(duration, &t);
    core->guard = Ref<Object>(static_cast<Object*>(&t));
    core->guarded = true;
    return core;
}

template <class V>
Tween ValueTween(Transform& t, float duration, std::function<V()> get, std::function<void(V)> set, V to) {
    auto core = TransformCore(t, duration);
    // Shared, because begin writes it and apply reads it, and they are two separate function
    // objects with their own captures.
    auto from = std::make_shared<V>();
    core->begin = [from, get] { *from = get(); };
    core->apply = [from, set, to](float e, float, int loop) {
        // The loop number adds whole deltas: from 2 to 5 with e 0.5 and loop 2 gives 2 + 3 * 2.5 =
        // 9.5. An ease that leaves 0..1 overshoots, as nothing is clamped.
        V delta = to - *from;
        set(*from + delta * (e + static_cast<float>(loop)));
    };
    return System().Add(core);
}

template <class V>
Tween GetterTween(std::function<V()> get, std::function<void(V)> set, V to, float duration) {
    // Without target or guard, Kill(target) can't find the tween by its owner and nothing ends it
    // when the captured objects go. Callers that need either add it afterwards, as Bind does.
    auto core = NewCore(duration, nullptr);
    auto from = std::make_shared<V>();
    core->begin = [from, get] { *from = get(); };
    core->apply = [from, set, to](float e, float, int loop) {
        V delta = to - *from;
        set(*from + delta * (e + static_cast<float>(loop)));
    };
    return System().Add(core);
}

// Mixes all four channels without clamping t, so an overshooting ease can push a channel outside
// the range between a and b.
Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Tween ColorTween(std::function<Color()> get, std::function<void(Color)> set, Color to, bool alphaOnly, float duration,
                 const void* target) {
    auto core = NewCore(duration, target);
    auto from = std::make_shared<Color>();
    core->begin = [from, get] { *from = get(); };
    // The loop number is ignored here, so colours don't add up over loops as the plain values do.
    core->apply = [from, set, to, alphaOnly, get](float e, float, int) {
        Color c = Mix(*from, to, e);
        if (alphaOnly) {
            // The colour is read again at each step and only its alpha replaced, so other code can
            // change red, green and blue while a fade runs.
            Color now = get();
            now.a = c.a;
            c = now;
        }
        set(c);
    };
    return System().Add(core);
}

// Offsets of a shake: one per vibration, each turned from the last by up to randomness.
std::vector<Vector3> ShakeOffsets(float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    // At least one vibration, however short the shake: vibrato 10 over 0.25 seconds gives 2.5,
    // rounded to 3. With the zeros at both ends that makes five offsets and four stretches between
    // them.
    int count = std::max(1, static_cast<int>(std::round(static_cast<float>(vibrato) * duration)));
    Random& random = World::Current().random;
    std::vector<Vector3> out{Vector3(0, 0, 0)};
    float angle = random.Range(0.0f, 360.0f);
    for (int i = 0; i < count; ++i) {
        // Fading out, four vibrations get the strengths 1, 0.75, 0.5 and 0.25; the closing zero
        // follows.
        float decay = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count) : 1.0f;
        // Half a turn sends the next offset to the opposite side, and the random part keeps it off
        // a straight line.
        angle += 180 + random.Range(-randomness, randomness);
        Vector3 dir = Rotate(AngleAxis(angle, Vector3(0, 0, 1)), Vector3(1, 0, 0));
        // The direction lies in the XY plane; turning it about Y gives it some depth. With
        // randomness 0 there is no tilt, and the z strength has no effect.
        Vector3 tilt = Rotate(AngleAxis(random.Range(-randomness, randomness), Vector3(0, 1, 0)), dir);
        out.push_back(Vector3(tilt.x * strength.x, tilt.y * strength.y, tilt.z * strength.z) * decay);
    }
    out.push_back({0, 0, 0});
    return out;
}

// Where along the offsets (which start and end at zero) a shake is at linear time t.
Vector3 ShakeAt(const std::vector<Vector3>& offsets, float t) {
    // Five offsets at t = 0.6 give position 2.4: 0.4 of the way from offset 2 to offset 3. The
    // list must not be empty, or size() - 1 would wrap; ShakeOffsets returns at least three.
    float pos = Clamp01(t) * static_cast<float>(offsets.size() - 1);
    size_t i = std::min(offsets.size() - 1, static_cast<size_t>(pos));
    // At t = 1 both indices are the last one, which holds zero.
    size_t j = std::min(offsets.size() - 1, i + 1);
    return LerpUnclamped(offsets[i], offsets[j], pos - static_cast<float>(i));
}

// A punch: a decaying oscillation, vibrato swings over the duration, back to 0 at the end.
float PunchAt(float t, int vibrato, float elasticity) {
    // A swing is half a sine wave, so outward and backward swings alternate. With vibrato 10, t =
    // 0.05 is the first peak, 1 * 0.95; t = 0.15 is the first backward one, -0.85 at elasticity 1
    // and 0 at elasticity 0.
    float swings = static_cast<float>(std::max(1, vibrato));
    float decay = 1 - t;
    float amplitude = std::sin(t * Pi * swings);
    // Elasticity 0 stops the swing from crossing back past the start.
    if (amplitude < 0) amplitude *= Clamp01(elasticity);
    return amplitude * decay;
}

Tween JumpTween(Transform& t, Vector3 to, float power, int count, float duration, bool local) {
    // Stored through SetState, so it has to stay trivially copyable and within the core's 64 state
    // bytes; a larger or owning member fails to compile.
    struct Jump {
        Transform* transform;
        Vector3 from, to;
        float power;
        int jumps;
        bool local;
    };
    auto core = TransformCore(t, duration);
    core->SetState(Jump{&t, Vector3{}, to, power, std::max(1, count), local});
    // Capturing the shared pointer instead would make the core own itself, and it would never be
    // freed.
    TweenCore* c = core.get();  // the functions live in the core they read
    core->begin = [c] {
        Jump& s = c->State<Jump>();
        s.from = s.local ? s.transform->LocalPosition() : s.transform->Position();
    };
    core->apply = [c](float e, float linear, int) {
        const Jump& s = c->State<Jump>();
        Vector3 p = LerpUnclamped(s.from, s.to, e);
        // Progress within the current hop: with two jumps, linear 0.25 and 0.75 both give f = 0.5,
        // the top of an arc.
        float f = linear * static_cast<float>(s.jumps);
        f -= std::floor(f);
        if (linear >= 1) f = 0;
        // The parabola 4f(1 - f) is 0 at both ends of a hop and 1 in the middle, so power is the
        // height above the path. The path between the end points follows the eased value and the
        // arc follows linear time, so SetEase changes the travel but not the rhythm of the hops.
        p.y += s.power * 4 * f * (1 - f);
        if (s.local)
            s.transform->SetLocalPosition(p);
        else
            s.transform->SetPosition(p);
    };
    core->ease = Ease::Linear;
    return System().Add(core);
}

// A turn to a rotation, in the world or in the parent's space; its values live in the core.
Tween RotationTween(Transform& t, Quaternion to, float duration, bool local) {
    // Bound by the same size and copy rules as the state of a jump.
    struct Turn {
        Transform* transform;
        Quaternion from, to;
        bool local;
    };
    auto core = TransformCore(t, duration);
    core->SetState(Turn{&t, Quaternion{}, to, local});
    TweenCore* c = core.get();  // the functions live in the core they read
    core->begin = [c] {
        Turn& s = c->State<Turn>();
        s.from = s.local ? s.transform->LocalRotation() : s.transform->Rotation();
    };
    core->apply = [c](float e, float, int) {
        const Turn& s = c->State<Turn>();
        // slerp takes the shorter arc between the two rotations; normalizing keeps rounding errors
        // from reaching the transform as a scaled quaternion.
        const Quaternion q = glm::normalize(glm::slerp(s.from, s.to, e));
        if (s.local)
            s.transform->SetLocalRotation(q);
        else
            s.transform->SetRotation(q);
    };
    return System().Add(core);
}

}  // namespace

// The lambdas capture the transform itself by reference, not the parameter, so they stay usable
// after the factory returns, for as long as the transform exists.
Tween Tweens::Move(Transform& t, Vector3 to, float duration) {
    return ValueTween<Vector3>(
        t, duration, [&t] { return t.Position(); }, [&t](Vector3 v) { t.SetPosition(v); }, to);
}
// Each step reads the current position and replaces x alone, so tweens of the other axes, or code
// that moves them, can run at the same time. The other single-axis moves work alike.
Tween Tweens::MoveX(Transform& t, float to, float duration) {
    return ValueTween<float>(
        t, duration, [&t] { return t.Position().x; },
        [&t](float v) {
            Vector3 p = t.Position();
            p.x = v;
            t.SetPosition(p);
        },
        to);
}
Tween Tweens::MoveY(Transform& t, float to, float duration) {
    return ValueTween<float>(
        t, duration, [&t] { return t.Position().y; },
        [&t](float v) {
            Vector3 p = t.Position();
            p.y = v;
            t.SetPosition(p);
        },
        to);
}
Tween Tweens::MoveZ(Transform& t, float to, float duration) {
    return ValueTween<float>(
        t, duration, [&t] { return t.Position().z; },
        [&t](float v) {
            Vector3 p = t.Position();
            p.z = v;
            t.SetPosition(p);
        },
        to);
}
Tween Tweens::LocalMove(Transform& t, Vector3 to, float duration) {
    return ValueTween<Vector3>(
        t, duration, [&t] { return t.LocalPosition(); }, [&t](Vector3 v) { t.SetLocalPosition(v); }, to);
}
// The axis is the parent's, so the object still follows its parent while it moves.
Tween Tweens::LocalMoveX(Transform& t, float to, float duration) {
    return ValueTween<float>(
        t, duration, [&t] { return t.LocalPosition().x; },
        [&t](float v) {
            Vector3 p = t.LocalPosition();
            p.x = v;
            t.SetLocalPosition(p);
        },
        to);
}
Tween Tweens::LocalMoveY(Transform& t, float to, float duration) {
    return ValueTween<float>(
        t, duration, [&t] { return t.LocalPosition().y; },
        [&t](float v) {
            Vector3 p = t.LocalPosition();
            p.y = v;
            t.SetLocalPosition(p);
        },
        to);
}
Tween Tweens::LocalMoveZ(Transform& t, float to, float duration) {
    return ValueTween<float>(
        t, duration, [&t] { return t.LocalPosition().z; },
        [&t](float v) {
            Vector3 p = t.LocalPosition();
            p.z = v;
            t.SetLocalPosition(p);
        },
        to);
}

// Interpolates the three Euler angles separately, unlike RotateQuaternion, which turns along one
// arc.
Tween Tweens::Rotate(Transform& t, Vector3 eulerTo, float duration) {
    auto core = TransformCore(t, duration);
    auto from = std::make_shared<Vector3>();
    auto delta = std::make_shared<Vector3>();
    Transform* tr = &t;
    // The differences are taken with the start angles, when the tween begins. From 350 to 10
    // degrees the difference is 20, so the angle runs on to 370 instead of back through 340
    // degrees.
    core->begin = [from, delta, tr, eulerTo] {
        *from = tr->EulerAngles();
        *delta = {DeltaAngle(from->x, eulerTo.x), DeltaAngle(from->y, eulerTo.y), DeltaAngle(from->z, eulerTo.z)};
    };
    core->apply = [from, delta, tr](float e, float, int) { tr->SetEulerAngles(*from + *delta * e); };
    return System().Add(core);
}

// As Rotate, on the angles relative to the parent.
Tween Tweens::LocalRotate(Transform& t, Vector3 eulerTo, float duration) {
    auto core = TransformCore(t, duration);
    auto from = std::make_shared<Vector3>();
    auto delta = std::make_shared<Vector3>();
    Transform* tr = &t;
    core->begin = [from, delta, tr, eulerTo] {
        *from = tr->LocalEulerAngles();
        *delta = {DeltaAngle(from->x, eulerTo.x), DeltaAngle(from->y, eulerTo.y), DeltaAngle(from->z, eulerTo.z)};
    };
    core->apply = [from, delta, tr](float e, float, int) { tr->SetLocalEulerAngles(*from + *delta * e); };
    return System().Add(core);
}

Tween Tweens::RotateQuaternion(Transform& t, Quaternion to, float duration) {
    return RotationTween(t, to, duration, false);
}

Tween Tweens::LocalRotateQuaternion(Transform& t, Quaternion to, float duration) {
    return RotationTween(t, to, duration, true);
}

// Writes the local scale; a scale on the parent still multiplies it.
Tween Tweens::Scale(Transform& t, Vector3 to, float duration) {
    return ValueTween<Vector3>(
        t, duration, [&t] { return t.LocalScale(); }, [&t](Vector3 v) { t.SetLocalScale(v); }, to);
}
Tween Tweens::Scale(Transform& t, float to, float duration) {
    return Scale(t, Vector3(to, to, to), duration);
}

Tween Tweens::Jump(Transform& t, Vector3 to, float jumpPower, int jumpCount, float duration) {
    return JumpTween(t, to, jumpPower, jumpCount, duration, false);
}
Tween Tweens::LocalJump(Transform& t, Vector3 to, float jumpPower, int jumpCount, float duration) {
    return JumpTween(t, to, jumpPower, jumpCount, duration, true);
}

Tween Tweens::ShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato, float randomness,
                            bool fadeOut) {
    // The offsets are drawn once, when the tween is made, so a loop or a restart replays the same
    // shake.
    auto core = TransformCore(t, duration);
    auto offsets =
        std::make_shared<std::vector<Vector3>>(ShakeOffsets(duration, strength, vibrato, randomness, fadeOut));
    auto from = std::make_shared<Quaternion>();
    Transform* tr = &t;
    core->begin = [from, tr] { *from = tr->LocalRotation(); };
    core->apply = [from, tr, offsets](float, float linear, int) {
        // The offset is multiplied on the right, so it turns about the transform's own axes after
        // the start rotation. It is applied to the recorded start and not to the last pose, so
        // steps don't pile up.
        tr->SetLocalRotation(*from * Euler(ShakeAt(*offsets, linear)));
    };
    // apply reads linear time alone, so an ease set later has no effect on the shake.
    core->ease = Ease::Linear;
    return System().Add(core);
}

Tween Tweens::ShakeRotation(Transform& t, float duration, float strength, int vibrato, float randomness, bool fadeOut) {
    return ShakeRotation(t, duration, Vector3(strength, strength, strength), vibrato, randomness, fadeOut);
}

Tween Tweens::ShakePosition(Transform& t, float duration, Vector3 strength, int vibrato, float randomness,
                            bool fadeOut) {
    // Same scheme as the rotation shake, with the offsets as distances in the parent's space.
    auto core = TransformCore(t, duration);
    auto offsets =
        std::make_shared<std::vector<Vector3>>(ShakeOffsets(duration, strength, vibrato, randomness, fadeOut));
    auto from = std::make_shared<Vector3>();
    Transform* tr = &t;
    core->begin = [from, tr] { *from = tr->LocalPosition(); };
    core->apply = [from, tr, offsets](float, float linear, int) {
        tr->SetLocalPosition(*from + ShakeAt(*offsets, linear));
    };
    core->ease = Ease::Linear;
    return System().Add(core);
}

Tween Tweens::PunchPosition(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    auto core = TransformCore(t, duration);
    auto from = std::make_shared<Vector3>();
    Transform* tr = &t;
    core->begin = [from, tr] { *from = tr->LocalPosition(); };
    // Copies the shared start value, the pointer and the punch settings, since the parameters are
    // gone by the time this runs.
    core->apply = [=](float, float linear, int) {
        tr->SetLocalPosition(*from + punch * PunchAt(linear, vibrato, elasticity));
    };
    core->ease = Ease::Linear;
    return System().Add(core);
}

Tween Tweens::PunchScale(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    auto core = TransformCore(t, duration);
    auto from = std::make_shared<Vector3>();
    Transform* tr = &t;
    core->begin = [from, tr] { *from = tr->LocalScale(); };
    core->apply = [=](float, float linear, int) {
        // The punch is added to the scale, not multiplied: from scale 1, a punch of 0.2 with
        // vibrato 10 reaches about 1.19 at its first peak.
        tr->SetLocalScale(*from + punch * PunchAt(linear, vibrato, elasticity));
    };
    core->ease = Ease::Linear;
    return System().Add(core);
}

Tween Tweens::PunchRotation(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    auto core = TransformCore(t, duration);
    auto from = std::make_shared<Quaternion>();
    Transform* tr = &t;
    core->begin = [from, tr] { *from = tr->LocalRotation(); };
    core->apply = [=](float, float linear, int) {
        // The punch vector is scaled as Euler angles before it becomes a rotation, then applied in
        // the transform's own axes.
        tr->SetLocalRotation(*from * Euler(punch * PunchAt(linear, vibrato, elasticity)));
    };
    core->ease = Ease::Linear;
    return System().Add(core);
}

Tween Tweens::Fade(const std::shared_ptr<Material>& material, float alpha, float duration) {
    // The tween does not keep the material alive. Once it is gone the setter does nothing, but
    // with no guard set the tween still runs to its end and completes.
    std::weak_ptr<Material> weak = material;
    Color to = material ? material->MainColor() : Color{};
    // Only this alpha matters; the other channels of the end colour are dropped by the alpha-only
    // mode.
    to.a = alpha;
    return ColorTween(
        [weak] {
            auto m = weak.lock();
            return m ? m->MainColor() : Color{};
        },
        [weak](Color c) {
            if (auto m = weak.lock()) m->SetMainColor(c);
        },
        to, true, duration, material.get());
}

Tween Tweens::MaterialColor(const std::shared_ptr<Material>& material, Color to, float duration) {
    std::weak_ptr<Material> weak = material;
    // All channels move here, alpha included, so the end colour needs the alpha it should finish
    // with.
    return ColorTween(
        [weak] {
            auto m = weak.lock();
            return m ? m->MainColor() : Color{};
        },
        [weak](Color c) {
            if (auto m = weak.lock()) m->SetMainColor(c);
        },
        to, false, duration, material.get());
}

Tween Tweens::MaterialFloat(const std::shared_ptr<Material>& material, std::string property, float to, float duration) {
    std::weak_ptr<Material> weak = material;
    Tween t = GetterTween<float>(
        [weak, property] {
            auto m = weak.lock();
            return m ? m->GetFloat(property) : 0.0f;
        },
        [weak, property](float v) {
            if (auto m = weak.lock()) m->SetFloat(property, v);
        },
        to, duration);
    // GetterTween leaves the target empty; the handle shares the core already added, so setting it
    // here is enough for Kill to find the tween.
    t.SetTarget(material.get());
    return t;
}

// The getter is called when the tween starts, not at each step, so changes made to the value
// meanwhile are overwritten.
Tween Tweens::To(std::function<float()> get, std::function<void(float)> set, float to, float duration) {
    return GetterTween<float>(std::move(get), std::move(set), to, duration);
}
Tween Tweens::To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 to, float duration) {
    return GetterTween<Vector2>(std::move(get), std::move(set), to, duration);
}
Tween Tweens::To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to, float duration) {
    return GetterTween<Vector3>(std::move(get), std::move(set), to, duration);
}
// Goes through ColorTween, so unlike the other overloads it does not add up over loops.
Tween Tweens::To(std::function<Color()> get, std::function<void(Color)> set, Color to, float duration) {
    return ColorTween(std::move(get), std::move(set), to, false, duration, nullptr);
}
Tween Tweens::Fade(std::function<Color()> get, std::function<void(Color)> set, float alpha, float duration) {
    // The black never reaches the setter; red, green and blue come from the getter at each step.
    Color to{0, 0, 0, alpha};
    return ColorTween(std::move(get), std::move(set), to, true, duration, nullptr);
}

void Tweens::Guard(Tween& tween, Object& owner) {
    // An empty handle is left alone. On a live one, a new owner replaces the earlier guard.
    if (TweenCore* core = tween.Core()) {
        core->guard = Ref<Object>(&owner);
        // The separate flag tells a tween that never had an owner from one whose owner is gone;
        // the reference alone reads as null in both cases.
        core->guarded = true;
    }
}

Sequence Tweens::CreateSequence() {
    auto core = NewCore(0, nullptr);
    core->isSequence = true;
    core->ease = Ease::Linear;
    // Added while still empty. A tween first moves in the next Step, so calls that fill the
    // sequence right after this one come before its first advance.
    Tween t = System().Add(core);
    return Sequence(t.Shared());
}

Tween Tweens::DelayedCall(float delay, std::function<void()> fn, bool ignoreTimeScale) {
    // Without begin or apply the core writes no value: the delay does the waiting and fn runs as
    // the completion. Even a delay of 0 waits for the next Step, so fn is not called from in here.
    // Killing the returned handle beforehand cancels the call.
    auto core = NewCore(0, nullptr);
    core->delay = std::max(0.0f, delay);
    core->unscaled = ignoreTimeScale;
    core->onComplete = std::move(fn);
    return System().Add(core);
}

// Tweens inside a sequence are neither matched nor counted; they end with their sequence. A null
// target matches the tweens that have none.
int Tweens::Kill(const void* target, bool complete) {
    return System().Kill(target, complete);
}
int Tweens::Complete(const void* target) {
    return System().Complete(target);
}
bool Tweens::IsTweening(const void* target) {
    return System().IsTweening(target);
}
// Unlike Kill, this also reaches the tweens inside sequences.
void Tweens::KillAll() {
    System().KillAll();
}
int Tweens::ActiveCount() {
    return System().ActiveCount();
}

}  // namespace engine
