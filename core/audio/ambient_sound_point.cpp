/*
 * Plays a zone's looping ambient sounds when the player is near and eases their volumes between a
 * minimum and a maximum. Start reads the sound setting and schedules SetUp, which creates one
 * audio source per ambient point and then launches the Detection routine. Detection polls the
 * player's distance twice a second and decides whether the zone should be muted, while Update
 * applies that decision frame by frame through Fade. Zones that aren't boxes start and stop by
 * distance alone; box zones do so through trigger callbacks, with Detection only switching their
 * collider. IsPlaing links these paths and guards against double starts.
 */
#include "core/audio/ambient_sound_point.h"

#include <algorithm>

#include "core/audio/sound_manager.h"
#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/time/time.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"

namespace game::core {

void AmbientSoundPoint::Start() {
    ambiantSoundLayer() = engine::LayerMask::NameToLayer(AmbiantSoundLayerName);
    SoundManager& sound = SoundManager::instance();
    // The listener delivers later changes only, so the current setting has to be read once here.
    currentVolume = sound.GetSoundValue();
    // The event carries the new value (0 while game sound is muted) before it is stored, so the
    // zone follows the value itself; multiplying the stored one in would square the setting.
    volumeSubscription = sound.AddValueChangeListener(SoundManager::SoundType::GameSound,
                                                      [this](float value) { currentVolume = value; });
    Invoke("SetUp", 0.5f, [this] { SetUp(); });
}

void AmbientSoundPoint::SetUp() {
    if (!player) {
        if (player::PlayerManager* players = player::PlayerManager::Instance()) {
            if (player::Player* body = players->Player.Get()) player.Reset(&body->GetTransform());
        }
    }
    ambientSoundPoints.clear();
    // Inactive zones are gathered too, and the list may hold this zone itself, which Detection
    // skips.
    for (AmbientSoundPoint* zone : GetGameObject().GetComponentsInChildren<AmbientSoundPoint>(true))
        ambientSoundPoints.emplace_back(zone);
    // A negative index means the layer name is unknown, and the object then keeps its layer.
    if (ambiantSoundLayer() >= 0) GetGameObject().SetLayer(ambiantSoundLayer());
    PoolManager* pools = PoolManager::Instance();
    for (size_t i = 0; i < AmbientPoints.size(); ++i) {
        AmbientPoint& point = AmbientPoints[i];
        engine::GameObject* object = nullptr;
        if (pools != nullptr && AmbiantPointPrefab.IsSet()) {
            object = pools->TryGetFromPool(AmbiantPointPrefab, GetTransform().Position(), GetTransform().Rotation());
            // A full pool leaves this sound silent; the zone's other sounds still play.
            if (object == nullptr) continue;
        } else {
            object = &engine::GameObject::Create();
        }
        object->GetTransform().SetParent(pointsParent.Get(), true);
        object->GetTransform().SetPosition(GetTransform().Position());
        object->SetName(GetGameObject().Name() + "_" + std::to_string(i));
        engine::AudioSource* source = object->GetComponent<engine::AudioSource>();
        if (source == nullptr) source = &object->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        source->loop = true;
        source->SetClip(point.AmbientSound);
        point.AudioSource.Reset(source);
        // Starting at the minimum lets the first playback swell through Fade instead of bursting
        // in at full volume.
        point.CurrentVolume = point.MinVolume;
        source->volume = currentVolume * point.MinVolume;
        source->maxDistance = SwitchingDistance;
    }
    if (CurrZoneType == ZoneType::Box) {
        engine::BoxCollider& box = GetGameObject().AddComponent<engine::BoxCollider>();
        box.SetSize(BoxRect);
        box.SetIsTrigger(true);
        BoxTrigger.Reset(&box);
        GetGameObject().AddComponent<AmbientSoundTrigger>();
        // A box's switching distance is the mean of its sides: 30, 10 and 20 give 20.
        SwitchingDistance = (BoxRect.x + BoxRect.y + BoxRect.z) / 3;
    }
    // Started last, so the sources and the box collider already exist on the first pass.
    StartRoutine(Detection());
}

void AmbientSoundPoint::StartSounds() {
    for (AmbientPoint& point : AmbientPoints)
        if (engine::AudioSource* source = point.AudioSource.Get()) source->Play();
}

void AmbientSoundPoint::StopSounds() {
    for (AmbientPoint& point : AmbientPoints)
        if (engine::AudioSource* source = point.AudioSource.Get()) source->Stop();
}

engine::Routine AmbientSoundPoint::Detection() {
    while (true) {
        engine::Transform* target = player.Get();
        if (target == nullptr) {
            muting = false;
            co_await engine::WaitForSeconds{0.5f};
            continue;
        }
        const float d = glm::distance(GetTransform().Position(), target->Position());
        if (CurrZoneType == ZoneType::Box) {
            // With a switching distance of 20 and a SwithOfset of 5, the collider is on only while
            // the player is nearer than 25.
            if (engine::BoxCollider* box = BoxTrigger.Get()) box->SetEnabled(d < SwitchingDistance + SwithOfset);
        } else if (!IsPlaing && d < SwitchingDistance) {
            StartSounds();
            IsPlaing = true;
        } else if (IsPlaing && d > SwitchingDistance) {
            StopSounds();
            IsPlaing = false;
        }
        const bool nestedPlaying = std::any_of(ambientSoundPoints.begin(), ambientSoundPoints.end(),
                                               [this](const auto& z) { return z && z.Get() != this && z->IsPlaing; });
        // Muting fades towards the minimum without stopping playback. With a distance of 50 and a
        // sensitivity of 0.8 it begins beyond 40; a playing nested zone also mutes this one,
        // whatever the distance.
        muting = d > MuteLerpSensitivity * SwitchingDistance || nestedPlaying;
        co_await engine::WaitForSeconds{0.5f};
    }
}

bool AmbientSoundPoint::Fade(bool towardMinimum) {
    // The clamp keeps a long frame from overshooting the target.
    const float step = std::clamp(engine::Time::DeltaTime() * MuteLerpSpeed, 0.0f, 1.0f);
    for (AmbientPoint& point : AmbientPoints) {
        const float target = towardMinimum ? point.MinVolume : point.MaxVolume;
        // Each step covers a share of the remaining gap: from 0.2 towards 1 with a step of 0.25 it
        // goes to 0.4, then 0.55.
        point.CurrentVolume += (target - point.CurrentVolume) * step;
        engine::AudioSource* source = point.AudioSource.Get();
        if (source == nullptr) continue;
        source->volume = currentVolume * point.CurrentVolume;
        // The source's volume, sound setting included, decides the arrival.
        const bool arrived =
            towardMinimum ? source->volume <= point.MinVolume + 0.001f : source->volume >= point.MaxVolume - 0.001f;
        if (arrived) return true;
    }
    return false;
}

void AmbientSoundPoint::Update() {
    if (IsPlaing) Fade(muting);
}

void AmbientSoundPoint::OnTriggerEnter(engine::Collider&) {
    if (IsPlaing) return;
    StartSounds();
    IsPlaing = true;
}

void AmbientSoundPoint::OnTriggerExit(engine::Collider&) {
    if (!IsPlaing) return;
    // Cleared before the routine starts, so Update no longer fades by the muting flag while
    // SoftStop brings the volume down.
    IsPlaing = false;
    StartRoutine(SoftStop());
}

engine::Routine AmbientSoundPoint::SoftStop() {
    while (true) {
        co_await engine::WaitForSeconds{engine::Time::DeltaTime()};
        if (Fade(true)) break;
    }
    // The sources stop only after the fade reports arrival, which avoids an abrupt cut.
    StopSounds();
}

}  // namespace game::core
