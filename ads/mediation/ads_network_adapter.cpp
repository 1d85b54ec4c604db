/*
 * Connects one network's rewarded ads to the ad states the game listens for. Awake installs one
 * listener and starts the first load; later loads follow a close or a failed show. Two flags carry
 * the state: isGiftLoading from request to answer, isGiftLoaded from answer to show. Load results
 * go to cbGiftLoad, and whatever happens during a show goes to cbGiftShow.
 */
#include "ads/mediation/ads_network_adapter.h"

#include "engine/core/log.h"
#include "engine/platform/ad_networks.h"

namespace game::ads {

namespace {

// Hands one state to a callback that may be replaced while it runs.
void Tell(const AdCallBack& cb, AD_State state) {
    if (cb) {
        AdCallBack copy = cb;
        copy(state);
    }
}

}  // namespace

AdsNetworkAdapter::AdsNetworkAdapter(engine::GameObject& owner)
    : AdsBase(owner), alive_(std::make_shared<bool>(true)) {}

AdsNetworkAdapter::~AdsNetworkAdapter() {
    *alive_ = false;
}

// Looked up by networkName on each call, while the listener stays with the network that was named
// when Awake ran.
engine::AdNetwork& AdsNetworkAdapter::Network() const {
    return engine::AdNetworks::Current().Get(networkName);
}

void AdsNetworkAdapter::Awake() {
    // Held weakly so the listener does not keep the flag alive: expired() turns true once the
    // adapter's alive_ is destroyed.
    std::weak_ptr<bool> alive = alive_;
    engine::AdListener listener;
    listener.onLoaded = [this, alive](const std::string&) {
        if (alive.expired()) return;
        isGiftLoading = false;
        isGiftLoaded = true;
        Tell(cbGiftLoad, AD_State::AD_LOAD_OK);
    };
    listener.onFailedToLoad = [this, alive](const std::string&, int32_t, const std::string& message) {
        if (alive.expired()) return;
        isGiftLoading = false;
        isGiftLoaded = false;
        engine::Log::Info("roraz: " + networkName + " rewarded load failed: " + message);
        Tell(cbGiftLoad, AD_State::AD_LOAD_FAIL);
    };
    listener.onShown = [this, alive](const std::string&) {
        if (!alive.expired()) Tell(cbGiftShow, AD_State::AD_SHOW);
    };
    listener.onFailedToShow = [this, alive](const std::string&, int32_t, const std::string&) {
        if (alive.expired()) return;
        Tell(cbGiftShow, AD_State::AD_SHOW_FAIL);
        // showGift has already cleared isGiftLoaded, so this call gets past loadGift's guard.
        loadGift(nullptr);
    };
    listener.onRewardEarned = [this, alive](const std::string&, const std::string&, int32_t) {
        if (alive.expired()) return;
        Tell(cbGiftShow, AD_State::AD_REWARD_OK);
    };
    listener.onClosed = [this, alive](const std::string&) {
        if (alive.expired()) return;
        Tell(cbGiftShow, AD_State::AD_CLOSE);
        // The next ad loads as soon as this one is gone.
        loadGift(nullptr);
    };
    Network().SetListener(engine::AdFormat::Rewarded, std::move(listener));
    loadGift(nullptr);
}

void AdsNetworkAdapter::loadGift(AdCallBack cb) {
    // A call during a load, or with an ad ready, returns here: its cb is neither stored nor
    // called.
    if (isGiftLoading || isGiftLoaded) return;
    cbGiftLoad = std::move(cb);
    isGiftLoading = true;
    Network().Load(engine::AdFormat::Rewarded, giftUnit);
}

bool AdsNetworkAdapter::showGift(AdCallBack cb) {
    if (!isGiftLoaded || !Network().IsLoaded(engine::AdFormat::Rewarded)) return false;
    isGiftLoaded = false;
    cbGiftShow = std::move(cb);
    return Network().Show(engine::AdFormat::Rewarded);
}

int AdsNetworkAdapter::getGiftLoaded() const {
    return isGiftLoaded ? 1 : 0;
}

}  // namespace game::ads
