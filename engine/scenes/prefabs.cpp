/*
 * Maps names to builder functions and runs them to make objects. The public overloads end in
 * Build, which brackets the builder between BeginBuild and EndBuild on the current World, then
 * renames, parents and places the result.
 */
#include "engine/scenes/prefabs.h"

#include <exception>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

void PrefabRegistry::Register(std::string name, PrefabBuilder builder) {
    // Registering a name again replaces its builder.
    builders_[std::move(name)] = std::move(builder);
}

bool PrefabRegistry::Has(std::string_view name) const {
    return builders_.find(name) != builders_.end();
}

GameObject* PrefabRegistry::Instantiate(std::string_view name, Transform* parent) {
    return Build(name, nullptr, nullptr, parent);
}

GameObject* PrefabRegistry::Instantiate(std::string_view name, const glm::vec3& position, const glm::quat& rotation,
                                        Transform* parent) {
    // Position and rotation are passed together or both left null; Build tests only position
    // before it reads both.
    return Build(name, &position, &rotation, parent);
}

GameObject* PrefabRegistry::Build(std::string_view name, const glm::vec3* position, const glm::quat* rotation,
                                  Transform* parent) {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        Log::Error("no prefab named " + std::string(name));
        return nullptr;
    }
    World& world = World::Current();
    world.BeginBuild();
    GameObject* made = nullptr;
    try {
        // Set before the later steps, so if one of those throws a std::exception the object is
        // still returned. A builder that throws one gives null.
        made = &it->second();
        made->SetName(made->Name() + "(Clone)");
        if (parent != nullptr) made->GetTransform().SetParent(parent, false);
        if (position != nullptr) made->GetTransform().SetPositionAndRotation(*position, *rotation);
    } catch (const std::exception& ex) {
        Log::Error(ex.what(), "building prefab " + std::string(name));
    }
    // Also reached after a caught exception, which keeps the calls paired.
    world.EndBuild();
    return made;
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent) {
    return World::Current().prefabs.Instantiate(prefab.name, parent);
}

GameObject* Instantiate(const Prefab& prefab, const glm::vec3& position, const glm::quat& rotation, Transform* parent) {
    return World::Current().prefabs.Instantiate(prefab.name, position, rotation, parent);
}

}  // namespace engine
