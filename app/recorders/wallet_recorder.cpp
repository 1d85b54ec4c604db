/*
 * Sets the live wallet beside the values stored for it in the profile. Each pause of the
 * application compares the two and counts whether they agreed; Write then reports both sides with
 * the pause counts, and Lines turns the live values and the counts into text.
 */
#include "app/recorders/wallet_recorder.h"

#include <algorithm>
#include <iterator>
#include <ostream>
#include <string>

#include "core/persistence/base_profile.h"
#include "engine/json/fields.h"
#include "player/progress/player_info_manager.h"

namespace app {
namespace {

using game::player::PlayerInfoManager;
using game::player::PlayerInfoType;

// StoredWallet and WalletStored both walk this list, so a type added here joins both the report
// and the comparison. The live values in Write are named one by one.
constexpr PlayerInfoType kWallet[] = {PlayerInfoType::Money, PlayerInfoType::Gems, PlayerInfoType::Experience,
                                      PlayerInfoType::LvL};

// The wallet's values as stored in the profile (-1 for a key that is not there).
engine::Json StoredWallet() {
    engine::Json stored = engine::Json::object();
    for (PlayerInfoType type : kWallet) {
        // A key that is there but gives no integer also ends up as -1.
        const std::string key = PlayerInfoManager::KeyOf(type);
        stored[key] = game::core::BaseProfile::HasKey(key)
                          ? game::core::BaseProfile::ResolveValueWitoutDefault<int32_t>(key).value_or(-1)
                          : -1;
    }
    return stored;
}

bool WalletStored() {
    PlayerInfoManager* wallet = PlayerInfoManager::Instance();
    if (wallet == nullptr) return false;
    const engine::Json stored = StoredWallet();
    // One difference is enough to fail: with 120 money live and 100 stored the pause counts as not
    // saved, even if the other values match.
    return std::all_of(std::begin(kWallet), std::end(kWallet), [&](PlayerInfoType type) {
        return stored[PlayerInfoManager::KeyOf(type)].get<int>() == wallet->GetInfoValue(type);
    });
}

}  // namespace

void WalletRecorder::OnApplicationPaused(const RecorderContext&) {
    ++pauses_;
    if (WalletStored()) ++pausesSaved_;
}

void WalletRecorder::Write(const RecorderContext&, engine::Json& s) const {
    engine::Json wallet = engine::Json::object();
    // With no live manager the four values read 0, while "stored" still shows what the profile
    // holds.
    PlayerInfoManager* live = PlayerInfoManager::Instance();
    wallet["money"] = live != nullptr ? live->GetInfoValue(PlayerInfoType::Money) : 0;
    wallet["gems"] = live != nullptr ? live->GetInfoValue(PlayerInfoType::Gems) : 0;
    wallet["experience"] = live != nullptr ? live->GetInfoValue(PlayerInfoType::Experience) : 0;
    wallet["level"] = live != nullptr ? live->GetInfoValue(PlayerInfoType::LvL) : 0;
    wallet["stored"] = StoredWallet();
    wallet["pauses"] = pauses_;
    // This is a count of pauses, not a flag.
    wallet["storedAtPause"] = pausesSaved_;
    s["wallet"] = wallet;
}

void WalletRecorder::Lines(const engine::Json& s, std::ostream& out) const {
    const auto& w = s["wallet"];
    out << "  wallet: money " << w["money"] << ", gems " << w["gems"] << ", experience " << w["experience"]
        << ", level " << w["level"] << "; stored at " << w["storedAtPause"] << " of " << w["pauses"] << " pauses\n";
}

}  // namespace app
