#pragma once

#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"

namespace game::camera_controls {

// A ring that pulses once per 1/m_Speed seconds of unscaled time, so it keeps pointing at a
// control while play is paused; it can take the colour of the control's sprite.
class CircleHighlight : public engine::Behaviour {
public:
    explicit CircleHighlight(engine::GameObject& owner) : Behaviour(owner) {}

    engine::Ref<engine::Renderer> m_Renderer;
    // When set, the ring takes this sprite's colour.
    engine::Ref<engine::SpriteRenderer> m_ControlSpriteRender;
    float m_Speed = 1;

protected:
    void Update() override;

private:
    // The ring's own shader values, made on first use.
    std::optional<engine::MaterialPropertyBlock> m_PropertyBlock;
};

}  // namespace game::camera_controls
