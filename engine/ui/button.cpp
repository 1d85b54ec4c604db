/*
 * Sends pointer clicks and submits alike to onClick, dropping them while not interactable.
 */
#include "engine/ui/button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

void Button::OnSubmit(BaseEventData&) {
    Submit();
}

void Button::Submit() {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace engine
