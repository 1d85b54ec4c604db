#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/event_handlers.h"

namespace engine {

class Graphic;

// The base of widgets the player can use. A widget is usable while it is interactable, active,
// enabled and every canvas group above it allows interaction.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    explicit Selectable(GameObject& owner);

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Whether the widget reacts now.
    bool IsInteractable() const;

    // The graphic that shows the widget's state (optional).
    Ref<Graphic> targetGraphic;

    bool IsPointerDown() const { return pointerDown_; }
    bool IsPointerInside() const { return pointerInside_; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

protected:
    void OnDisable() override;

private:
    bool interactable_ = true;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
};

}  // namespace engine
