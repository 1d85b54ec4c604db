#pragma once

namespace game::camera_controls {

// Whether a transformation button transforms at once instead of asking for a rewarded ad:
// with any network connection always, without one only while transformations are free. It
// reads the wrong way round (ads need a connection), but it is what the game does; every
// transformation button asks this one question.
bool TransformationPressesAtOnce();

}  // namespace game::camera_controls
