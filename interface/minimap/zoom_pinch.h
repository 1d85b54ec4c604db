#pragma once

#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/input/virtual_axis.h"
#include "engine/ui/event_handlers.h"

namespace game::interface {

// The full map's pinch: while two fingers are down on its area, the axis reads how much closer
// they came this frame (spreading them gives a negative value and zooms in).
class ZoomPinch : public engine::Behaviour, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    using Behaviour::Behaviour;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

    std::string AxisName = "MapZoom";

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool touching = false;
    std::unique_ptr<engine::VirtualAxis> zoomAxis;
    float deltaMagnitudeDiff = 0;
};

}  // namespace game::interface
