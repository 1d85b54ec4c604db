#pragma once

#include <initializer_list>
#include <utility>

#include "engine/core/behaviour.h"

namespace engine {

// A class's handlers for clip events and delayed calls, as a table of names and members:
//   BindMethods(*this, {{"Footstep", &Walker::Footstep}, {"Hit", &Walker::Hit}});
// No reflection: each name reaches its member through Behaviour::SetMethod.
template <class T>
void BindMethods(T& self, std::initializer_list<std::pair<const char*, void (T::*)()>> table) {
    for (const auto& [name, member] : table) {
        T* target = &self;
        auto fn = member;
        self.SetMethod(name, [target, fn] { (target->*fn)(); });
    }
}

}  // namespace engine
