#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The name hash animators use for parameters, states and tags (FNV-1a over the bytes).
int32_t AnimatorHash(std::string_view name);

// What one layer of an animator plays: its current state, or the state it blends into.
struct AnimatorStateInfo {
    std::string name;  // the state's short name
    std::string tag;
    int32_t shortNameHash = 0;
    int32_t fullPathHash = 0;  // of "Layer.State"
    int32_t tagHash = 0;
    // Time in the state divided by the clip's length; the integer part counts the loops made.
    float normalizedTime = 0;
    float length = 0;  // seconds of one pass at the state's speed
    float speed = 1;
    bool loop = false;
    bool valid = false;

    // Whether the state is the one named (short "Idle" or full "Base Layer.Idle").
    bool IsName(std::string_view stateName) const;
    bool IsTag(std::string_view stateTag) const { return valid && tag == stateTag; }
};

}  // namespace engine
