#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/math/bounds.h"
#include "engine/math/types.h"
#include "engine/render/screen_capture.h"

namespace engine {
class GameObject;
}

namespace content {

// One kind of thing the game's top-down picture shows: its legend name, its colour, and the
// boxes of what of it exists now.
struct PictureKind {
    std::string name;
    engine::Color color{1, 1, 1, 1};
    bool outline = false;
    std::function<void(std::vector<engine::Bounds>&)> collect;
};

// The kinds, drawn in the order they were added (later ones on top). Each subsystem adds its
// own kinds, so the picture grows with the game.
class PictureKinds : public engine::WorldModule {
public:
    explicit PictureKinds(engine::World&) {}

    static PictureKinds& Of(engine::World& world) { return world.Module<PictureKinds>(); }

    void Add(PictureKind kind) { kinds_.push_back(std::move(kind)); }
    const std::vector<PictureKind>& Kinds() const { return kinds_; }

    // The marks of every kind and a legend line each, with how many there are.
    engine::TopDownExtras Extras() const;

    // Collects the live objects a test accepts: the bounds of their colliders, or a square of
    // side size around them when they have none.
    static std::function<void(std::vector<engine::Bounds>&)> ObjectsWhere(
        std::function<bool(const engine::GameObject&)> accept, float size);

private:
    std::vector<PictureKind> kinds_;
};

// The kinds of the subsystems built so far.
void RegisterPictureKinds(PictureKinds& kinds);

// The game's top-down screenshot: the city from above with every kind in its colour.
engine::TopDownPicture RenderPicture(engine::World& world, int width = 1024, int height = 1024);

}  // namespace content
