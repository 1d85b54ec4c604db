/*
 * Supplies the scale, sort order and screen-covering rectangle of a UI tree, with nested canvases
 * deferring to the topmost one. Enabling a canvas registers it with the EventSystem and marks its
 * layout. DriveRect() turns the screen size and ScaleFactor() into the rectangle and the
 * transform's scale and rotation.
 */
#include "engine/ui/canvas.h"

#include "engine/core/game_object.h"
#include "engine/input/screen_state.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Canvas::Canvas(GameObject& owner) : Component(owner) {
    RectTransform::Of(owner);
}

float Canvas::ScaleFactor() const {
    if (!IsRootCanvas()) return const_cast<Canvas*>(this)->RootCanvas().ScaleFactor();
    if (renderMode == RenderMode::WorldSpace) return scaleFactor_;
    if (const CanvasScaler* scaler = GetComponent<CanvasScaler>(); scaler != nullptr && scaler->Enabled()) {
        const ScreenState& screen = GetWorld().Module<ScreenState>();
        return scaler->ScaleFactorFor(static_cast<float>(screen.Width()), static_cast<float>(screen.Height()),
                                      screen.Dpi());
    }
    return scaleFactor_;
}

bool Canvas::IsRootCanvas() const {
    Transform* parent = GetTransform().Parent();
    return parent == nullptr || parent->GetGameObject().GetComponentInParent<Canvas>(true) == nullptr;
}

Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    for (Transform* t = GetTransform().Parent(); t != nullptr; t = t->Parent()) {
        // There is no early exit: the last canvas found on the way up is the topmost.
        if (Canvas* c = t->GetGameObject().GetComponent<Canvas>()) root = c;
    }
    return *root;
}

int Canvas::EffectiveSortingOrder() const {
    if (IsRootCanvas() || overrideSorting) return sortingOrder;
    return const_cast<Canvas*>(this)->RootCanvas().sortingOrder;
}

void Canvas::OnEnable() {
    EventSystem& events = GetWorld().Module<EventSystem>();
    // Enabling again brings a new, higher index, so a canvas switched off and on lands above
    // others of the same sort order.
    registration_ = events.RegisterCanvas(*this);
    events.MarkLayoutForRebuild(RectTransform::Of(GetGameObject()));
}

void Canvas::OnDisable() {
    // The lookup may give null, and then there is no registration left to remove.
    if (EventSystem* events = GetWorld().FindModule<EventSystem>()) events->UnregisterCanvas(*this);
}

void Canvas::DriveRect(RectTransform& rect) {
    if (!IsRootCanvas() || renderMode == RenderMode::WorldSpace) return;
    const ScreenState& screen = GetWorld().Module<ScreenState>();
    const float scale = ScaleFactor();
    const Vector2 size(static_cast<float>(screen.Width()), static_cast<float>(screen.Height()));
    Transform& t = GetTransform();
    const Vector3 local = t.LocalPosition();
    rect.anchorMin_ = rect.anchorMax_ = rect.pivot_ = Vector2(0.5f, 0.5f);
    // A 1920 by 1080 screen at scale 2 gives 960 by 540 units; a scale of zero or less skips the
    // division.
    const Vector2 sizeDelta = scale > 0 ? size / scale : size;
    // A new screen size is a new layout for the whole canvas.
    if (sizeDelta != rect.sizeDelta_) rect.MarkLayout();
    rect.sizeDelta_ = sizeDelta;
    rect.anchoredPosition_ = size * 0.5f;
    rect.written_ = Vector2(local.x, local.y);
    // Writing only on a difference spares the transform needless changes when nothing moved.
    if (t.LocalScale() != Vector3(scale, scale, scale)) t.SetLocalScale(Vector3(scale, scale, scale));
    if (t.LocalRotation() != Quaternion(1, 0, 0, 0)) t.SetLocalRotation(Quaternion(1, 0, 0, 0));
}

}  // namespace engine
