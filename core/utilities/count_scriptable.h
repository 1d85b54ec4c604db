#pragma once

#include <string>

namespace game::core {

// The base of assets that give a small interface badge its text.
class CountScriptable {
public:
    virtual ~CountScriptable() = default;
    float UpdateDelay() const { return updateDelay; }
    virtual bool NeedShow() = 0;
    virtual std::string GetValue() = 0;

    float updateDelay = 1;
};

}  // namespace game::core
