#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/world.h"

namespace content {

// The game's data assets (configuration records, station lists, upgrade tables) that scene
// objects point at, by name. They live as long as the World, as assets outlive the scenes that
// use them (a radio station keeps its place between two visits to the city), and go after
// every object.
class SceneAssets : public engine::WorldModule {
public:
    explicit SceneAssets(engine::World&) {}

    static SceneAssets& Of(engine::World& world) { return world.Module<SceneAssets>(); }

    // The asset of that name, made by make() on first use (make returns a std::shared_ptr<T>).
    template <class T, class Make>
    std::shared_ptr<T> Named(const std::string& name, Make&& make) {
        auto found = assets_.find(name);
        if (found == assets_.end()) found = assets_.emplace(name, std::shared_ptr<T>(make())).first;
        return std::static_pointer_cast<T>(found->second);
    }

private:
    std::map<std::string, std::shared_ptr<void>> assets_;
};

}  // namespace content
