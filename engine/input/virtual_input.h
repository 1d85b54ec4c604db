#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/world.h"
#include "engine/input/virtual_axis.h"

namespace engine {

// The registry of named virtual axes and buttons that on-screen controls write and the game
// reads. Reading a name that is not registered registers it (0, not held); an axis created later
// takes such a name over. Presses and releases are stamped with the frame, so that edges can be
// asked during that frame; a press made between frames (a test, the bot) belongs to the next frame.
class VirtualInput : public WorldModule {
public:
    explicit VirtualInput(World& world);

    // The current World's registry.
    static VirtualInput& Current();

    // Axes.
    float GetAxis(std::string_view name);
    // Writes the value of a registered axis, registering the name when it is not.
    void SetAxis(std::string_view name, float value);
    bool AxisExists(std::string_view name) const;
    // Removes whatever axis is registered under the name.
    void UnregisterAxis(std::string_view name);

    // Buttons.
    // Marks the button held and stamps the press, unless it is already held.
    void SetButtonDown(std::string_view name);
    // Marks it not held and stamps the release.
    void SetButtonUp(std::string_view name);
    bool GetButton(std::string_view name);
    bool GetButtonDown(std::string_view name);
    bool GetButtonUp(std::string_view name);
    bool ButtonExists(std::string_view name) const;
    void UnregisterButton(std::string_view name);

    // The frame a press or release made now is stamped with.
    int64_t StampFrame() const;
    int64_t CurrentFrame() const { return world_.time.frameCount; }

private:
    friend class VirtualAxis;
    struct Button {
        bool held = false;
        int64_t pressedFrame = -5;
        int64_t releasedFrame = -5;
    };

    bool Register(VirtualAxis& axis);
    void Unregister(VirtualAxis& axis);
    VirtualAxis::State& AxisOrRegister(std::string_view name);
    Button& ButtonOrRegister(std::string_view name);

    World& world_;
    // Ordered maps: nothing here may depend on hash order.
    std::map<std::string, std::shared_ptr<VirtualAxis::State>, std::less<>> axes_;
    std::map<std::string, Button, std::less<>> buttons_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine
