#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"

namespace game::core {

// Keeps a panel clear of a full-width banner: 50 density-independent pixels at the bottom.
class UIBannerOffset : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Sets the lower-left offset of the panel for the banner.
    void SetupBanner();

    engine::Ref<engine::RectTransform> panel;

protected:
    void Start() override { SetupBanner(); }
};

}  // namespace game::core
