/*
 * Shows a timed tip beside a widget. ShowInfo moves the tip under the widget, picks the side
 * facing the screen's centre, sets the text and starts a timer; HideInfo closes it and stops that
 * timer. One container and one timer are shared, so a new tip replaces the old one.
 */
#include "interface/hud/ui_descriptor.h"

#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace game::interface {

UIDescriptor* UIDescriptor::Instance() {
    return engine::Instance<UIDescriptor>::Get();
}

UIDescriptor* UIDescriptor::InstanceOrNull() {
    return engine::Instance<UIDescriptor>::Get();
}

bool UIDescriptor::InstanceExists() {
    return engine::Instance<UIDescriptor>::Exists();
}

void UIDescriptor::Awake() {
    engine::Instance<UIDescriptor>::Claim(*this);
    if (!myRectTransform) myRectTransform.Reset(GetGameObject().GetComponent<engine::RectTransform>());
}

void UIDescriptor::ShowInfo(engine::RectTransform& showedRectTransform, const std::string& description,
                            float showedTime) {
    if (engine::GameObject* container = Container.Get()) container->SetActive(true);
    engine::RectTransform* mine = myRectTransform.Get();
    if (mine != nullptr) {
        // At the widget's centre, then towards the screen's centre by half of both sizes.
        mine->SetParent(&showedRectTransform, false);
        mine->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        mine->SetAnchoredPosition({0, 0});
        // Measured only after the tip is centred on its new parent, so the middle of this
        // rectangle is the widget's centre on screen.
        const engine::Rect at = mine->ScreenRect();
        const float x = at.x + at.width / 2;
        const float y = at.y + at.height / 2;
        // On a screen 1080 high, a centre at y 200 gives 1 and one at 900 gives -1; exactly 540
        // counts as the lower half.
        const float up = y <= static_cast<float>(engine::Screen::Height()) / 2 ? 1.0f : -1.0f;
        const float right = x <= static_cast<float>(engine::Screen::Width()) / 2 ? 1.0f : -1.0f;
        const engine::Vector2 own = mine->SizeDelta();
        const engine::Rect widgetRect = showedRectTransform.GetRect();
        const engine::Vector2 widget{widgetRect.width, widgetRect.height};
        // Half of both sizes puts the tip corner to corner with the widget: a 200 by 100 tip on a
        // 100 by 60 widget moves 150 across and 80 up or down.
        mine->SetAnchoredPosition({right * (own.x / 2 + widget.x / 2), up * (own.y / 2 + widget.y / 2)});
        mine->GetTransform().SetLocalScale({1, 1, 1});
    }
    engine::SetText(DescriptionText, description);
    // Otherwise the previous tip's timer would hide this one early.
    StopRoutine(timer);
    // Real time: the tip stays for its seconds while play is paused too.
    timer = StartRoutine(HideAfter(showedTime));
}

engine::Routine UIDescriptor::HideAfter(float seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    // Cleared first so that HideInfo does not stop the routine that is calling it.
    timer = {};
    HideInfo();
}

void UIDescriptor::HideInfo() {
    if (engine::GameObject* container = Container.Get()) container->SetActive(false);
    StopRoutine(timer);
    timer = {};
}

void UIDescriptor::OnDisable() {
    HideInfo();
}

}  // namespace game::interface
