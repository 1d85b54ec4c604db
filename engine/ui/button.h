#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

// A widget that calls its click listeners when tapped (pressed and released on it without a
// drag taking the pointer) or submitted, while it is interactable.
class Button final : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    explicit Button(GameObject& owner) : Selectable(owner) {}

    // Listeners of a click; onClick.Invoke() clicks from code whatever the state.
    UiEvent<> onClick;

    void OnPointerClick(PointerEventData& data) override;
    void OnSubmit(BaseEventData& data) override;
    // Submits as the confirm key would: clicks when interactable.
    void Submit();
};

}  // namespace engine
