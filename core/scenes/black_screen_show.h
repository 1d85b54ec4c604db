#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/routines/routine.h"
#include "engine/ui/image.h"

namespace game::core {

// Covers a teleport with a black screen that fades out.
class BlackScreenShow : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    engine::Ref<engine::Image> BlackScreen;

protected:
    void Update() override;

private:
    engine::Routine Fade();
};

}  // namespace game::core
