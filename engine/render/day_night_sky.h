#pragma once

#include "engine/core/component.h"

namespace engine {

// The sky over the city: a time of day that turns, and the distance to which the main camera
// sees (it follows the camera's far clip).
class DayNightSky final : public Component {
public:
    explicit DayNightSky(GameObject& owner);
    ~DayNightSky() override;

    static DayNightSky* Instance();

    float timeOfDay = 12;          // hours, [0, 24)
    float dayLengthSeconds = 0;    // real seconds per day; 0 keeps the time still
    bool followMainCamera = true;  // take the main camera's far clip as the visible distance

    float VisibleDistance() const { return visibleDistance_; }
    void SetVisibleDistance(float distance) { visibleDistance_ = distance; }
    // 1 at noon, 0 from dusk to dawn (6 to 18 is day).
    float SunIntensity() const;

    // Turns the time of day (the render pass calls it).
    void Advance(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float visibleDistance_ = 1000;
};

}  // namespace engine
