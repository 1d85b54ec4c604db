/*
 * Draws a hook rope that uncoils, straightens and then holds or fades. A shot places the rope at
 * the hand, lays out a coiled curve and starts the clock; LateUpdate then moves through the states
 * by elapsed time. A hit ends in decreasing, where the line follows its target until Decrease or
 * Disable is called, while a miss goes to dragDecreasing and switches itself off. Awake must come
 * before any shot, since it creates the point maker.
 */
#include "player/movement/rope.h"

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/time/time.h"

namespace game::player {

namespace {
constexpr float kPhiSpeed = 0.62831855f;  // ten points per turn
constexpr float kMaxR = 0.1f;
constexpr float kMaxL = 20;
constexpr float kDz = 0.1f;
}  // namespace

Rope::Rope(engine::GameObject& owner) : Behaviour(owner) {}

Rope::~Rope() = default;

void Rope::Awake() {
    state = State::disabled;
    lr.Reset(GetGameObject().GetComponent<engine::LineRenderer>());
    if (engine::LineRenderer* line = lr.Get()) {
        mat = line->SharedMaterial();
        // Points are in the rope's own space, so moving and turning the transform in PlaceAt
        // carries the whole curve along.
        line->useWorldSpace = false;
        line->SetEnabled(false);
    }
    maker = std::make_unique<RopePointsMaker>(kPhiSpeed, kMaxR, kMaxL, kDz);
}

bool Rope::RopeEnabled() const {
    const engine::LineRenderer* line = lr.Get();
    return line != nullptr && line->Enabled();
}

// A moving target is read afresh on each call, so the rope follows it; without one the fixed point
// of the last shot is used.
engine::Vector3 Rope::target() const {
    if (const engine::Transform* moving = movingTarget.Get()) return moving->Position() + offset;
    return staticTarget;
}

void Rope::SetRopeExpandProgress(float n) {
    if (mat) mat->SetFloat("_Progress", n);
}

void Rope::PlaceAt(engine::Vector3 lookAt) {
    engine::Transform& t = GetTransform();
    if (const engine::Transform* hand = HookPlaceholder.Get()) t.SetPosition(hand->Position());
    // A target practically at the rope's own position gives no direction to look in, so the old
    // rotation is kept.
    if (engine::SqrMagnitude(lookAt - t.Position()) > 1e-10f) t.LookAt(lookAt);
}

void Rope::SetLine(const std::vector<engine::Vector3>& points) {
    engine::LineRenderer* line = lr.Get();
    if (line == nullptr) return;
    // Point by point, so the line keeps its storage from shot to shot.
    line->SetPositionCount(static_cast<int>(points.size()));
    for (size_t i = 0; i < points.size(); ++i) line->SetPosition(static_cast<int>(i), points[i]);
}

// The curve is laid out before the line is enabled, so the points of an earlier shot are not
// shown. startTime serves both the uncoiling and the straightening.
void Rope::Show(float length, float uncoilTime, float straightenTime) {
    increasingTime = uncoilTime;
    straighteningTime = straightenTime;
    SetLine(maker->CreateCurve(length));
    startTime = engine::Time::ScaledTime();
    state = State::increasing;
    if (engine::LineRenderer* line = lr.Get()) line->SetEnabled(true);
}

void Rope::ShootTarget(engine::Vector3 targetPoint, float uncoilTime, float straightenTime, bool useDelay) {
    (void)useDelay;
    PlaceAt(targetPoint);
    // Cleared so that target() falls through to staticTarget.
    movingTarget.Reset();
    const float d = engine::Distance(GetTransform().Position(), targetPoint);
    // A target within 1 unit starts no new shot and leaves the state as it was.
    if (d <= 1) return;
    staticTarget = targetPoint;
    failShoot = false;
    Show(d, uncoilTime, straightenTime);
}

void Rope::ShootMovingTarget(engine::Transform& targetObject, engine::Vector3 targetOffset, float uncoilTime,
                             float straightenTime, bool useDelay) {
    (void)useDelay;
    PlaceAt(targetObject.Position() + targetOffset);
    movingTarget.Reset(&targetObject);
    offset = targetOffset;
    failShoot = false;
    Show(engine::Distance(GetTransform().Position(), targetObject.Position() + targetOffset), uncoilTime,
         straightenTime);
}

void Rope::ShootFail(engine::Vector3 dir, float length, float uncoilTime, float straightenTime, bool useDelay) {
    (void)useDelay;
    failShoot = true;
    // Moved to the hand first, because the point to look at is worked out from the rope's own
    // position.
    if (const engine::Transform* hand = HookPlaceholder.Get()) GetTransform().SetPosition(hand->Position());
    PlaceAt(GetTransform().Position() + dir);
    // The end travels with the hand.
    movingTarget.Reset(&GetTransform());
    // The end lies length away from the hand only if dir has unit length.
    offset = dir * length;
    Show(length, uncoilTime, straightenTime);
}

void Rope::Disable() {
    state = State::disabled;
    if (engine::LineRenderer* line = lr.Get()) line->SetEnabled(false);
}

// Restarting the clock gives the fade its full dragDecreasingTime.
void Rope::Decrease() {
    startTime = engine::Time::ScaledTime();
    state = State::dragDecreasing;
}

void Rope::LateUpdate() {
    if (state == State::disabled || state == State::fail) return;
    // Repeated each frame, so the rope stays at the hand and aimed at its end while either of them
    // moves.
    PlaceAt(target());
    const float now = engine::Time::ScaledTime();
    engine::LineRenderer* line = lr.Get();
    switch (state) {
        case State::increasing:
            t = engine::Clamp01((now - startTime) / increasingTime);
            SetRopeExpandProgress(t);
            if (t >= 1) state = State::straightening;
            break;
        case State::straightening:
            // The clock still runs from the shot, so the uncoiling time is taken off: with 0.2
            // seconds to uncoil and 0.4 to straighten, t is 0.5 at 0.4 seconds.
            t = engine::Clamp01((now - startTime - increasingTime) / straighteningTime);
            SetLine(maker->straighteningPoints(t));
            if (t >= 1) {
                state = failShoot ? State::dragDecreasing : State::decreasing;
                if (line != nullptr) {
                    // A straight rope needs just two points: the first is the local origin at the
                    // hand, and the decreasing state keeps the second on the target.
                    line->SetPositionCount(2);
                    line->SetPosition(0, {0, 0, 0});
                }
            }
            break;
        case State::decreasing:
            if (line != nullptr && line->PositionCount() >= 2) {
                // The target is a world position and the line takes local ones, hence the
                // conversion.
                line->SetPosition(1, GetTransform().InverseTransformPoint(target()));
            }
            break;
        case State::dragDecreasing:
            // After a miss the clock still runs from the shot, so the fade ends at once.
            t = engine::Clamp01((now - startTime) / dragDecreasingTime);
            // Runs the uncoiling progress backwards, from 1 down to 0.
            SetRopeExpandProgress(1 - t);
            if (t >= 1) Disable();
            break;
        default:
            break;
    }
}

}  // namespace game::player
