#pragma once

#include <tuple>

namespace engine {

// A component whose public values a layout reads (a group's spacing, an element's preferred
// height, a text's font size). Those are written straight into fields, so the event system asks
// each enabled one after LateUpdate whether they changed, and lays out its branch again when so.
class LayoutInput {
public:
    // Whether the values changed since the last call (the first call says they did).
    virtual bool ValuesChanged() = 0;

protected:
    ~LayoutInput() = default;
};

// The values a layout input last showed, to tell when they change.
template <typename... Values>
class LastValues {
public:
    bool Changed(const Values&... now) {
        const std::tuple<Values...> values(now...);
        if (seen_ && values == last_) return false;
        last_ = values;
        seen_ = true;
        return true;
    }

private:
    std::tuple<Values...> last_{};
    bool seen_ = false;
};

}  // namespace engine
