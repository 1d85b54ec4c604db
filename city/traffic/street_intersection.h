#pragma once

#include <vector>

#include "core/world/pseudo_dynamic_object.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game::city {

class StreetSignalLine;

enum class IntersectionType { Single = 0, Multi = 1 };

// A crossing with its signal lines and light posts. Authored data only: the lights run
// themselves, so its operations do nothing.
class StreetIntersection : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    void ChangeTrafficLightPdoState();
    void ChangeLine();
    void UpdateStateLines();
    void SetBroken(bool toBreak);

    IntersectionType intersection = IntersectionType::Single;
    std::vector<engine::Ref<StreetSignalLine>> lines;
    std::vector<engine::Ref<core::PseudoDynamicObject>> trafficLights;
    int currentActiveLineIndex = 0;
    bool broken = false;
};

}  // namespace game::city
