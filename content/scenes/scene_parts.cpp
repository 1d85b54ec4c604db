/*
 * Keeps each scene's parts sorted as they are added, so loading a scene only walks the list and
 * calls each builder. The callback given to the scene system looks the list up by name at load
 * time, so parts added after the first are built too.
 */
#include "content/scenes/scene_parts.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scenes/scene_system.h"

namespace content {

SceneParts::SceneParts(engine::World& world) : world_(world) {}

void SceneParts::Add(const std::string& scene, PartOrder order, std::string name, Build build) {
    std::vector<Part>& parts = scenes_[scene];
    if (std::any_of(parts.begin(), parts.end(), [&](const Part& p) { return p.name == name; })) {
        engine::Log::Error("scene " + scene + ": a second part named " + name + " is refused");
        return;
    }
    // Read before the push, since the list is never empty after it.
    const bool first = parts.empty();
    parts.push_back({static_cast<int>(order), next_++, std::move(name), std::move(build)});
    // The index settles ties: two Dressing parts with indexes 2 and 7 stay in that order, while a
    // Managers part with index 9 still goes ahead of both.
    std::stable_sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) {
        return a.order != b.order ? a.order < b.order : a.index < b.index;
    });
    if (first) world_.scenes.Register(scene, [this, scene](engine::Scene& built) { BuildScene(scene, built); });
}

std::vector<std::string> SceneParts::PartNames(const std::string& scene) const {
    std::vector<std::string> names;
    if (auto found = scenes_.find(scene); found != scenes_.end()) {
        for (const Part& part : found->second) names.push_back(part.name);
    }
    return names;
}

void SceneParts::BuildScene(const std::string& scene, engine::Scene& built) const {
    auto found = scenes_.find(scene);
    if (found == scenes_.end()) return;
    for (const Part& part : found->second) part.build(built);
}

}  // namespace content
