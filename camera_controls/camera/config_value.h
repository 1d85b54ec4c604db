#pragma once

#include <cstdint>
#include <utility>

#include "engine/json/enum_names.h"

namespace game::camera_controls {

// The kind of a camera preset parameter; the names are written into the presets' JSON texts.
enum class ConfigValue : int32_t { Bool = 0, Range = 1, Vector3 = 2, Vector2 = 3, String = 4, Selection = 5 };

}  // namespace game::camera_controls

template <>
struct engine::EnumNames<game::camera_controls::ConfigValue> {
    using V = game::camera_controls::ConfigValue;
    static constexpr std::pair<V, const char*> kNames[] = {
        {V::Bool, "Bool"},       {V::Range, "Range"},   {V::Vector3, "Vector3"},
        {V::Vector2, "Vector2"}, {V::String, "String"}, {V::Selection, "Selection"},
    };
};
