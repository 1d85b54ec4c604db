#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

// The JSON value, keys in document order, so written files read the way their records list
// fields. Declared only here, for headers that just name it; code that reads, writes or holds
// one includes engine/json/fields.h.
using Json = nlohmann::ordered_json;

}  // namespace engine
