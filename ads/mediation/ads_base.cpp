/*
 * Holds what the network adapters share: their unit ids and the reload after an ad closes. Awake
 * takes ids from the scene or from settings and then runs the adapter's AdsAwake; the setters
 * check a new id and store it under the key that the next Awake reads. The close handlers queue a
 * load through the facade if it asks for one.
 */
#include "ads/mediation/ads_base.h"

#include "ads/mediation/ads_helper.h"
#include "ads/mediation/ads_process_cb.h"
#include "engine/core/log.h"
#include "engine/settings/settings.h"

namespace game::ads {
namespace {

// Network type 0 and kind "full" give "mem_df0_full_id"; the type keeps the adapters' stored ids
// apart.
std::string IdKey(int32_t adsType, const char* kind) {
    return "mem_df" + std::to_string(adsType) + "_" + kind + "_id";
}

// Queues a facade call 2 s on, for the next ad after a close.
void LoadAfterClose(void (*load)(AdsHelper&)) {
    AdsProcessCB* queue = AdsProcessCB::InstanceOrNull();
    if (queue == nullptr) return;
    queue->Enqueue(
        [load] {
            // The facade is looked up again when the delay is over, since it may have gone by
            // then.
            if (AdsHelper* facade = AdsHelper::InstanceOrNull()) load(*facade);
        },
        2);
}

}  // namespace

std::string AdsBase::storedId(const char* kind, const std::string& sceneId) const {
    const std::string key = IdKey(adsType, kind);
    if (!engine::Settings::HasKey(key)) return sceneId;
    const std::string stored = engine::Settings::GetString(key, sceneId);
    // The form is checked on reading too, so a saved value that does not fit this network falls
    // back to the scene's id.
    if (stored.size() > 3 && isIdOfNetwork(stored)) return stored;
    engine::Log::Info("roraz: ads " + getname() + " ignores a stored " + kind + " id not in its network's form");
    return sceneId;
}

void AdsBase::Awake() {
    appId = android_app_id;
    bannerId = storedId("bn", android_bn_id);
    bannerCollapseId = android_bncl_id;
    nativeId = android_native_id;
    fullId = storedId("full", android_full_id);
    giftId = storedId("gift", android_gift_id);
    isFullLoading = isFullLoaded = false;
    isGiftLoading = isGiftLoaded = false;
    isEnable = false;
    adsFullSubType = adsType;
    // Comes last: the adapter finds its ids and cleared flags ready, and an isEnable it sets to
    // true is not overwritten.
    AdsAwake();
}

void AdsBase::setId(const char* kind, const std::string& adid, std::string& id) {
    // An id of three characters or fewer leaves both the current and the stored id as they are.
    if (adid.size() <= 3) return;
    if (!isIdOfNetwork(adid)) {
        engine::Log::Info("roraz: ads " + getname() + " ignores a " + kind + " id not in its network's form");
        return;
    }
    id = adid;
    engine::Settings::SetString(IdKey(adsType, kind), adid);
}

void AdsBase::setBannerId(const std::string& adid) {
    setId("bn", adid, bannerId);
}

void AdsBase::setFullId(const std::string& adid) {
    setId("full", adid, fullId);
}

void AdsBase::setGiftId(const std::string& adid) {
    setId("gift", adid, giftId);
}

void AdsBase::onFullClose() {
    AdsHelper* facade = AdsHelper::InstanceOrNull();
    if (facade == nullptr || !facade->isFullLoadWhenClose) return;
    // The level is read when the queued load runs, so a change during the delay counts.
    LoadAfterClose([](AdsHelper& f) { f.loadFull4ThisTurn(false, f.levelCurr4Full, false, nullptr); });
}

void AdsBase::onGiftClose() {
    AdsHelper* facade = AdsHelper::InstanceOrNull();
    if (facade == nullptr || !facade->isGiftLoadWhenClose) return;
    LoadAfterClose([](AdsHelper& f) { f.loadGift4ThisTurn(f.levelCurr4Gift, nullptr); });
}

}  // namespace game::ads
