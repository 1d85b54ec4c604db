#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class Image;
class Slider;
class Text;
class Transform;
}  // namespace engine

namespace game::missions {

// A curve of keys (time, value), linear between them and flat beyond its ends.
struct ShakeCurve {
    std::vector<engine::Vector2> keys;
    float Evaluate(float time) const;
};

// The boss's health bar; it shakes each time the boss is hurt.
class BossView : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    void SetIcon(const std::string& sprite);
    void SetLabel(const std::string& text);
    // Below 1 the shake starts again.
    void SetSliderValue(float value);
    bool Shaking() const { return m_TimerShake < 1; }

    engine::Ref<engine::Image> m_Icon;
    engine::Ref<engine::Text> m_Label;
    engine::Ref<engine::Slider> m_Slider;
    engine::Ref<engine::Transform> m_Holder;
    float m_ShakePower = 1;
    float m_ShakeSpeed = 1;
    float m_TimerShake = 1;
    ShakeCurve m_OffsetX;
    ShakeCurve m_OffsetY;

protected:
    void OnEnable() override { m_TimerShake = 1; }
    void Update() override;
};

}  // namespace game::missions
