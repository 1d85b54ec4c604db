#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "core/persistence/dorvel_serializier.h"
#include "engine/core/log.h"
#include "engine/settings/settings.h"

namespace game::core {

// The keys of the system settings, which a progress reset keeps.
enum class SystemSettingsList {
    QualityLevel = 0,
    FarClipPlane = 1,
    SoundVolume = 2,
    MusicVolume = 3,
    PerformanceDetected = 4
};

// The typed profile store: every persistent game value as tagged JSON text under a prefixed key
// of the settings store. Each write saves the store at once.
class BaseProfile {
public:
    static constexpr const char* SerializationPrefix = "v1_3_";
    static constexpr const char* ArrayLengthInteline = "Length";

    // Raised by the required read when the value is missing or unreadable.
    class NullValueStoredExeption : public std::exception {
    public:
        const char* what() const noexcept override { return ""; }
    };

    // One key written again and again (a countdown saved every few seconds): its store key and
    // its text keep their room between writes, so that rewriting a number allocates nothing.
    class Slot {
    public:
        Slot() = default;
        explicit Slot(const std::string& key) { SetKey(key); }
        void SetKey(const std::string& key) {
            storeKey.assign(SerializationPrefix);
            storeKey.append(key);
        }
        bool HasKey() const { return !storeKey.empty(); }
        // StoreValue under the slot's key.
        template <class T>
        void Store(const T& value) {
            DorvelSerializier::JSONSerializeInto(text, value);
            WriteStoreText(storeKey, text);
        }

    private:
        std::string storeKey;
        std::string text;
    };

    // Writes the value under the key and saves.
    template <class T>
    static void StoreValue(const T& value, const std::string& key);
    static void StoreValue(const char* value, const std::string& key) { StoreValue(std::string(value), key); }

    // The stored value as T; when it is missing or unreadable the default is stored and returned.
    template <class T>
    static T ResolveValue(const std::string& key, const T& defaultValue);
    static std::string ResolveValue(const std::string& key, const char* defaultValue) {
        return ResolveValue(key, std::string(defaultValue));
    }
    // The stored value as T; throws NullValueStoredExeption (writing nothing) when there is none.
    template <class T>
    static T GetValue(const std::string& key);
    // The stored value as T without writing anything; logs and gives nullopt when unreadable.
    template <class T>
    static std::optional<T> ResolveValueWitoutDefault(const std::string& key);

    static void ClearValue(const std::string& key);
    static bool HasKey(const std::string& key);

    // Count under key+"Length", elements under key+index. Elements of a longer earlier array stay.
    template <class T>
    static void StoreArray(const std::vector<T>& values, const std::string& key);
    template <class T>
    static void StoreLastElementOfArray(const T& value, const std::string& key);
    // The stored elements; nullopt (not an empty array) when the count is 0. A count is trusted
    // only as far as elements are stored: reading stops at the first missing one.
    template <class T>
    static std::optional<std::vector<T>> ResolveArray(const std::string& key);
    // Deletes the elements below the count (in one pass over the keys there) and stores count 0.
    static void ClearArray(const std::string& key);

    // Deletes every key of the settings store.
    static void ClearProfile();
    // Resets the player's progress, keeping the system settings. It reaches every subsystem whose
    // progress it clears, so it lives in its own file (progress_reset.cpp).
    static void ClearBaseProfileWithoutSystemSettings();

    // The sound volume, stored as a 64-bit float.
    static float SoundVolume();
    static void SetSoundVolume(float value);
    static float MusicVolume();
    static void SetMusicVolume(float value);
    static bool SkipTraining();
    static void SetSkipTraining(bool value);

private:
    static std::string StoreKey(const std::string& key) { return SerializationPrefix + key; }
    static void WriteText(const std::string& key, const std::string& text);
    // WriteText under a key that already has the prefix.
    static void WriteStoreText(const std::string& storeKey, const std::string& text);
    static std::string ReadText(const std::string& key);
    static void LogLoadError(const std::string& key);
    // How many of the first count elements of an array are stored without a gap (logged when
    // fewer than the count: only a damaged store says more than it holds).
    static int32_t StoredElements(const std::string& key, int32_t count);
    // The stored value, nullopt when unreadable; throws DorvelParseError for bad text.
    template <class T>
    static std::optional<T> Read(const std::string& key) {
        return DorvelSerializier::JSONDeserialize<T>(ReadText(key));
    }
};

template <class T>
void BaseProfile::StoreValue(const T& value, const std::string& key) {
    WriteText(key, DorvelSerializier::JSONSerialize(value));
}

template <class T>
T BaseProfile::ResolveValue(const std::string& key, const T& defaultValue) {
    try {
        if (std::optional<T> value = Read<T>(key)) return *value;
    } catch (const DorvelParseError&) {
    }
    StoreValue(defaultValue, key);
    return defaultValue;
}

template <class T>
T BaseProfile::GetValue(const std::string& key) {
    try {
        if (std::optional<T> value = Read<T>(key)) return *value;
    } catch (const DorvelParseError&) {
    }
    throw NullValueStoredExeption();
}

template <class T>
std::optional<T> BaseProfile::ResolveValueWitoutDefault(const std::string& key) {
    try {
        return Read<T>(key);
    } catch (const DorvelParseError&) {
        LogLoadError(key);
        return std::nullopt;
    }
}

template <class T>
void BaseProfile::StoreArray(const std::vector<T>& values, const std::string& key) {
    StoreValue(static_cast<int32_t>(values.size()), key + ArrayLengthInteline);
    for (size_t i = 0; i < values.size(); ++i) StoreValue(static_cast<T>(values[i]), key + std::to_string(i));
}

template <class T>
void BaseProfile::StoreLastElementOfArray(const T& value, const std::string& key) {
    // Appends after the last stored element, so a damaged count can neither overflow nor put the
    // element where no read reaches it.
    const int32_t count = StoredElements(key, ResolveValue(key + ArrayLengthInteline, int32_t{0}));
    StoreValue(count + 1, key + ArrayLengthInteline);
    StoreValue(value, key + std::to_string(count));
}

template <class T>
std::optional<std::vector<T>> BaseProfile::ResolveArray(const std::string& key) {
    const int32_t count = StoredElements(key, ResolveValue(key + ArrayLengthInteline, int32_t{0}));
    if (count <= 0) return std::nullopt;
    std::vector<T> values(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        // A damaged element reads as the kind's zero value.
        if (std::optional<T> element = ResolveValueWitoutDefault<T>(key + std::to_string(i))) {
            values[static_cast<size_t>(i)] = std::move(*element);
        }
    }
    return values;
}

}  // namespace game::core
