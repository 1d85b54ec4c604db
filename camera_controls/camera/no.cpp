/*
 * Picks the local yaw axis for the shared camera swing.
 */
#include "camera_controls/camera/no.h"

namespace game::camera_controls {

No::No(engine::GameObject& owner) : CameraSwing(owner, Axis::LocalYaw) {}

}  // namespace game::camera_controls
