/*
 * Gives each of the two plug-in hubs its own event set and single-instance check, then leaves the
 * rest to the shared Open.
 */
#include "ads/bridges/ads_admob_my_bridge.h"

namespace game::ads {
namespace {

// Each hub's notifications, kept by the World.
struct MyBridgeEvents : AdmobMyHubEvents {};
// A separate type because Instance looks objects up by type; one shared type would mix both hubs'
// notifications.
struct MyLowBridgeEvents : AdmobMyHubEvents {};

}  // namespace

AdmobMyHubEvents& AdsAdmobMyBridge::Events() {
    return engine::Instance<MyBridgeEvents>::Require();
}

void AdsAdmobMyBridge::Awake() {
    // A duplicate stops here, before Open could make a second client.
    if (!engine::Instance<AdsAdmobMyBridge>::ClaimFirst(*this)) return;
    Open(Events(), "AdsAdmobMyBridge");
}

AdmobMyHubEvents& AdsAdmobMyLowBridge::Events() {
    return engine::Instance<MyLowBridgeEvents>::Require();
}

void AdsAdmobMyLowBridge::Awake() {
    if (!engine::Instance<AdsAdmobMyLowBridge>::ClaimFirst(*this)) return;
    Open(Events(), "AdsAdmobMyLowBridge");
}

}  // namespace game::ads
