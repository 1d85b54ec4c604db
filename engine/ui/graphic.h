#pragma once

#include "engine/core/component.h"
#include "engine/math/types.h"

namespace engine {

class Canvas;
class RectTransform;

// A visible UI element on a rectangle. Only graphics that are raycast targets can be hit by
// pointers; the hit goes to the graphic's object and bubbles up to its handlers.
class Graphic : public Component {
public:
    explicit Graphic(GameObject& owner);

    Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    RectTransform& GetRectTransform() const;
    // The nearest canvas above (null outside any canvas).
    Canvas* GetCanvas() const;
    // Whether a screen point hits this graphic (its rectangle; widgets may narrow it).
    virtual bool Raycast(Vector2 screenPoint) const;

    // Layout input (0 when the graphic has no natural size).
    virtual float PreferredWidth() const { return 0; }
    virtual float PreferredHeight() const { return 0; }

protected:
    // Its natural size counts in a layout only while it is enabled.
    void OnEnable() override;
    void OnDisable() override;
    // Its natural size changed.
    void MarkLayout();
};

}  // namespace engine
