/*
 * Translates between skin slots and the string keys a Loadout stores them under, and builds the
 * empty loadout. The table kSkinKeys is the single source for the key strings, the slot list and
 * the keys of a new loadout. Weapon keys have no table: they are a prefix plus a number, parsed
 * back here.
 */
#include "items_shop/loadout/loadout.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <utility>

namespace game::items_shop {

namespace {
struct SkinKey {
    SkinSlot slot;
    const char* key;
};

// The texts are the keys of the stored record, so changing one would leave values saved under the
// old text unfound. They do not always follow the enum: Shins is "LowerLegsID".
constexpr SkinKey kSkinKeys[] = {
    {SkinSlot::Head, "HeadID"},
    {SkinSlot::Face, "FaceID"},
    {SkinSlot::Body, "BodyID"},
    {SkinSlot::Arms, "ArmsID"},
    {SkinSlot::Forearms, "ForearmsID"},
    {SkinSlot::Hands, "HandsID"},
    {SkinSlot::Thighs, "UpperLegsID"},
    {SkinSlot::Shins, "LowerLegsID"},
    {SkinSlot::Foots, "FootsID"},
    {SkinSlot::Hat, "HatID"},
    {SkinSlot::Glass, "GlassID"},
    {SkinSlot::Mask, "MaskID"},
    {SkinSlot::LeftBracelet, "LeftBraceletID"},
    {SkinSlot::RightBracelet, "RightBraceletID"},
    {SkinSlot::LeftHuckle, "LeftHuckleID"},
    {SkinSlot::RightHuckle, "RightHuckleID"},
    {SkinSlot::LeftPalm, "LeftPalmID"},
    {SkinSlot::RightPalm, "RightPalmID"},
    {SkinSlot::LeftToe, "LeftToeID"},
    {SkinSlot::RightToe, "RightToeID"},
    {SkinSlot::ExternalBody, "ExternalBodyID"},
    {SkinSlot::ExternalForearms, "ExternalForearmsID"},
    {SkinSlot::ExternalFoots, "ExternalFootsID"},
};

// The keys as strings made once per process: plain constants, no game state.
const std::vector<std::pair<SkinSlot, std::string>>& Keys() {
    // Built on first use and kept, which lets KeyFromSkinSlot return a reference instead of a new
    // string.
    static const std::vector<std::pair<SkinSlot, std::string>> keys = [] {
        std::vector<std::pair<SkinSlot, std::string>> made;
        for (const SkinKey& k : kSkinKeys) made.emplace_back(k.slot, k.key);
        return made;
    }();
    return keys;
}
}  // namespace

Loadout Loadout::New() {
    Loadout loadout;
    for (const auto& [slot, key] : Keys()) loadout.Skin[key] = 0;
    return loadout;
}

int Loadout::WeaponSlotFromKey(const std::string& key) {
    const size_t prefix = std::strlen(WeaponsKeyPrefix);
    int slot = 0;
    // The prefix is skipped by length and not compared, so the caller must pass a weapon key.
    // "WeaponSlot12" gives 12; with no digits or a number too large for int, slot keeps its 0, the
    // same result as for slot 0.
    if (key.size() > prefix) std::from_chars(key.data() + prefix, key.data() + key.size(), slot, fromBase);
    return slot;
}

const std::string& Loadout::KeyFromSkinSlot(SkinSlot slot) {
    // Returned for a slot without a row; static, so the reference outlives the call.
    static const std::string none;
    for (const auto& [s, key] : Keys()) {
        if (s == slot) return key;
    }
    return none;
}

// On false the caller's slot is left as it was.
bool Loadout::SkinSlotFromKey(const std::string& key, SkinSlot& slot) {
    for (const auto& [s, k] : Keys()) {
        if (k != key) continue;
        slot = s;
        return true;
    }
    return false;
}

const std::vector<SkinSlot>& Loadout::SkinSlots() {
    static const std::vector<SkinSlot> slots = [] {
        std::vector<SkinSlot> made;
        for (const SkinKey& k : kSkinKeys) made.push_back(k.slot);
        return made;
    }();
    return slots;
}

std::vector<int32_t> Loadout::GetEquipedSkinIDs() const {
    std::vector<int32_t> ids;
    for (const auto& [key, id] : Skin) {
        // Clothes over several slots repeat their ID, so it is taken once: ArmsID 7, BodyID 7,
        // FaceID 0 and HatID 4 give 7, 4.
        if (id != 0 && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    }
    return ids;
}

}  // namespace game::items_shop
