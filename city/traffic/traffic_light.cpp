/*
 * Cycles a crossing light through its colours by switching the objects listed for each. Awake
 * prepares the times and the cycle length, and OnEnable needs both to derive the colour from the
 * game time. After that FixedUpdate calls NextSignal whenever the current signal has run its
 * length. redPhase holds the direction of the walk through the entries: true goes up the colour
 * values, false goes down.
 */
#include "city/traffic/traffic_light.h"

#include <cmath>
#include <cstdint>

#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/core/transform.h"
#include "engine/time/time.h"

namespace game::city {
namespace {

struct TrafficLightShared {
    bool IsDebug = false;
};

engine::Ref<engine::GameObject> Child(engine::Transform& root, std::string_view path) {
    engine::Transform* t = root.Find(path);
    return t ? engine::Ref<engine::GameObject>(&t->GetGameObject()) : engine::Ref<engine::GameObject>();
}

}  // namespace

bool& TrafficLight::IsDebug() {
    return engine::Instance<TrafficLightShared>::Require().IsDebug;
}

void TrafficLight::Awake() {
    // The end colours are shown twice in a row (walking back and forth), so each keeps half its time;
    // a light of one entry halves that entry twice.
    if (!LightAndObjects.empty()) {
        // Times of 10, 2 and 10 become 5, 2 and 5, a cycle of 12 seconds for one walk in one
        // direction.
        LightAndObjects.front().ActiveTime *= 0.5f;
        LightAndObjects.back().ActiveTime *= 0.5f;
    }
    cycleTime = 0;
    for (LightObjects& entry : LightAndObjects) {
        cycleTime += entry.ActiveTime;
        for (engine::Ref<engine::GameObject>& object : entry.Objects)
            if (engine::GameObject* g = object.Get()) g->SetActive(false);
    }
}

void TrafficLight::OnEnable() {
    float remaining = 0;
    TrafficLightColor color = TrafficLightColor::None;
    // A light without entries has no cycle to divide by and stays at None.
    if (cycleTime > 0) {
        const double t = engine::Time::ScaledTimeAsDouble();
        const float phase = static_cast<float>(std::fmod(t, static_cast<double>(cycleTime)));
        // At 15 seconds with a cycle of 12 the phase is 3 and the cycle number 1, which is odd. A
        // RedFirst light then walks backwards and shows green for 2 more seconds.
        const bool even = static_cast<int64_t>(std::floor(t / cycleTime)) % 2 == 0;
        color = CalculateCurrentColor(phase, even, remaining, redPhase);
    }
    ActivateLight(color);
    // This must follow ActivateLight, which writes the entry's full time into currentSignalLength;
    // a light that wakes part-way has only the rest left.
    currentSignalLength = remaining;
}

void TrafficLight::FixedUpdate() {
    if (engine::Time::ScaledTime() >= lastSignalChangeTime + currentSignalLength) NextSignal();
}

TrafficLightColor TrafficLight::CalculateCurrentColor(float phaseTime, bool evenCycle, float& signalLength,
                                                      bool& redPhaseOut) const {
    const bool forward = RedFirst ? evenCycle : !evenCycle;
    redPhaseOut = forward;
    signalLength = 0;
    const int count = static_cast<int>(LightAndObjects.size());
    float start = 0;
    TrafficLightColor color = TrafficLightColor::None;
    for (int i = 0; i < count; ++i) {
        const LightObjects& entry = LightAndObjects[forward ? i : count - 1 - i];
        color = entry.TrafficLight;
        // With times 5, 2, 5 walked forwards, a phase of 6 passes red, which ends at 5, and finds
        // yellow with 2 - (6 - 5) = 1 second left.
        signalLength = entry.ActiveTime - (phaseTime - start);
        if (phaseTime < start + entry.ActiveTime) return color;
        start += entry.ActiveTime;
    }
    // Rounding can leave the phase at the very end of the cycle: the last entry walked is ending.
    if (signalLength < 0) signalLength = 0;
    return color;
}

void TrafficLight::ActivateLight(TrafficLightColor color) {
    // The old colour goes off before the new one goes on. Two colours can share an object, such as
    // the car barrier of red and yellow, and the other order would switch it off again.
    if (currentTrafficLight != TrafficLightColor::None) SetLightObjectsStatus(currentTrafficLight, false);
    SetLightObjectsStatus(color, true, currentSignalLength);
    currentTrafficLight = color;
    lastSignalChangeTime = engine::Time::ScaledTime();
}

void TrafficLight::SetLightObjectsStatus(TrafficLightColor color, bool activate) {
    float ignored = 0;
    SetLightObjectsStatus(color, activate, ignored);
}

void TrafficLight::SetLightObjectsStatus(TrafficLightColor color, bool activate, float& signalLength) {
    // A colour without an entry, such as None, switches nothing and reports a length of 0.
    signalLength = 0;
    for (LightObjects& entry : LightAndObjects) {
        if (entry.TrafficLight != color) continue;
        signalLength = entry.ActiveTime;
        for (engine::Ref<engine::GameObject>& object : entry.Objects)
            if (engine::GameObject* g = object.Get()) g->SetActive(activate);
        return;
    }
}

int TrafficLight::CalculateNextLightIndex() const {
    const int current = static_cast<int>(currentTrafficLight);
    const int next = redPhase ? current + 1 : current - 1;
    return IsEntryPosition(next) ? next : current;
}

void TrafficLight::NextSignal() {
    const int current = static_cast<int>(currentTrafficLight);
    // The colour value doubles as the position in the list: going up from green, 2 + 1 = 3 is no
    // position, so the walk turns round.
    const int next = redPhase ? current + 1 : current - 1;
    if (IsEntryPosition(next)) {
        ActivateLight(static_cast<TrafficLightColor>(next));
        return;
    }
    // At an end the walk turns round and the end colour shows its second half, a whole half even
    // when the light woke part-way through the first, so it stays in step with the others.
    redPhase = !redPhase;
    for (const LightObjects& entry : LightAndObjects) {
        if (entry.TrafficLight != currentTrafficLight) continue;
        currentSignalLength = entry.ActiveTime;
        break;
    }
    lastSignalChangeTime = engine::Time::ScaledTime();
}

void TrafficLight::SetDefaultLayout() {
    engine::Transform& root = GetGameObject().GetTransform();
    LightAndObjects = {
        {TrafficLightColor::Red, 10, {Child(root, "trafficLight_01/rLight"), Child(root, "CarCollider")}},
        {TrafficLightColor::Yellow, 2, {Child(root, "PedestrianCollider"), Child(root, "CarCollider")}},
        {TrafficLightColor::Green, 10, {Child(root, "trafficLight_01/gLight"), Child(root, "PedestrianCollider")}},
    };
}

}  // namespace game::city
