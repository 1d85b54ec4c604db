#pragma once

#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

// The names of an enumeration's members, the one table that data tables and stored text read
// and write enums by. Specialise it beside the enumeration, members in declaration order:
//   template <> struct engine::EnumNames<Mode> {
//       static constexpr const char* kTypeName = "Game.Mode";  // only for enums the profile stores
//       static constexpr std::pair<Mode, const char*> kNames[] = {{Mode::A, "A"}, ...};
//   };
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
    EnumNames<E>::kNames;
};

// The member's name; null for a value that is no member.
template <NamedEnum E>
const char* NameOf(E value) {
    for (const auto& [member, name] : EnumNames<E>::kNames) {
        if (member == value) return name;
    }
    return nullptr;
}

// The member of that name; false (out untouched) when there is none.
template <NamedEnum E>
bool FromName(std::string_view text, E& out) {
    for (const auto& [member, name] : EnumNames<E>::kNames) {
        if (text == name) {
            out = member;
            return true;
        }
    }
    return false;
}

}  // namespace engine
