#pragma once

#include <string>

#include "engine/math/types.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace content {

// Lays out the city's ground and blocks of buildings as static colliders (a grid of streets,
// generated), then bakes the navigation mesh from them, printing the bake's progress bar.
void BuildCityLayout();

// A static box collider of the layer centred at the position (local to the parent, when given).
engine::GameObject& StaticBox(const std::string& name, engine::Transform* parent, engine::Vector3 position,
                              engine::Vector3 size, const char* layer);

// The generated grid: streets run north-south at x = StreetCentre(i) and east-west at
// z = StreetCentre(i), i from 0 (the west or south edge) to CityBlocks (the east or north edge).
inline constexpr int CityBlocks = 6;
inline constexpr float CityBlockSize = 40.0f;
inline constexpr float CityStreetWidth = 16.0f;
inline constexpr float CitySpan = CityBlocks * (CityBlockSize + CityStreetWidth);
constexpr float StreetCentre(int i) {
    return -CitySpan / 2 + static_cast<float>(i) * (CityBlockSize + CityStreetWidth);
}

// The hero starts on the north-south street through the city's middle, half a block south of
// its fifth crossing, facing north: up the street to the quay and the sea beyond it.
inline constexpr engine::Vector3 kHeroStart{StreetCentre(3), 0,
                                            StreetCentre(4) + (CityBlockSize + CityStreetWidth) / 2};

}  // namespace content
