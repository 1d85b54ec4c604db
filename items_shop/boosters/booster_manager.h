#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"
#include "items_shop/items/game_item.h"

namespace game::combat {
class JointConsumeItemContainer;
}

namespace game::items_shop {

// The HUD's booster buttons. (So far showing and hiding the buttons of a kind; the boosters'
// use comes with the shop.)
class BoosterManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    static BoosterManager* Instance() { return engine::Instance<BoosterManager>::Get(); }
    static BoosterManager* InstanceOrNull() { return engine::Instance<BoosterManager>::Get(); }
    static bool InstanceExists() { return engine::Instance<BoosterManager>::Exists(); }

    // Shows or hides every button of the kind.
    void SetEnableBooster(EBooster eBooster, bool isEnable) {
        enabled[eBooster] = isEnable;
        auto found = buttons.find(eBooster);
        if (found == buttons.end()) return;
        for (const engine::Ref<engine::GameObject>& button : found->second) {
            if (engine::GameObject* b = button.Get()) b->SetActive(isEnable);
        }
    }
    bool IsEnabled(EBooster eBooster) const {
        auto found = enabled.find(eBooster);
        return found != enabled.end() && found->second;
    }

    // Refreshes that kind's counter from the ownership table (a consumable changed).
    void UpdateItem(EBooster eBooster);

    // Shows or hides the whole booster bar.
    void SetEnable(bool enable) {
        if (engine::GameObject* holder = boostersHolder.Get()) holder->SetActive(enable);
    }

    // The HUD object holding the buttons (scene data).
    engine::Ref<engine::GameObject> boostersHolder;
    // The buttons of each kind (scene data).
    std::map<EBooster, std::vector<engine::Ref<engine::GameObject>>> buttons;
    // One counter per kind (scene data).
    std::vector<engine::Ref<combat::JointConsumeItemContainer>> Containers;

protected:
    void Awake() override { engine::Instance<BoosterManager>::Claim(*this); }

private:
    std::map<EBooster, bool> enabled;
};

}  // namespace game::items_shop
