#pragma once

namespace game::city {

// The kinds of place the map knows (stored values).
enum class PlaceType { None = 0, Home = 1, Hospital = 2, Police = 3, TutorialStart = 4, Port = 5 };

}  // namespace game::city
