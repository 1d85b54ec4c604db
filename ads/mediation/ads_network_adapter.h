#pragma once

#include <memory>
#include <string>

#include "ads/mediation/ads_base.h"

namespace engine {
class AdNetwork;
}

namespace game::ads {

// The adapter of one ad network for rewarded ads: it starts loading one when it wakes, shows it
// on request and turns the network's callbacks into ad states. (Rewarded ads only so far.)
class AdsNetworkAdapter : public AdsBase {
public:
    explicit AdsNetworkAdapter(engine::GameObject& owner);
    ~AdsNetworkAdapter() override;

    std::string getname() const override { return networkName; }
    void loadGift(AdCallBack cb) override;
    bool showGift(AdCallBack cb) override;
    int getGiftLoaded() const override;

    // The network and its rewarded ad unit (scene data).
    std::string networkName = "main";
    std::string giftUnit = "rewarded";

protected:
    void Awake() override;

private:
    engine::AdNetwork& Network() const;

    AdCallBack cbGiftLoad;
    AdCallBack cbGiftShow;
    // Callbacks arriving after the adapter is gone find it so.
    std::shared_ptr<bool> alive_;
};

}  // namespace game::ads
