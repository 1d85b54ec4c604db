#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"
#include "engine/json/enum_names.h"
#include "engine/math/types.h"
#include "engine/physics/box_collider.h"
#include "engine/routines/routine.h"
#include "engine/scenes/prefabs.h"

namespace game::core {

// One looping sound of an ambient zone.
struct AmbientPoint {
    std::string Name;
    engine::Ref<engine::AudioSource> AudioSource;
    std::string AudioMixer;  // kept with the authored data; not used
    float CurrentVolume = 0;
    const engine::AudioClip* AmbientSound = nullptr;
    float MaxVolume = 1;
    float MinVolume = 0;
};

// Marks the trigger box of a box zone.
class AmbientSoundTrigger : public engine::Component {
public:
    using Component::Component;
};

// An ambient zone (a sphere or a box) whose looping sounds start when the player comes near,
// swell while the player is inside and fade when the player leaves or a nested zone takes over.
class AmbientSoundPoint : public engine::Behaviour {
public:
    enum class ZoneType { Sphere = 0, Box = 1 };

    static constexpr const char* AmbiantSoundLayerName = "AmbiantSound";
    static constexpr float MuteLerpSpeed = 0.5f;
    static constexpr float MuteLerpSensitivity = 0.9f;
    static constexpr float SwithOfset = 20;
    // The zones' layer (-1 until the first zone starts) and the editor's drawing switch, kept
    // by the current World.
    static int& ambiantSoundLayer() { return engine::Instance<Shared>::Require().ambiantSoundLayer; }
    static bool& AllGizmos() { return engine::Instance<Shared>::Require().AllGizmos; }

    using Behaviour::Behaviour;

    // Moves every sound one frame towards its minimum (muting) or maximum; true once a
    // source's volume has arrived, which ends the fade for this frame.
    bool Fade(bool towardMinimum);
    bool IsPlaying() const { return IsPlaing; }
    bool Muting() const { return muting; }
    float ZoneVolume() const { return currentVolume; }

    ZoneType CurrZoneType = ZoneType::Sphere;
    engine::Ref<engine::BoxCollider> BoxTrigger;
    float SwitchingDistance = 10;
    engine::Vector3 BoxRect{1, 1, 1};
    engine::Prefab AmbiantPointPrefab;
    std::vector<AmbientPoint> AmbientPoints;
    bool IsPlaing = false;
    engine::Color GizmosColor{0, 1, 1, 1};
    engine::Ref<engine::Transform> player;
    engine::Ref<engine::Transform> pointsParent;

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    struct Shared {
        int ambiantSoundLayer = -1;
        bool AllGizmos = false;
    };

    void SetUp();
    void StartSounds();
    void StopSounds();
    engine::Routine Detection();
    engine::Routine SoftStop();

    bool muting = false;
    std::vector<engine::Ref<AmbientSoundPoint>> ambientSoundPoints;
    float currentVolume = 1;
    engine::Subscription volumeSubscription;
};

}  // namespace game::core

template <>
struct engine::EnumNames<game::core::AmbientSoundPoint::ZoneType> {
    using Z = game::core::AmbientSoundPoint::ZoneType;
    static constexpr std::pair<Z, const char*> kNames[] = {{Z::Sphere, "Sphere"}, {Z::Box, "Box"}};
};
