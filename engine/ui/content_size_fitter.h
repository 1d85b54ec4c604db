#pragma once

#include "engine/ui/layout_self_controller.h"

namespace engine {

// Sizes its rectangle to its content (its layout group's or its text's minimum or preferred size).
class ContentSizeFitter final : public LayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    explicit ContentSizeFitter(GameObject& owner);

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayout(int axis) override;
    bool ValuesChanged() override;

private:
    LastValues<FitMode, FitMode> seen_;
};

}  // namespace engine
