#pragma once

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_factory.h"

namespace game::camera_controls {

// A touch surface with a base ring and a thumb on it, as the HUD's sticks and pads are built.
struct StickRig {
    engine::Image* area = nullptr;
    engine::Image* base = nullptr;
    engine::Image* thumb = nullptr;
};

// A 1920×1080 overlay canvas, so canvas units are screen pixels.
inline engine::GameObject& MakeHud() {
    return engine::UiFactory::CreateCanvas("HUD").GetGameObject();
}

// The area spans the rectangle; base and thumb start at its centre.
inline StickRig MakeStickRig(engine::GameObject& parent, const char* name, engine::Vector2 position,
                             engine::Vector2 size) {
    StickRig rig;
    rig.area = &engine::UiFactory::CreateImage(name, parent, position, size);
    rig.base = &engine::UiFactory::CreateImage("Base", rig.area->GetGameObject(), {0, 0}, {200, 200});
    rig.thumb = &engine::UiFactory::CreateImage("Thumb", rig.area->GetGameObject(), {0, 0}, {80, 80});
    rig.base->raycastTarget = false;
    rig.thumb->raycastTarget = false;
    return rig;
}

// The aim pad's area has its origin at the bottom-right corner of the screen.
inline StickRig MakeCornerRig(engine::GameObject& parent, const char* name, engine::Vector2 size) {
    StickRig rig = MakeStickRig(parent, name, {0, 0}, size);
    engine::RectTransform& rect = engine::RectTransform::Of(rig.area->GetGameObject());
    rect.SetAnchors({1, 0}, {1, 0});
    rect.SetPivot({1, 0});
    rect.SetAnchoredPosition({0, 0});
    return rig;
}

inline engine::Vector3 WorldOf(engine::Image& image) {
    engine::RectTransform::Of(image.GetGameObject()).Sync();
    return image.GetTransform().Position();
}

}  // namespace game::camera_controls
