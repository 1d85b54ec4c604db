/*
 * Implements the untemplated part of the profile store: prefixed keys, immediate saving, array
 * upkeep and the named settings. Typed values arrive here already turned into text. An array is a
 * count under its Length key plus one key per index, and the code here checks that count against
 * the keys really present.
 */
#include "core/persistence/base_profile.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace game::core {

void BaseProfile::WriteText(const std::string& key, const std::string& text) {
    WriteStoreText(StoreKey(key), text);
}

// Takes the key with its prefix already on, which lets a Slot reuse its stored key; WriteText adds
// the prefix first.
void BaseProfile::WriteStoreText(const std::string& storeKey, const std::string& text) {
    engine::Settings::SetString(storeKey, text);
    engine::Settings::Save();
}

std::string BaseProfile::ReadText(const std::string& key) {
    return engine::Settings::GetString(StoreKey(key));
}

void BaseProfile::LogLoadError(const std::string& key) {
    engine::Log::Errorf("BaseProfile: Error loading value with key = {0}", StoreKey(key));
}

void BaseProfile::ClearValue(const std::string& key) {
    engine::Settings::DeleteKey(StoreKey(key));
}

bool BaseProfile::HasKey(const std::string& key) {
    return engine::Settings::HasKey(StoreKey(key));
}

// With a count of 5 and elements 0, 1 and 3 stored, the result is 2: element 3 lies beyond the gap
// and is not counted.
int32_t BaseProfile::StoredElements(const std::string& key, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
        if (!HasKey(key + std::to_string(i))) {
            engine::Log::Warningf("BaseProfile: array {0} counts {1} elements but only {2} are stored", StoreKey(key),
                                  count, i);
            return i;
        }
    }
    // A negative count skips the loop and gives 0.
    return std::max(count, int32_t{0});
}

void BaseProfile::ClearArray(const std::string& key) {
    const int32_t count = ResolveValue(key + ArrayLengthInteline, int32_t{0});
    if (count <= 0) return;
    // Only the keys that are there, whatever the count claims: the prefix followed by an index
    // below the count, written as the writer writes it (decimal, no leading zeros).
    const std::string prefix = StoreKey(key);
    // The prefix also matches other keys. For array Gun with count 3, Gun0 to Gun2 are deleted,
    // while Gun3, Gun01, GunLength and Gunner0 stay.
    for (const std::string& stored : engine::Settings::KeysWithPrefix(prefix)) {
        const std::string_view index = std::string_view(stored).substr(prefix.size());
        int64_t i = 0;
        auto [end, ec] = std::from_chars(index.data(), index.data() + index.size(), i);
        bool canonical = !index.empty() && index[0] != '-' && index[0] != '+' && (index[0] != '0' || index.size() == 1);
        // Parsing must use up the whole rest of the key, and an index too large for 64 bits fails
        // through ec.
        if (ec == std::errc() && end == index.data() + index.size() && canonical && i < count) {
            engine::Settings::DeleteKey(stored);
        }
    }
    StoreValue(int32_t{0}, key + ArrayLengthInteline);
}

void BaseProfile::ClearProfile() {
    // The volumes go too, so the next read of either stores its default of 1 again.
    engine::Settings::DeleteAll();
}

float BaseProfile::SoundVolume() {
    // The literal 1.0 makes this a double, matching the cast in the setter; the music volume uses
    // 1.0f and is stored as a float.
    return static_cast<float>(ResolveValue("SoundVolume", 1.0));
}

void BaseProfile::SetSoundVolume(float value) {
    StoreValue(static_cast<double>(value), "SoundVolume");
}

float BaseProfile::MusicVolume() {
    return ResolveValue("MusicVolume", 1.0f);
}

void BaseProfile::SetMusicVolume(float value) {
    StoreValue(value, "MusicVolume");
}

bool BaseProfile::SkipTraining() {
    return ResolveValue("SkipTraining", false);
}

void BaseProfile::SetSkipTraining(bool value) {
    StoreValue(value, "SkipTraining");
}

}  // namespace game::core
