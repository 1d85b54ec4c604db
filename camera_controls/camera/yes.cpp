/*
 * Fixes the shared swing to the pitch axis; the base does the rest.
 */
#include "camera_controls/camera/yes.h"

namespace game::camera_controls {

Yes::Yes(engine::GameObject& owner) : CameraSwing(owner, Axis::Pitch) {}

}  // namespace game::camera_controls
