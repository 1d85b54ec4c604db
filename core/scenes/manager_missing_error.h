#pragma once

#include <stdexcept>

namespace game::core {

// Raised when a scene manager is asked for through its static instance and the scene has none.
class ManagerMissingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace game::core
