#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The 32 named layers of the project.
class Layers {
public:
    Layers();
    void SetName(int layer, std::string name);
    const std::string& Name(int layer) const;
    // -1 when no layer has the name.
    int Index(std::string_view name) const;

private:
    std::array<std::string, 32> names_;
};

// A bit set of layers.
struct LayerMask {
    int32_t value = 0;

    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    // The mask of the named layers; unknown names add nothing.
    static int32_t GetMask(std::initializer_list<std::string_view> names);
    bool Contains(int layer) const { return layer >= 0 && layer < 32 && ((value >> layer) & 1) != 0; }
    static constexpr int32_t Everything = -1;
};

}  // namespace engine
