#pragma once

#include "core/quality/performance_detecting.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace content {

// Starts the detection's first group shortly after its scene opens and goes on to the menu
// once the detection has concluded (or when it has already run in this process).
class DetectionStarter : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    engine::Ref<game::core::PerformanceDetecting> detecting;
    float startAfter = 0.5f;

protected:
    void Update() override;

private:
    float waited = 0;
    bool started = false;
    bool leaving = false;
};

}  // namespace content
