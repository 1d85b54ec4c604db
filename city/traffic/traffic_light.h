#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace game::city {

enum class TrafficLightColor { None = -1, Red = 0, Yellow = 1, Green = 2 };

// A light on a lamp post at a crossing. Each colour switches on its lamps and the invisible
// barriers that traffic cars and pedestrians meet; nobody asks the light itself. Every light
// works its colour out from the game time, so partners stay in step however late they wake.
class TrafficLight : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    static constexpr const char* TrafficObstaclesLayerName = "TrafficPseudoObstacles";

    struct LightObjects {
        TrafficLightColor TrafficLight = TrafficLightColor::None;
        float ActiveTime = 0;
        std::vector<engine::Ref<engine::GameObject>> Objects;
    };

    // Debug drawing of the barriers, shared by all lights of the World.
    static bool& IsDebug();

    bool RedFirst = false;
    // One entry per colour, at the position of its colour value.
    std::vector<LightObjects> LightAndObjects;

    // The colour at phase seconds into a cycle, and how long it still lasts; even cycles walk
    // the entries forwards when RedFirst is set, odd ones backwards.
    TrafficLightColor CalculateCurrentColor(float phaseTime, bool evenCycle, float& signalLength,
                                            bool& redPhaseOut) const;
    void ActivateLight(TrafficLightColor color);
    void SetLightObjectsStatus(TrafficLightColor color, bool activate);
    void SetLightObjectsStatus(TrafficLightColor color, bool activate, float& signalLength);
    void NextSignal();
    // The colour value NextSignal would show next (the current one when it stays on).
    int CalculateNextLightIndex() const;

    // The usual post: red and yellow hold the car barrier, yellow and green the pedestrian one.
    void SetDefaultLayout();

    TrafficLightColor CurrentColor() const { return currentTrafficLight; }
    float CurrentSignalLength() const { return currentSignalLength; }
    float LastSignalChangeTime() const { return lastSignalChangeTime; }
    bool RedPhase() const { return redPhase; }
    float CycleTime() const { return cycleTime; }
    const std::map<TrafficLightColor, engine::Color>& ColorsByType() const { return colorsByType; }

protected:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;

private:
    bool IsEntryPosition(int index) const { return index >= 0 && index < static_cast<int>(LightAndObjects.size()); }

    float lastSignalChangeTime = 0;
    TrafficLightColor currentTrafficLight = TrafficLightColor::None;
    float currentSignalLength = 0;
    bool redPhase = false;
    float cycleTime = 0;
    std::map<TrafficLightColor, engine::Color> colorsByType{
        {TrafficLightColor::Red, {1, 0, 0, 1}},
        {TrafficLightColor::Yellow, {1, 0.92156863f, 0.015686275f, 1}},
        {TrafficLightColor::Green, {0, 1, 0, 1}},
    };
};

}  // namespace game::city
