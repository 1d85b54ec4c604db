#include "interface/minimap/zoom_pinch.h"

#include <glm/geometric.hpp>

#include "engine/input/input.h"

namespace game::interface {

void ZoomPinch::OnEnable() {
    zoomAxis = std::make_unique<engine::VirtualAxis>(AxisName);
}

void ZoomPinch::OnDisable() {
    zoomAxis.reset();
}

void ZoomPinch::OnPointerDown(engine::PointerEventData&) {
    touching = true;
}

void ZoomPinch::OnPointerUp(engine::PointerEventData&) {
    touching = false;
}

void ZoomPinch::Update() {
    deltaMagnitudeDiff = 0;
    if (touching && engine::Input::TouchCount() == 2) {
        const engine::Touch& zero = engine::Input::GetTouch(0);
        const engine::Touch& one = engine::Input::GetTouch(1);
        const float before = glm::length((zero.position - zero.deltaPosition) - (one.position - one.deltaPosition));
        const float now = glm::length(zero.position - one.position);
        deltaMagnitudeDiff = before - now;
    }
    if (zoomAxis) zoomAxis->Update(deltaMagnitudeDiff);
}

}  // namespace game::interface
