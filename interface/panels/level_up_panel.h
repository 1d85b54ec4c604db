#pragma once

#include <functional>
#include <vector>

#include "engine/core/behaviour.h"
#include "player/progress/reward_info.h"

namespace game::interface {

// The panel that shows a level-up and its rewards.
class LevelUpPanel : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Sums the money and gem rewards (afresh unless already showing); items only in the
    // transformer mode.
    void SetupData(int level, const std::vector<player::RewardInfo>& rewards);
    // Shows the panel and pauses the game.
    void OpenPanel();
    // The player claims: the panel closes, resumes play and runs the callback.
    void Claim();

    bool IsShowing() const { return showing; }
    int Level() const { return level; }
    int TotalMoney() const { return totalMoney; }
    int TotalGems() const { return totalGems; }
    const std::vector<player::RewardInfo>& Items() const { return items; }

    std::function<void()> callback;
    bool transformerMode = false;

private:
    bool showing = false;
    int level = 0;
    int totalMoney = 0;
    int totalGems = 0;
    std::vector<player::RewardInfo> items;
};

}  // namespace game::interface
