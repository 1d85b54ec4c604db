#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class LayoutElement;
class Text;
class Transform;
}  // namespace engine

namespace game::interface {

// One row of the quest panel: the quest's title and its unfoldable details.
class QwestUIRecord : public engine::Component {
public:
    using Component::Component;

    engine::Ref<engine::Text> m_Title;
    engine::Ref<engine::Text> m_Info;
    engine::Ref<engine::LayoutElement> m_LayoutElement;
    // The details, faded in when unfolded.
    engine::Ref<engine::CanvasGroup> m_CanvasGroup;
    engine::Ref<engine::Image> m_TitleImage;
    engine::Ref<engine::Button> m_CancelButton;
    engine::Ref<engine::Button> m_SelectButton;
    engine::Ref<engine::Button> m_ShowFullInfoButton;
    // Turned half round while the details are folded.
    engine::Ref<engine::Transform> m_FullInfoArrow;
};

}  // namespace game::interface
