/*
 * Shows the boss's health and shakes the bar's holder: a slider value below 1 rewinds a timer, and
 * Update then moves the holder along two curves until that timer reaches 1 and the holder goes
 * back to its local origin.
 */
#include "missions/bosses/boss_view.h"

#include "engine/core/transform.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace game::missions {

float ShakeCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().x) return keys.front().y;
    for (size_t i = 1; i < keys.size(); ++i) {
        const engine::Vector2& a = keys[i - 1];
        const engine::Vector2& b = keys[i];
        // Keys (0, 0) and (0.5, 2) give 1 at time 0.25: 0 + 2 * 0.25 / 0.5. The search relies on
        // keys sorted by time.
        if (time <= b.x) return b.x > a.x ? a.y + (b.y - a.y) * (time - a.x) / (b.x - a.x) : b.y;
    }
    return keys.back().y;
}

void BossView::SetIcon(const std::string& sprite) {
    if (engine::Image* image = m_Icon.Get()) image->SetSprite(sprite);
}

void BossView::SetLabel(const std::string& text) {
    if (engine::Text* label = m_Label.Get()) label->SetText(text);
}

void BossView::SetSliderValue(float value) {
    if (engine::Slider* slider = m_Slider.Get()) slider->SetValue(value);
    if (value < 1) m_TimerShake = 0;
}

void BossView::Update() {
    engine::Transform* holder = m_Holder.Get();
    if (m_TimerShake < 1) {
        if (holder != nullptr) {
            holder->SetLocalPosition(
                {m_OffsetX.Evaluate(m_TimerShake) * m_ShakePower, m_OffsetY.Evaluate(m_TimerShake) * m_ShakePower, 0});
        }
        // At a shake speed of 2 the timer runs from 0 to 1 in half a second.
        m_TimerShake += engine::Time::DeltaTime() * m_ShakeSpeed;
    } else if (holder != nullptr) {
        holder->SetLocalPosition({0, 0, 0});
    }
}

}  // namespace game::missions
