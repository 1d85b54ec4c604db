/*
 * Lays a trigger box of water and a bed under it along the city's +z edge. Both are sized from the
 * ground's box collider, so the ground must already exist; otherwise a fixed city size is used.
 */
#include "content/scenes/city_water.h"

#include <algorithm>

#include "content/scenes/core_scenes.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"

namespace content {

namespace {

constexpr float kWidth = 60;      // from the quay out to sea
constexpr float kDepth = 8;       // surface to sea bed
constexpr float kHalfCity = 188;  // the city's ground reaches this far from its centre

engine::GameObject& Part(const char* name, engine::GameObject* city, const char* layer, engine::Vector3 at) {
    engine::GameObject& g = engine::GameObject::Create(name);
    if (city != nullptr) g.GetTransform().SetParent(&city->GetTransform(), false);
    // The clamp turns a negative lookup result into layer 0.
    g.SetLayer(std::max(0, engine::LayerMask::NameToLayer(layer)));
    g.GetTransform().SetLocalPosition(at);
    return g;
}

}  // namespace

engine::GameObject& BuildCityWater() {
    engine::GameObject* city = engine::GameObject::Find(kCity);
    float halfCity = kHalfCity;
    float length = 2 * kHalfCity;
    if (engine::Transform* ground = city != nullptr ? city->GetTransform().Find(kCityGround) : nullptr) {
        if (auto* box = ground->GetGameObject().GetComponent<engine::BoxCollider>()) {
            halfCity = box->Size().z / 2;
            length = box->Size().x;
        }
    }
    // With the fallback size this is 188 + 30 = 218, so the water spans z 188 to 248 and starts
    // flush with the city's edge.
    const float middle = halfCity + kWidth / 2;
    engine::GameObject& water = Part("Water", city, "Water", {0, 0, middle});
    auto& volume = water.AddComponent<engine::BoxCollider>();
    volume.SetIsTrigger(true);
    volume.SetCenter({0, -kDepth / 2, 0});
    volume.SetSize({length, kDepth, kWidth});
    // One unit thick and centred at -8.5, the bed has its top at -8, where the water box ends.
    Part("SeaBed", city, "ComplexStaticObject", {0, -kDepth - 0.5f, middle})
        .AddComponent<engine::BoxCollider>()
        .SetSize({length, 1, kWidth});
    return water;
}

}  // namespace content
