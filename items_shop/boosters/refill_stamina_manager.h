#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game::items_shop {

// The popup that offers a stamina refill when the player runs dry; it pauses play while open
// and keeps quiet for a while after it closes. (So far showing, hiding, buying and declining;
// the advert button comes with the shop's adverts.)
class RefillStaminaManager : public engine::Behaviour {
public:
    static constexpr float QuietAfterRefill = 15;
    static constexpr float QuietAfterSkip = 7.5f;

    using Behaviour::Behaviour;

    static RefillStaminaManager* Instance();
    static RefillStaminaManager* InstanceOrNull();
    static bool InstanceExists();

    // Shows the popup and pauses play, unless it shows already or keeps quiet.
    void Show();
    // Resumes play and hides the popup, quiet for delayShowTime seconds of play.
    void Hide(float delayShowTime);
    // Pays the price and refills the player's stamina.
    void BuyToRefill();
    // Declines.
    void SkipDeal();
    bool IsShowing() const { return isShowing; }
    bool CanBuy() const;

    engine::Ref<engine::GameObject> popupHolder;
    int buyPrice = 8000;
    float delayShow = 0;

protected:
    void Awake() override;
    void Update() override;

private:
    bool isShowing = false;
};

}  // namespace game::items_shop
