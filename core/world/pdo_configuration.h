#pragma once

#include <algorithm>
#include <vector>

namespace game::core {

class PseudoDynamicObject;

// A data asset of prop values. The props carry their own mass and stay impulse, so these are
// not read by them, and nothing adds props to the update list.
class PdoConfiguration {
public:
    // Asset enabled: the square of the speed limit and an empty list.
    void OnEnable() {
        MaxSqrVelocity = MaxVelocity * MaxVelocity;
        m_UpdateList.clear();
    }
    void Add(PseudoDynamicObject* prop) {
        if (std::find(m_UpdateList.begin(), m_UpdateList.end(), prop) == m_UpdateList.end())
            m_UpdateList.push_back(prop);
    }
    void Remove(PseudoDynamicObject* prop) { std::erase(m_UpdateList, prop); }
    // The per-step update; nothing to do.
    void CallOnFixedUpdate() {}

    int BodyMass = 190;
    float StayImpulse = 9000;
    float MaxVelocity = 75;
    float MaxSqrVelocity = 75 * 75;
    std::vector<PseudoDynamicObject*> m_UpdateList;
};

}  // namespace game::core
