#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace engine

namespace game::interface {

// One screen mark on the canvas: an icon that is hidden by its canvas group's alpha.
class UIMarkViewBase : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    engine::Color IconColor() const;
    void SetIconColor(engine::Color color);
    void SetIconSprite(const std::string& sprite);
    // Alpha 0 when hidden, 1 when shown.
    void Hide(bool hide);
    bool IsHidden() const;
    engine::RectTransform* Rect();

    engine::Ref<engine::Image> m_Image;
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;

private:
    engine::Ref<engine::RectTransform> m_Rect;
};

}  // namespace game::interface
