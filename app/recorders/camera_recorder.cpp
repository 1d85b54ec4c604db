/*
 * Compares the camera's mode, preset and effects with what was kept from the frame before, and
 * counts the differences. Effects are followed by kind through a remembered timeout, and the
 * widest angle between the view and the hero's heading is kept as a maximum. A frame without a
 * current camera mode is skipped whole, effects included. Write adds the camera's last position
 * and direction, and Lines prints part of the result.
 */
#include "app/recorders/camera_recorder.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "camera_controls/camera/camera_manager.h"
#include "camera_controls/camera/config.h"
#include "camera_controls/camera/effect_manager.h"
#include "camera_controls/camera/fall.h"
#include "camera_controls/camera/fire_kick.h"
#include "camera_controls/camera/skill_shake.h"
#include "camera_controls/camera/sprint_shake.h"
#include "engine/json/fields.h"
#include "engine/math/mathf.h"
#include "player/body/player.h"

namespace app {
namespace {

// The summary's name of a camera effect's kind; empty for the kinds it does not follow.
const char* EffectKind(const game::camera_controls::CameraEffect& effect) {
    namespace cc = game::camera_controls;
    // The names are string literals, so the pointer kept in Effect::kind stays valid.
    if (dynamic_cast<const cc::FireKick*>(&effect) != nullptr) return "FireKick";
    if (dynamic_cast<const cc::SprintShake*>(&effect) != nullptr) return "SprintShake";
    if (dynamic_cast<const cc::SkillShake*>(&effect) != nullptr) return "SkillShake";
    if (dynamic_cast<const cc::Fall*>(&effect) != nullptr) return "Fall";
    return "";
}

}  // namespace

void CameraRecorder::AfterFrame(RecorderContext& context) {
    game::camera_controls::CameraManager* cameras = game::camera_controls::CameraManager::Instance();
    const game::camera_controls::CameraMode* mode = cameras != nullptr ? cameras->GetCurrentCameraMode() : nullptr;
    if (mode == nullptr) return;
    const char* kind = game::camera_controls::Modes2::Name(mode->Type());
    const game::camera_controls::Config* preset = mode->config.Get();
    // noPreset_ is empty, so a mode without a config reads as an empty preset name, which is never
    // counted as entered.
    const std::string& presetMode = preset != nullptr ? preset->GetCurrentMode() : noPreset_;
    // The first mode seen is the starting point and no change, though its preset counts as
    // entered. Presets A, B, A give 2 changes, with A entered twice and B once.
    if (mode_.empty()) {
        mode_ = kind;
        preset_ = presetMode;
        if (!presetMode.empty()) ++presetsEntered_[presetMode];
    }
    if (kind != mode_) {
        ++modeChanges_;
        mode_ = kind;
    }
    if (presetMode != preset_) {
        ++presetChanges_;
        preset_ = presetMode;
        if (!presetMode.empty()) ++presetsEntered_[presetMode];
    }
    if (const game::camera_controls::EffectManager* effects = game::camera_controls::EffectManager::Instance()) {
        // The list only grows, so a place in it keeps matching the same place in the manager's
        // list.
        if (effects_.size() < effects->effects.size()) effects_.resize(effects->effects.size());
        for (size_t i = 0; i < effects->effects.size(); ++i) {
            const game::camera_controls::CameraEffect* effect = effects->effects[i].Get();
            if (effect == nullptr) continue;
            Effect& seen = effects_[i];
            // The casts and the map lookup run only when another effect takes this place.
            if (seen.effect.Get() != effect) {
                seen.effect.Reset(effect);
                seen.kind = EffectKind(*effect);
                // Entries of a std::map do not move when others are added, so the pointer stays
                // good as long as none is erased. An entry that already exists keeps its value, so
                // a new effect of the same kind carries on from the last timeout.
                seen.timeout =
                    *seen.kind != '\0' ? &effectTimeout_.try_emplace(seen.kind, -1.0f).first->second : nullptr;
            }
            if (seen.timeout == nullptr) continue;
            float& last = *seen.timeout;
            const float now = effect->Playing() ? effect->timeout : -1.0f;
            // A timeout that falls while playing means a new start: -1, 0.5, 0.8, 0.1 counts two
            // plays. For a looping effect the fall is just its next turn.
            const bool restarted = now >= 0 && last >= 0 && now < last && !effect->Loop;
            if ((now >= 0 && last < 0) || restarted) ++effectsPlayed_[seen.kind];
            last = now;
        }
    }
    const game::player::Player* body = context.hero.Get();
    // The camera manager cannot be null here, as the mode checked above came from it.
    if (body != nullptr && cameras->MainCamera) {
        const engine::Vector3 view = cameras->MainCamera->GetTransform().Forward();
        const engine::Vector3 heading = body->GetTransform().Forward();
        // Both directions are flattened to x and z, so looking up or down adds nothing. DeltaAngle
        // takes the short way round: from 170 to -170 degrees is 20, not 340.
        const float turn = std::fabs(engine::DeltaAngle(std::atan2(heading.x, heading.z) * engine::Rad2Deg,
                                                        std::atan2(view.x, view.z) * engine::Rad2Deg));
        maxTurn_ = std::max(maxTurn_, turn);
    }
}

void CameraRecorder::Write(const RecorderContext&, engine::Json& s) const {
    engine::Json camera = engine::Json::object();
    camera["mode"] = mode_;
    camera["preset"] = preset_;
    camera["modeChanges"] = modeChanges_;
    camera["presetChanges"] = presetChanges_;
    engine::Json entered = engine::Json::object();
    for (const auto& [name, times] : presetsEntered_) entered[name] = times;
    camera["presetsEntered"] = entered;
    camera["maxTurnFromHero"] = std::round(static_cast<double>(maxTurn_));
    engine::Json played = engine::Json::object();
    for (const auto& [kind, times] : effectsPlayed_) played[kind] = times;
    camera["effectsPlayed"] = played;
    // Read at the time of writing, not from the last frame recorded. Without a main camera the
    // "position" and "forward" keys are absent.
    if (auto* cameras = game::camera_controls::CameraManager::Instance(); cameras != nullptr && cameras->MainCamera) {
        const engine::Transform& t = cameras->MainCamera->GetTransform();
        camera["position"] = TenthsOf(t.Position());
        camera["forward"] = {Hundredths(t.Forward().x), Hundredths(t.Forward().y), Hundredths(t.Forward().z)};
    }
    s["camera"] = camera;
}

void CameraRecorder::Lines(const engine::Json& s, std::ostream& out) const {
    const auto& cam = s["camera"];
    // Taking the names out as std::string prints them without JSON quotes.
    out << "  camera: " << cam["mode"].get<std::string>() << " mode, " << cam["preset"].get<std::string>()
        << " preset; " << cam["modeChanges"] << " mode changes, " << cam["presetChanges"] << " preset changes "
        << cam["presetsEntered"].dump() << "; turned up to " << cam["maxTurnFromHero"]
        << " degrees from the hero; effects played " << cam["effectsPlayed"].dump() << "\n";
}

}  // namespace app
