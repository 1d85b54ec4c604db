#include "vehicles/drivers/autopilot.h"
namespace game::vehicles {
void Autopilot::InitChase(engine::Rigidbody*) {}
void Autopilot::DeInit() {}
}  // namespace game::vehicles
