#include "tests/support/menu_steps.h"

#include <iterator>

#include "core/scenes/constants.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/scenes/scene_system.h"
#include "engine/ui/scripted_input.h"

namespace tests {

bool PlayFreeFromMenu(engine::World& world, int limitFrames) {
    const std::string city = game::core::Constants::SceneName(game::core::Constants::Scenes::Game);
    constexpr const char* kWay[] = {"YearConfirmButton", "FreeModeButton", "ShopPlayButton"};
    // Each once, in this order; the first-start popup comes only on a first run. A button is
    // tapped once it has been up for a few frames, so that its screen has laid it out.
    constexpr int kSettleFrames = 10;
    size_t next = 0;
    int upSince[std::size(kWay)] = {-1, -1, -1};
    for (int frame = 0; frame < limitFrames; ++frame) {
        world.Step();
        engine::Scene* active = world.scenes.GetActiveScene();
        if (active != nullptr && active->Name() == city) return true;
        for (size_t i = next; i < std::size(kWay); ++i) {
            engine::GameObject* button = engine::GameObject::Find(kWay[i]);
            if (button == nullptr || !button->ActiveInHierarchy()) {
                upSince[i] = -1;
                continue;
            }
            if (upSince[i] < 0) upSince[i] = frame;
            if (frame - upSince[i] < kSettleFrames) break;
            world.Module<engine::ScriptedInput>().TapWidget(kWay[i]);
            next = i + 1;
            break;
        }
    }
    return false;
}

}  // namespace tests
