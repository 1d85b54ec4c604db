/*
 * Plays short sounds at world positions on objects borrowed from PoolManager. The public calls
 * pick a clip, a volume and a template, and all end in PlaySound, which borrows the object, plays
 * the clip and schedules the return. PlaySound uses its volume argument as given, so its callers
 * have to include currentVolume themselves. That value is set in Awake and then follows the
 * GameSound events.
 */
#include "core/audio/point_sound_manager.h"

#include "core/audio/sound_manager.h"
#include "core/pools/pool_manager.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/math/rng.h"

namespace game::core {

PointSoundManager::PointSoundManager(engine::GameObject& owner) : Behaviour(owner) {}

PointSoundManager* PointSoundManager::Instance() {
    PointSoundManager* live = engine::Instance<PointSoundManager>::Get();
    if (live == nullptr) engine::Log::Error("PointSoundManager is no initialized");
    return live;
}

PointSoundManager* PointSoundManager::InstanceOrNull() {
    return engine::Instance<PointSoundManager>::Get();
}

bool PointSoundManager::InstanceExists() {
    return engine::Instance<PointSoundManager>::Exists();
}

void PointSoundManager::Awake() {
    engine::Instance<PointSoundManager>::ClaimFirst(*this);
    SoundManager& sound = SoundManager::instance();
    // Volume is multiplied in here and at each event, so a later change to Volume shows only after
    // the next GameSound event.
    currentVolume = sound.GetSoundValue() * Volume;
    // The event carries the new value (0 while game sound is muted) before it is stored, so the
    // volume follows the value itself; the listener leaves with this component.
    volumeSubscription = sound.AddValueChangeListener(SoundManager::SoundType::GameSound,
                                                      [this](float v) { currentVolume = Volume * v; });
}

void PointSoundManager::PlaySoundAtPoint(const engine::Vector3& position, TypeOfSound type) {
    // Counted, then the chosen one found again: a honk every few seconds lists nothing.
    int matching = 0;
    for (const AudioClipConfig& config : AudioClips) matching += config.type == type ? 1 : 0;
    if (matching == 0) {
        engine::Log::Error("Wrong type");
        return;
    }
    int chosen = engine::Rng::Range(0, matching);
    for (const AudioClipConfig& config : AudioClips) {
        // chosen counts down on matching entries only, as the type test comes first. With kinds A,
        // B, A, A and chosen 1, the first A lowers it to 0, B is passed over and the second A
        // plays.
        if (config.type != type || chosen-- > 0) continue;
        PlaySound(config.clip, position, currentVolume * config.volume, config.specificPointSound);
        return;
    }
}

void PointSoundManager::PlaySoundAtPoint(const engine::Vector3& position, const AudioClip& clip, float soundVolume) {
    PlaySound(clip, position, currentVolume * soundVolume);
}

void PointSoundManager::PlaySoundAtPoint(const engine::Vector3& position, const std::string& soundName) {
    for (const AudioClipConfig& config : AudioClips) {
        if (config.name != soundName) continue;
        // An entry without a clip ends the search with the same error as an unknown name; later
        // entries of that name are not tried.
        if (!config.clip.IsSet()) break;
        PlaySound(config.clip, position, currentVolume * config.volume, config.specificPointSound);
        return;
    }
    engine::Log::Error("Wrong sound name");
}

void PointSoundManager::PlayCustomClipAtPoint(const engine::Vector3& position, const AudioClip& clip,
                                              const engine::Prefab& audioTemplate) {
    // Without a template the empty prefab reaches PlaySound, which then uses pointSound.
    PlaySound(clip, position, currentVolume, audioTemplate);
}

void PointSoundManager::Play3DSoundOnPoint(const engine::Vector3& position, const AudioClip& clip) {
    PlaySound(clip, position, currentVolume, SamplePointSound3D);
}

void PointSoundManager::PlaySound(const AudioClip& clip, const engine::Vector3& position, float volume,
                                  const engine::Prefab& audioTemplate) {
    // An unset clip is dropped before an object is taken from the pool.
    if (!clip.IsSet()) return;
    PoolManager* pools = PoolManager::Instance();
    if (pools == nullptr) {
        engine::Log::Warning("PointSoundManager: no pool manager for sound " + clip.name);
        return;
    }
    const engine::Prefab& chosen = audioTemplate.IsSet() ? audioTemplate : pointSound;
    // A full pool (many sounds at once) drops this sound rather than its caller's work.
    engine::GameObject* audioObject = pools->TryGetFromPool(chosen, position, engine::Quaternion(1, 0, 0, 0));
    if (audioObject == nullptr) return;
    // Even when no playback is available, the object still goes on to the return below, so it is
    // not lost to the pool.
    if (AudioPlayback* playback = AudioPlayback::Current()) playback->Play(*audioObject, clip, volume, false);
    // The delay comes from the clip row and not from the mixer, so the row's length has to cover
    // the sound that is heard.
    pools->ReturnToPoolWithDelay(audioObject, clip.length);
}

void PointSoundManager::AudioClipConfig::Visit(engine::Fields& f) {
    f("name", name);
    // The row's "clip" and "length" together fill the one AudioClip, while "template" sets just
    // the prefab's name.
    f.Required("clip", clip.name);
    f("length", clip.length);
    f("volume", volume);
    f("template", specificPointSound.name);
    f("type", type);
}

namespace {

struct SoundTable {
    std::vector<PointSoundManager::AudioClipConfig> sounds;
    void Visit(engine::Fields& f) {
        // A table without a list is rejected with a reason, unless the reader has already refused
        // it.
        if (!f.Rows("sounds", sounds) && !f.Refused()) f.Reject("sounds", "no list of sounds");
    }
};

}  // namespace

std::vector<PointSoundManager::AudioClipConfig> PointSoundManager::ReadClipConfigs(const engine::Json& table,
                                                                                   std::string_view place) {
    SoundTable rows;
    // A refused table gives an empty list, so the caller cannot tell it from one with no usable
    // rows by the result alone.
    if (!engine::ReadRow(table, rows, place)) return {};
    return std::move(rows.sounds);
}

}  // namespace game::core
