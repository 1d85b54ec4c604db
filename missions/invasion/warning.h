#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game::missions {

// The HUD's wave banners: 0 a wave begins, 1 a boss arrives, 2 allies arrive, 3 a wave is complete.
class Warning : public engine::Behaviour {
public:
    static constexpr float kShowSeconds = 2;

    explicit Warning(engine::GameObject& owner) : Behaviour(owner) {}

    // Shows only banner idPanel (a number outside the set hides them all); 2 s later every
    // banner is hidden. Each call hides on its own clock, so an earlier call can cut a later
    // banner short.
    void SetPanel(int idPanel);

    std::vector<engine::Ref<engine::GameObject>> panels;
    // The banner last asked for (for the session summary); -1 before any.
    int lastPanel = -1;
    int shownCount = 0;

private:
    engine::Routine HideLater();
    void ShowOnly(int idPanel);
};

}  // namespace game::missions
