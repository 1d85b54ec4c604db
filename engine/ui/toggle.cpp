/*
 * Flips an on/off state on click or submit, and settles it with the toggle's group before showing
 * the graphic and telling listeners. The group calls back into Set on the other toggles.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/graphic.h"
#include "engine/ui/toggle_group.h"

namespace engine {

Toggle::~Toggle() {
    // The group keeps plain pointers, so a toggle must leave before it goes.
    if (ToggleGroup* group = group_.Get()) group->UnregisterToggle(*this);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = group_.Get()) old->UnregisterToggle(*this);
    group_ = Ref<ToggleGroup>(group);
    if (group != nullptr) {
        group->RegisterToggle(*this);
        if (isOn_) group->NotifyToggleOn(*this);
    }
}

void Toggle::Set(bool on, bool sendCallback) {
    if (isOn_ == on) return;
    // Stored before the group is told, so the others, as they turn off, find one toggle on and are
    // not forced back.
    isOn_ = on;
    ToggleGroup* group = group_.Get();
    if (group != nullptr && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
        // A group that may not be left empty takes the last toggle back on.
        if (isOn_ || (!group->AnyTogglesOn() && !group->allowSwitchOff)) {
            isOn_ = true;
            group->NotifyToggleOn(*this, sendCallback);
        }
    }
    UpdateGraphic();
    // Sends the settled state, which is true when the group refused to switch off.
    if (sendCallback) onValueChanged.Invoke(isOn_);
}

void Toggle::InternalToggle() {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) {
    InternalToggle();
}

void Toggle::UpdateGraphic() {
    if (Graphic* g = graphic.Get()) g->SetEnabled(isOn_);
}

}  // namespace engine
