#pragma once

#include <memory>
#include <string>

namespace engine {

class VirtualInput;

// A named axis its owner (a stick, a pad, a panel button) writes. Creating it registers the
// name in the current World's virtual-input registry; destroying it or Remove unregisters it.
// A name already held by another axis is refused with an error log: the axis then writes only
// itself. A name that a read registered is taken over.
class VirtualAxis {
public:
    explicit VirtualAxis(std::string name);
    ~VirtualAxis();
    VirtualAxis(const VirtualAxis&) = delete;
    VirtualAxis& operator=(const VirtualAxis&) = delete;

    const std::string& Name() const { return name_; }
    // Writes the value readers of the name see.
    void Update(float value);
    float GetValue() const;
    // Whether the registry took this axis under its name.
    bool Registered() const;
    // Unregisters the name (only when this axis holds it).
    void Remove();

private:
    friend class VirtualInput;
    struct State {
        std::string name;
        float value = 0;
        // Whether an axis holds the state; one that a read registered has no owner and can be taken over.
        bool owned = false;
    };

    std::string name_;
    std::shared_ptr<State> state_;
    std::weak_ptr<int> registryAlive_;
    VirtualInput* registry_ = nullptr;
    bool registered_ = false;
};

}  // namespace engine
