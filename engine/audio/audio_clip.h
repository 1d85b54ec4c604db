#pragma once

#include <string>

namespace engine {

// A sound by name and its length; the mixer holds every clip the content lists.
struct AudioClip {
    std::string name;
    float length = 0;  // seconds
};

}  // namespace engine
