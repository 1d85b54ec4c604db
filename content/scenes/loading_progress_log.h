#pragma once

#include "core/scenes/async_scene_loader.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace content {

// Prints the loading bar's progress in tenths while a load runs, so a headless run shows it.
class LoadingProgressLog : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    engine::Ref<game::core::AsyncSceneLoader> loader;

protected:
    void LateUpdate() override;

private:
    int lastTenth = -1;
    bool wasLoading = false;
};

}  // namespace content
