#pragma once

namespace engine {
class Transform;
}

namespace game::core {

class Utils {
public:
    // Copies local poses from template to subject, pairing children by index when the names
    // match, else by name; a template child without a counterpart is skipped.
    static void CopyTransforms(const engine::Transform& source, engine::Transform& subject);
};

}  // namespace game::core
