#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace game::camera_controls {

// The kind of a camera preset parameter; the names are written into the presets' JSON texts.
enum class ConfigValue : int32_t { Bool = 0, Range = 1, Vector3 = 2, Vector2 = 3, String = 4, Selection = 5 };

inline const char* ConfigValueName(ConfigValue value) {
    switch (value) {
        case ConfigValue::Bool:
            return "Bool";
        case ConfigValue::Range:
            return "Range";
        case ConfigValue::Vector3:
            return "Vector3";
        case ConfigValue::Vector2:
            return "Vector2";
        case ConfigValue::String:
            return "String";
        case ConfigValue::Selection:
            return "Selection";
    }
    return "";
}

// The kind a JSON text names; nothing for any other text.
inline std::optional<ConfigValue> ConfigValueFromName(std::string_view name) {
    for (ConfigValue v : {ConfigValue::Bool, ConfigValue::Range, ConfigValue::Vector3, ConfigValue::Vector2,
                          ConfigValue::String, ConfigValue::Selection}) {
        if (name == ConfigValueName(v)) return v;
    }
    return std::nullopt;
}

}  // namespace game::camera_controls
