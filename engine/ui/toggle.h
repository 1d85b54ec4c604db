#pragma once

#include "engine/core/ref.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

class ToggleGroup;

// An on/off widget; a tap flips it. In a group, turning one on turns the others off.
class Toggle final : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    explicit Toggle(GameObject& owner) : Selectable(owner) {}
    ~Toggle() override;

    // Called with the new state whenever it changes (and when a group forces a toggle back on).
    UiEvent<bool> onValueChanged;
    // The checkmark, shown while on (optional).
    Ref<Graphic> graphic;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    ToggleGroup* Group() const { return group_.Get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit(BaseEventData& data) override;

private:
    void Set(bool on, bool sendCallback);
    void InternalToggle();
    void UpdateGraphic();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
