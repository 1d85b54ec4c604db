#pragma once

#include "core/scenes/cutscene.h"
#include "engine/core/ref.h"
#include "engine/math/types.h"

namespace engine {
class Image;
}

namespace game::camera_controls {

// A cut-scene step that fades the cut-scene panel's image from StartColor towards EndColor,
// faster as time goes on, and ends after TimeOut seconds with the image clear.
class AnimatePanel : public core::Cutscene {
public:
    using Cutscene::Cutscene;

    void StartScene() override;

    engine::Color StartColor{0, 0, 0, 0};
    engine::Color EndColor{0, 0, 0, 1};
    engine::Color CurrentColor{0, 0, 0, 0};
    float TimeOut = 1;
    float Speed = 1;
    float timer = 0;
    engine::Ref<engine::Image> img;

protected:
    void Update() override;
};

}  // namespace game::camera_controls
