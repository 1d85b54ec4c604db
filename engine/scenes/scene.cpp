/*
 * Collects a scene's roots by walking the current World's objects, leaving out those already being
 * destroyed.
 */
#include "engine/scenes/scene.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    World::Current().ForEachObject([&](GameObject& g) {
        if (!g.IsDestroying() && g.GetTransform().Parent() == nullptr && g.GetScene() == this) roots.push_back(&g);
    });
    return roots;
}

}  // namespace engine
