#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/instance.h"

namespace game::core {

enum class QualityLvls { Low = 0, Mid = 1, High = 2, Ultra = 3 };

// The quality level: how far the main camera sees, fog, shader weight and how much traffic the
// city carries. Nearly everything is static so that menus can use it without a scene instance.
class QualityManager : public engine::Behaviour {
public:
    static constexpr int LowQualityLevelIndex = 6;
    static constexpr int MidQualityLevelIndex = 7;
    static constexpr int HighQualityLevelIndex = 8;
    static constexpr int UltraQualityLevelIndex = 9;
    static constexpr int LowQualityClipPlane = 180;
    static constexpr int MidQualityClipPlane = 250;
    static constexpr int HighQualityClipPlane = 450;
    static constexpr int UltraQualityClipPlane = 650;
    static constexpr int MinCountVehicles = 3;
    static constexpr int MaxCountVehicles = 10;
    static constexpr int MinCountPedestrians = 3;
    static constexpr int MaxCountPedestrians = 8;

    using Behaviour::Behaviour;

    // The registered manager; throws engine::InstanceMissing when there is none.
    static QualityManager& Instance() {
        return engine::Instance<QualityManager>::Require("QualityManager is not initialized");
    }
    static bool InstanceExists() { return engine::Instance<QualityManager>::Exists(); }
    static QualityManager* InstanceOrNull() { return engine::Instance<QualityManager>::Get(); }

    // The stored engine level (6 to 9) and far clip.
    static int32_t QualityLevel();
    static void SetQualityLevel(int32_t value);
    static int32_t FarClipPlane();
    static void SetFarClipPlane(int32_t value);
    // Stored traffic limits: at most the maximum, and anything below 4 stored as 3.
    static int32_t CountVehicles();
    static void SetCountVehiclesValue(int32_t value);
    static int32_t CountPedestrians();
    static void SetCountPedestriansValue(int32_t value);
    // 1, 2 or 3 for a stored level of 7, 8 or 9; 0 otherwise.
    static int QualityLvl();

    // Changes to the level of a named quality.
    static void ChangeQuality(QualityLvls lvl, bool setNow);
    // Changes to an engine level (7 to 9, anything else is 6) with its far clip.
    static void ChangeQuality(int level, bool setNow);
    // Applies and stores a level; with change, the camera follows once the waiting panel is up.
    static void SetQuality(int level, int farClip, bool change);
    // Far clip from the level (8 x level + 40) onto the camera, then the fog.
    void ChangeCameraCliping();
    // Fog off when asked or at the lowest level, else linear to 800 m from 0.8 x far clip.
    static void ChangeFog(bool disable);
    // Stores the limit and hands the traffic director the value as given.
    static void SetCountPedestrians(int value);
    static void SetCountVehicles(int value);
    // The lowest level keeps 3 of each; other levels re-apply the stored counts.
    static void ChangeTrafficDensity(int level);
    // The shader limit of the level becomes the engine's.
    static void ApplyShaderLOD();
    static int ShaderLod();

    // Raised after every level change.
    static engine::Event<>& updateQuality();

protected:
    void Awake() override { engine::Instance<QualityManager>::Claim(*this); }
    void Start() override;
};

}  // namespace game::core
