#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game::core {

class CutsceneManager;

// One step of a cut-scene, started with the other steps of its frame.
class Cutscene : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Binds the step to the manager that runs it.
    virtual void Init(CutsceneManager& manager);
    virtual void StartScene() { IsPlaying = true; }
    // The step ends; with isCheck the manager checks whether its frame is over.
    virtual void EndScene(bool isCheck);

    std::string Name;
    // This step's end can end its frame.
    bool IsMainAction = false;
    bool IsPlaying = false;
    engine::Ref<CutsceneManager> mainManager;
};

}  // namespace game::core
