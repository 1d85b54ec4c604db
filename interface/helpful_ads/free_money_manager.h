#pragma once

#include <memory>

#include "core/utilities/slow_update_proc.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
}

namespace game::interface {

// The HUD's free-money button: shown, checked once a second, exactly while the helpful-ads
// manager could make an offer; a tap offers free gems or free money for a rewarded ad.
class FreeMoneyManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The button's tap: FreeGems when ByGems, else FreeMoney.
    void ButtonClick();
    // The check period: the manager's cool-down.
    float UpdateTime() const;

    bool ByGems = false;
    engine::Ref<engine::GameObject> MoneyButton;

protected:
    void Awake() override;
    void FixedUpdate() override;

private:
    void SlowUpdate();

    std::unique_ptr<core::SlowUpdateProc> slowUpdateProc;
};

}  // namespace game::interface
