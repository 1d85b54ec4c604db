#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

class GameObject;
class Transform;

// A prefab is a registered builder that makes a fresh object tree.
using PrefabBuilder = std::function<GameObject&()>;

// A reference to a prefab by name, as fields of components hold it.
struct Prefab {
    std::string name;
    bool IsSet() const { return !name.empty(); }
    bool operator==(const Prefab&) const = default;
};

class PrefabRegistry {
public:
    void Register(std::string name, PrefabBuilder builder);
    bool Has(std::string_view name) const;
    // Builds the prefab; its root is named name + "(Clone)". Null (logged) for unknown names.
    GameObject* Instantiate(std::string_view name, Transform* parent = nullptr);
    GameObject* Instantiate(std::string_view name, const glm::vec3& position, const glm::quat& rotation,
                            Transform* parent = nullptr);

private:
    GameObject* Build(std::string_view name, const glm::vec3* position, const glm::quat* rotation, Transform* parent);
    std::map<std::string, PrefabBuilder, std::less<>> builders_;
};

// Instantiates a prefab of the current World.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);

}  // namespace engine
