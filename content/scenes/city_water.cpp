#include "content/scenes/city_water.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/physics/box_collider.h"

namespace content {

namespace {

constexpr float kWidth = 60;   // from the quay out to sea
constexpr float kDepth = 8;    // surface to sea bed
constexpr float kHalfCity = 188;  // the city's ground reaches this far from its centre

}  // namespace

engine::GameObject& BuildCityWater() {
    engine::GameObject* city = engine::GameObject::Find("City");
    float halfCity = kHalfCity;
    float length = 2 * kHalfCity;
    if (engine::GameObject* ground = engine::GameObject::Find("City/Ground")) {
        if (auto* box = ground->GetComponent<engine::BoxCollider>()) {
            halfCity = box->Size().x / 2;
            length = box->Size().z;
        }
    }
    engine::GameObject& water = engine::GameObject::Create("Water");
    if (city != nullptr) water.GetTransform().SetParent(&city->GetTransform(), false);
    water.SetLayer(std::max(0, engine::LayerMask::NameToLayer("Water")));
    water.GetTransform().SetLocalPosition({halfCity + kWidth / 2, 0, 0});
    auto& volume = water.AddComponent<engine::BoxCollider>();
    volume.SetIsTrigger(true);
    volume.SetCenter({0, -kDepth / 2, 0});
    volume.SetSize({kWidth, kDepth, length});

    engine::GameObject& bed = engine::GameObject::Create("SeaBed");
    if (city != nullptr) bed.GetTransform().SetParent(&city->GetTransform(), false);
    bed.SetLayer(std::max(0, engine::LayerMask::NameToLayer("ComplexStaticObject")));
    bed.GetTransform().SetLocalPosition({halfCity + kWidth / 2, -kDepth - 0.5f, 0});
    bed.AddComponent<engine::BoxCollider>().SetSize({kWidth, 1, length});
    return water;
}

}  // namespace content
