#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

// The JSON value, keys in document order, so written files read the way their records list
// fields. Declared only here, for headers that just name it; code that reads, writes or holds
// one includes engine/json/fields.h.
using Json = nlohmann::ordered_json;

// The field visitor of records and table rows; headers that only declare a record's
// `void Visit(Fields&)` name it through this one.
class Fields;

}  // namespace engine
