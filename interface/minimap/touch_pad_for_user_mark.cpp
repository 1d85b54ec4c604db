#include "interface/minimap/touch_pad_for_user_mark.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "interface/minimap/mini_map.h"

namespace game::interface {

void TouchPadForUserMark::OnPointerDown(engine::PointerEventData&) {
    isDrag = false;
}

void TouchPadForUserMark::OnDrag(engine::PointerEventData&) {
    isDrag = true;
}

void TouchPadForUserMark::OnPointerUp(engine::PointerEventData& data) {
    MiniMap* map = miniMap.Get();
    if (map == nullptr) return;
    const engine::Vector3 offset = ConvertPosition(data.position);
    if (!isDrag) map->LocateUserMark(offset);
    isDrag = false;
    map->MarkOnClick(offset);
}

engine::Vector3 TouchPadForUserMark::ConvertPosition(engine::Vector2 pointer) const {
    const engine::RectTransform* rect = MainRect.Get();
    const MiniMap* map = miniMap.Get();
    const engine::Camera* camera = map != nullptr ? map->MiniMapCamera.Get() : nullptr;
    if (rect == nullptr || camera == nullptr) return {0, 0, 0};
    // The rectangle's centre on the screen; its size in the canvas's own units.
    const engine::Vector2 centre = rect->ScreenRect().center();
    const engine::Rect design = rect->GetRect();
    const engine::Vector2 size{design.width, design.height};
    const float widthFactor = static_cast<float>(engine::Screen::Width()) / resolutionIdeal.x;
    const float heightFactor = static_cast<float>(engine::Screen::Height()) / resolutionIdeal.y;
    const float span = 2 * camera->orthographicSize;
    const float x = (pointer.x - centre.x) * (span / size.x) / widthFactor;
    const float z = (pointer.y - centre.y) * (span / size.y) / heightFactor;
    return {x, 0, z};
}

}  // namespace game::interface
