/*
 * Generates the city as box colliders under one city object, then bakes a navigation mesh from
 * them. The ground and buildings must stand before the bake starts, since they are its input. The
 * grid follows the constants shared through the header, which keeps buildings clear of the streets
 * that StreetCentre describes.
 */
#include "content/scenes/city_layout.h"

#include <algorithm>
#include <string>

#include "content/scenes/core_scenes.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/navigation/scene_nav_mesh.h"
#include "engine/physics/box_collider.h"

namespace content {
namespace {

constexpr int kBlocks = CityBlocks;
constexpr float kBlock = CityBlockSize;
constexpr float kStreet = CityStreetWidth;
constexpr float kSpan = CitySpan;

// A text bar in tenths, printed when it moves on.
class BakeBar {
public:
    // Expects progress from 0 to 1. The small addition keeps a value just under a tenth from being
    // cut down: 0.34 gives 3 tenths and prints 30%. Repeats print nothing, and a jump prints only
    // the newest step.
    void operator()(float progress) {
        int tenths = static_cast<int>(progress * 10 + 1e-4f);
        if (tenths <= shown_) return;
        shown_ = tenths;
        engine::Log::Info("navigation mesh: [" + std::string(static_cast<size_t>(tenths), '#') +
                          std::string(static_cast<size_t>(10 - tenths), ' ') + "] " + std::to_string(tenths * 10) +
                          "%");
    }

private:
    // Below zero, so that the 0% line is printed too.
    int shown_ = -1;
};

}  // namespace

engine::GameObject& StaticBox(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                              engine::Vector3 size, const char* layer) {
    engine::GameObject& g = engine::GameObject::Create(name);
    if (parent != nullptr) g.GetTransform().SetParent(parent, false);
    g.GetTransform().SetLocalPosition(position);
    // A negative result for an unknown layer name falls back to layer 0.
    g.SetLayer(std::max(0, engine::LayerMask::NameToLayer(layer)));
    g.AddComponent<engine::BoxCollider>().SetSize(size);
    return g;
}

void BuildCityLayout() {
    engine::GameObject* found = engine::GameObject::Find(kCity);
    engine::GameObject& city = found != nullptr ? *found : engine::GameObject::Create(kCity);
    engine::Transform& root = city.GetTransform();
    // One unit thick and centred at -0.5, so its top lies at y = 0.
    StaticBox(kCityGround, &root, {0, -0.5f, 0}, {kSpan + 40, 1, kSpan + 40}, "ComplexStaticObject");
    // Centre of the first block: -168 + 28 = -140. It spans -160 to -120, exactly between the
    // edges of streets 0 and 1.
    const float first = -kSpan / 2 + (kStreet + kBlock) / 2;
    for (int x = 0; x < kBlocks; ++x) {
        for (int z = 0; z < kBlocks; ++z) {
            // Heights vary block by block, the same every run.
            const float height = 12.0f + static_cast<float>((x * 7 + z * 13) % 5) * 8.0f;
            StaticBox("Building_" + std::to_string(x) + "_" + std::to_string(z), &root,
                      {first + x * (kBlock + kStreet), height / 2, first + z * (kBlock + kStreet)},
                      {kBlock, height, kBlock}, "ComplexStaticObject");
        }
    }
    BakeBar bar;
    // Kept in the data folder: later starts read the mesh instead of baking it.
    if (!engine::BakeSceneNavMesh(
            engine::World::Current(), {}, {}, [&](float p) { bar(p); }, kCity)) {
        engine::Log::Warning("navigation mesh: the city has none");
    }
}

}  // namespace content
