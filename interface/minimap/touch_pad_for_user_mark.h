#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"
#include "engine/ui/event_handlers.h"

namespace engine {
class RectTransform;
}

namespace game::interface {

class MiniMap;

// The full map's touch area: a tap (no drag) sets or clears the waypoint; every release also
// presses the icon under the finger.
class TouchPadForUserMark : public engine::Behaviour,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler,
                            public engine::IDragHandler {
public:
    using Behaviour::Behaviour;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;

    // A screen point as an offset from the map camera, in metres (y 0).
    engine::Vector3 ConvertPosition(engine::Vector2 pointer) const;

    engine::Ref<engine::RectTransform> MainRect;
    engine::Ref<MiniMap> miniMap;
    engine::Vector2 resolutionIdeal{1920, 1080};

private:
    bool isDrag = false;
};

}  // namespace game::interface
