#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/scenes/prefabs.h"
#include "missions/quests/rewards.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game::interface {

// The reward panel of a quest, also the discounted purchase offer of a spontaneous quest. It
// pauses the game while it shows.
class QwestCompleteViewController : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Shows what the reward grants; nothing for a reward that grants nothing.
    void Show(const missions::UniversalReward& reward);
    // Offers the spontaneous reward car or weapon at its discounted price.
    void ShowBuyItemPanel(const std::string& headerMessage, missions::BuyItemReward reward);
    // The reward with the offered item's discounted price, in money.
    missions::BuyItemReward ChangeBuyItemRewardPrice(missions::BuyItemReward reward) const;
    void FillReward(const missions::UniversalReward& reward);
    // Resumes the game and hides the panel.
    void Confirm();
    void ActivatePanel(bool value);
    void ClearBuyButton();
    // Pauses the game when it runs (remembering so); false resumes only what the panel froze.
    void Pause(bool value);

    engine::Ref<engine::GameObject> m_ViewPanel;
    engine::Ref<engine::Transform> m_RewardContent;
    // Reward line templates; their roots carry a BonusInfoPrimitive.
    engine::Prefab m_InfoPrimitiveMoneyObject;
    engine::Prefab m_InfoPrimitiveGemObject;
    engine::Prefab m_InfoPrimitiveItemObject;
    engine::Prefab m_InfoPrimitiveEXPObject;
    engine::Prefab m_InfoPrimitiveMessage;
    bool timeWasFreezed = false;
    // Carries a button.
    engine::Ref<engine::GameObject> buyButton;

protected:
    // Something resumed the game under the panel: it stops again.
    void Update() override;

private:
    void ClearRows();
    void AddRow(const engine::Prefab& row, const std::string& label, const std::string& icon);
    void PlayShowSound();
};

}  // namespace game::interface
