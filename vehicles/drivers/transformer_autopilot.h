#pragma once
#include "vehicles/drivers/autopilot.h"
namespace game::vehicles {
class TransformerAutopilot : public Autopilot {
public:
    using Autopilot::Autopilot;
};
}  // namespace game::vehicles
