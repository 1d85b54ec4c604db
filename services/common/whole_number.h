#pragma once

#include <cstdint>
#include <string_view>

namespace game::services {

// A 32-bit whole number as the remote texts write one: spaces around it and a leading sign
// allowed. False (out untouched) for anything else, an empty text and a number past 32 bits.
bool ParseWholeNumber(std::string_view text, int32_t& out);

}  // namespace game::services
