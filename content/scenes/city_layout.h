#pragma once

namespace content {

// Lays out the city's ground and blocks of buildings as static colliders (a grid of streets,
// generated), then bakes the navigation mesh from them, printing the bake's progress bar.
void BuildCityLayout();

}  // namespace content
