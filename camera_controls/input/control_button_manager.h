#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/input/virtual_axis.h"

namespace game::camera_controls {

// One axis driven by buttons (the plane's up and down); registered while enabled.
class ControlButtonManager : public engine::Component {
public:
    explicit ControlButtonManager(engine::GameObject& owner) : Component(owner) {}

    // Writes the axis value.
    void SetAxis(float value);

    std::string AxisName = "Vertical";
    const engine::VirtualAxis* VirtualAxis() const { return virtualAxis_.get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::unique_ptr<engine::VirtualAxis> virtualAxis_;
};

}  // namespace game::camera_controls
