#pragma once

#include "engine/ui/layout_self_controller.h"

namespace engine {

// Keeps its rectangle at a width-to-height ratio: one side follows the other, or it fits inside
// (or covers) its parent.
class AspectRatioFitter final : public LayoutSelfController {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    explicit AspectRatioFitter(GameObject& owner);

    AspectMode aspectMode = AspectMode::None;
    float aspectRatio = 1;

    void SetLayout(int axis) override;
    bool ValuesChanged() override;

private:
    LastValues<AspectMode, float> seen_;
};

}  // namespace engine
