#pragma once

#include <string>

#include "engine/json/json_fwd.h"

namespace engine {

// A sound by name and its length; the mixer holds every clip the content lists.
struct AudioClip {
    std::string name;
    float length = 0;  // seconds

    // A row of a clip list: "name" and "length", both required.
    void Visit(Fields& f);
};

}  // namespace engine
