#pragma once

#include <string>

namespace game::core {

// Short number texts for counters: "12.34k", "1.23M".
class StringsUtility {
public:
    static std::string FormatNumber(int num);
};

}  // namespace game::core
