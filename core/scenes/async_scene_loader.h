#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/routines/routine.h"
#include "engine/scenes/async_operation.h"
#include "engine/ui/image.h"

namespace game::core {

// Loads a scene in the background behind a loading panel whose bar runs partly on time and
// partly on the real progress; the scene becomes active once both pass 0.85.
class AsyncSceneLoader : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Shows the panel and starts the background load.
    void LoadScene(const std::string& scene);
    // Shows the panel and fills the bar over 3 s, then hides it and calls back.
    void FakeLoad(std::function<void()> callback);

    engine::Ref<engine::Image> bar;
    engine::Ref<engine::GameObject> m_Panel;
    bool loading = false;
    std::shared_ptr<engine::AsyncOperation> asyncOperation;

private:
    engine::Routine LoadRoutine(std::string scene);
    engine::Routine FakeLoadRoutine(std::function<void()> callback);
    void SetBar(float value);
    float Bar() const;
    void ShowPanel(bool show);

    float barValue = 0;
};

}  // namespace game::core
