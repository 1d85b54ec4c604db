#include "core/persistence/base_profile.h"

namespace game::core {

void BaseProfile::WriteText(const std::string& key, const std::string& text) {
    engine::Settings::SetString(StoreKey(key), text);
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

void BaseProfile::ClearArray(const std::string& key) {
    const int32_t count = ResolveValue(key + ArrayLengthInteline, int32_t{0});
    if (count <= 0) return;
    for (int32_t i = 0; i < count; ++i) ClearValue(key + std::to_string(i));
    StoreValue(int32_t{0}, key + ArrayLengthInteline);
}

void BaseProfile::ClearProfile() {
    engine::Settings::DeleteAll();
}

float BaseProfile::SoundVolume() {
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
