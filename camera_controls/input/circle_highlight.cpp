/*
 * Reads the renderer's current property block, changes the ring's values in it and writes it back,
 * so properties set by others are kept.
 */
#include "camera_controls/input/circle_highlight.h"

#include <algorithm>
#include <cmath>

#include "engine/time/time.h"

namespace game::camera_controls {

void CircleHighlight::Update() {
    if (!m_Renderer) return;
    if (!m_PropertyBlock) m_PropertyBlock.emplace();
    *m_PropertyBlock = m_Renderer->GetPropertyBlock();
    const float t = engine::Time::UnscaledTime() * m_Speed;
    // Only the fraction counts: 2.75 gives 0.75.
    m_PropertyBlock->SetFloat("_Progress", std::clamp(t - std::floor(t), 0.0f, 1.0f));
    if (m_ControlSpriteRender) m_PropertyBlock->SetColor("_Color", m_ControlSpriteRender->color);
    m_Renderer->SetPropertyBlock(*m_PropertyBlock);
}

}  // namespace game::camera_controls
