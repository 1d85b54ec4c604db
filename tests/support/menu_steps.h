#pragma once

#include <string>

namespace engine {
class World;
}

namespace tests {

// Story steps that take a new player from the first menu into the city in free play, as the
// default story does: confirm the first-start popup's year (its button shows 4.5 s in; the
// splash, which waits while the popup is up, ends 2.5 s after it closes), then tap free play
// and the hero shop's play button.
inline std::string MenuToFreePlay() {
    return R"({"scene": "Menu", "at": 4.7, "tap": "YearConfirmButton"},
              {"scene": "Menu", "at": 7.7, "tap": "FreeModeButton"},
              {"scene": "Menu", "at": 8.2, "tap": "ShopPlayButton"})";
}

// The same in a data folder whose first run is over: no first-start popup, the splash ends 4 s in.
inline std::string MenuToFreePlayAgain() {
    return R"({"scene": "Menu", "at": 4.5, "tap": "FreeModeButton"},
              {"scene": "Menu", "at": 5.0, "tap": "ShopPlayButton"})";
}

// The first run of a store-review build, whose free-play button starts free play without the shop.
inline std::string MenuToFreePlayInReview() {
    return R"({"scene": "Menu", "at": 4.7, "tap": "YearConfirmButton"},
              {"scene": "Menu", "at": 7.7, "tap": "FreeModeButton"})";
}

// Steps a World whose menu is loading or loaded into the city in free play as a player goes:
// the first-start popup's confirm button, free play and the hero shop's play button, each
// tapped as it comes up. True once the city is the active scene (within limitFrames).
bool PlayFreeFromMenu(engine::World& world, int limitFrames = 60 * 40);

}  // namespace tests
