/*
 * Keeps the level, far clip and traffic limits in the profile and passes them on to the camera,
 * fog, shaders and traffic. ChangeQuality turns a requested level into a level and far clip, and
 * SetQuality stores and applies them, then raises updateQuality. The camera and fog follow
 * separately through ChangeCameraCliping, which reads the stored level and so has to run after it
 * is written. The event and the shader limit are kept per World.
 */
#include "core/quality/quality_manager.h"

#include <algorithm>
#include <functional>

#include "camera_controls/camera/camera_manager.h"
#include "city/traffic/traffic_manager.h"
#include "city/traffic/traffic_slider.h"
#include "core/persistence/base_profile.h"
#include "core/quality/waiting_panel_controller.h"
#include "engine/core/instance.h"
#include "engine/render/render_settings.h"
#include "services/analytics/fir_helper.h"

namespace game::core {

namespace {

// What the manager keeps for the whole run of a World.
struct QualityState {
    engine::Event<> updateQuality;
    // What ShaderLod() returns until ApplyShaderLOD first runs.
    int shaderLod = 900;
};

QualityState& State() {
    return engine::Instance<QualityState>::Require();
}

// Keeps a stored count between 3 and max: 0 becomes 3, 4 stays 4, and 12 with a max of 10 becomes
// 10.
int32_t LimitCount(int32_t value, int32_t max) {
    return value < 4 ? 3 : std::min(value, max);
}

}  // namespace

engine::Event<>& QualityManager::updateQuality() {
    return State().updateQuality;
}
int QualityManager::ShaderLod() {
    return State().shaderLod;
}

int32_t QualityManager::QualityLevel() {
    return BaseProfile::ResolveValue<int32_t>("QualityLevel", 9);
}
void QualityManager::SetQualityLevel(int32_t value) {
    BaseProfile::StoreValue<int32_t>(value, "QualityLevel");
}
int32_t QualityManager::FarClipPlane() {
    return BaseProfile::ResolveValue<int32_t>("FarClipPlane", 650);
}
void QualityManager::SetFarClipPlane(int32_t value) {
    BaseProfile::StoreValue<int32_t>(value, "FarClipPlane");
}

int32_t QualityManager::CountVehicles() {
    return BaseProfile::ResolveValue<int32_t>("MaxCountVehicles", 10);
}
void QualityManager::SetCountVehiclesValue(int32_t value) {
    BaseProfile::StoreValue<int32_t>(LimitCount(value, MaxCountVehicles), "MaxCountVehicles");
}
int32_t QualityManager::CountPedestrians() {
    return BaseProfile::ResolveValue<int32_t>("MaxCountPedestrians", 8);
}
void QualityManager::SetCountPedestriansValue(int32_t value) {
    BaseProfile::StoreValue<int32_t>(LimitCount(value, MaxCountPedestrians), "MaxCountPedestrians");
}

// The numbers match the order of QualityLvls, which lets QualityButton compare its own level with
// this one by a cast.
int QualityManager::QualityLvl() {
    switch (QualityLevel()) {
        case MidQualityLevelIndex:
            return 1;
        case HighQualityLevelIndex:
            return 2;
        case UltraQualityLevelIndex:
            return 3;
        default:
            return 0;
    }
}

void QualityManager::ChangeQuality(QualityLvls lvl, bool setNow) {
    switch (lvl) {
        case QualityLvls::Low:
            ChangeQuality(LowQualityLevelIndex, setNow);
            break;
        case QualityLvls::Mid:
            ChangeQuality(MidQualityLevelIndex, setNow);
            break;
        case QualityLvls::High:
            ChangeQuality(HighQualityLevelIndex, setNow);
            break;
        case QualityLvls::Ultra:
            ChangeQuality(UltraQualityLevelIndex, setNow);
            break;
    }
}

void QualityManager::ChangeQuality(int level, bool setNow) {
    int applied = LowQualityLevelIndex;
    int farClip = LowQualityClipPlane;
    if (level >= MidQualityLevelIndex && level <= UltraQualityLevelIndex) {
        applied = level;
        // Each level above mid adds 200: level 8 gives 1 * 200 + 250 = 450 and level 9 gives 650,
        // equal to the clip plane constants.
        farClip = (level - MidQualityLevelIndex) * 200 + MidQualityClipPlane;
    }
    SetQuality(applied, farClip, setNow);
    // The event carries the level as requested, not as applied: a request for 3 applies 6 but logs
    // quality_3.
    services::FIRhelper::logEvent("quality_" + std::to_string(level));
}

void QualityManager::SetQuality(int level, int farClip, bool change) {
    std::function<void()> settleNow;
    if (change) {
        // Captures nothing and looks up the manager and camera when it runs, because the panel
        // calls it 2 s later and either may be gone by then. It also reads the level stored at
        // that time.
        auto settle = [] {
            ChangeFog(false);
            QualityManager* manager = engine::Instance<QualityManager>::Get();
            if (camera_controls::CameraManager::Instance() != nullptr && manager != nullptr)
                manager->ChangeCameraCliping();
        };
        if (WaitingPanelController* panel = WaitingPanelController::Instance())
            panel->StartWaiting(settle);
        else
            settleNow = settle;  // without a panel to wait behind, the camera follows once the level is stored
    }
    ChangeTrafficDensity(level);
    // The level is stored before ApplyShaderLOD, which reads it back from the profile. The far
    // clip is stored before the event, because QualitySlider reads it when the event arrives.
    SetQualityLevel(level);
    ApplyShaderLOD();
    SetFarClipPlane(farClip);
    updateQuality().Invoke();
    if (settleNow) settleNow();
}

void QualityManager::Start() {
    // Applies the stored settings again at scene start, so the shader limit and traffic match the
    // profile.
    SetQuality(QualityLevel(), FarClipPlane(), true);
    // With a waiting panel the call above sets the camera only after 2 s; this sets it at once.
    ChangeCameraCliping();
}

void QualityManager::ChangeCameraCliping() {
    // The camera's far clip comes from the level, not from the stored slider value.
    SetFarClipPlane(8 * QualityLevel() + 40);
    if (camera_controls::CameraManager* cameras = camera_controls::CameraManager::Instance())
        cameras->SetCamerasClipDistance(FarClipPlane());
    ChangeFog(false);
}

void QualityManager::ChangeFog(bool disable) {
    engine::RenderSettingsState& render = engine::RenderSettings::Current();
    if (disable || QualityLevel() == LowQualityLevelIndex) {
        render.fog = false;
        return;
    }
    render.fog = true;
    render.fogMode = engine::FogMode::Linear;
    render.fogEndDistance = 800;
    // Fog starts at four fifths of the view distance: a stored far clip of 112 gives 89.6.
    render.fogStartDistance = 0.8f * static_cast<float>(FarClipPlane());
}

void QualityManager::SetCountPedestrians(int value) {
    SetCountPedestriansValue(value);
    city::TrafficSlider::UpdteValue();
    if (city::TrafficManager* traffic = city::TrafficManager::Instance()) traffic->MaxCountPedestrians = value;
}

void QualityManager::SetCountVehicles(int value) {
    SetCountVehiclesValue(value);
    city::TrafficSlider::UpdteValue();
    if (city::TrafficManager* traffic = city::TrafficManager::Instance()) traffic->MaxCountVehicles = value;
}

// The lowest level writes 3 over the stored counts, so a later change from 6 to 8 applies 3 again,
// not the earlier numbers.
void QualityManager::ChangeTrafficDensity(int level) {
    if (level == LowQualityLevelIndex) {
        SetCountPedestrians(MinCountPedestrians);
        SetCountVehicles(MinCountVehicles);
        return;
    }
    SetCountPedestrians(CountPedestrians());
    SetCountVehicles(CountVehicles());
}

void QualityManager::ApplyShaderLOD() {
    int lod = 600;
    switch (QualityLevel()) {
        case MidQualityLevelIndex:
            lod = 700;
            break;
        case HighQualityLevelIndex:
            lod = 800;
            break;
        case UltraQualityLevelIndex:
            lod = 900;
            break;
        default:
            break;
    }
    // Remembers the limit so that ShaderLod() can report it without asking the engine.
    State().shaderLod = lod;
    engine::Shader::SetGlobalMaximumLOD(lod);
}

}  // namespace game::core
