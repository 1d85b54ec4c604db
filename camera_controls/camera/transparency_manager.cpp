/*
 * Keeps a list of objects that were reported as blocking the view and moves their material's alpha
 * a little each frame. UpdateObject adds an object or restarts its timer; Update fades it toward
 * TransparencyMax while reports keep coming, then back to the alpha stored at the first report,
 * and drops it from the list. A caller must therefore go on reporting an object for as long as it
 * should stay faded.
 */
#include "camera_controls/camera/transparency_manager.h"

#include <algorithm>
#include <cmath>

#include "camera_controls/camera/camera_instance.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/time.h"

namespace game::camera_controls {

TransparencyManager& TransparencyManager::Instance() {
    // Looks for a live manager first, so a second one is not made beside it.
    if (TransparencyManager* live = engine::Instance<TransparencyManager>::Find()) return *live;
    return CameraInstance::CreateInstance<TransparencyManager>("TransparencyManager");
}

TransparencyManager* TransparencyManager::InstanceOrNull() {
    return engine::Instance<TransparencyManager>::Get();
}

bool TransparencyManager::InstanceExists() {
    return engine::Instance<TransparencyManager>::Exists();
}

void TransparencyManager::Awake() {
    engine::Instance<TransparencyManager>::ClaimFirst(*this);
}

float TransparencyManager::GetAlpha(const engine::GameObject& object) {
    const engine::MeshRenderer* renderer = object.GetComponent<engine::MeshRenderer>();
    if (renderer == nullptr) return 1;
    const std::shared_ptr<engine::Material> material = renderer->SharedMaterial();
    return material != nullptr ? material->MainColor().a : 1;
}

void TransparencyManager::SetAlpha(engine::GameObject& object, float alpha) {
    engine::MeshRenderer* renderer = object.GetComponent<engine::MeshRenderer>();
    if (renderer == nullptr) return;
    const std::shared_ptr<engine::Material> material = renderer->SharedMaterial();
    if (material == nullptr) return;
    engine::Color color = material->MainColor();
    color.a = alpha;
    material->SetMainColor(color);
}

bool TransparencyManager::IsTracked(const engine::GameObject& object) const {
    return std::any_of(objects.begin(), objects.end(), [&](const auto& e) { return e.first.Get() == &object; });
}

void TransparencyManager::UpdateObject(engine::GameObject& object) {
    for (auto& [tracked, state] : objects) {
        if (tracked.Get() == &object) {
            // Only the timer and the direction change on a repeated report. Reading the alpha
            // again here would store a half-faded value as the original, and the object would
            // never come back fully.
            state.fadeIn = true;
            state.fadeoutTimer = 0;
            return;
        }
    }
    objects.emplace_back(engine::Ref<engine::GameObject>(&object), TransObject{GetAlpha(object), true, 0});
}

void TransparencyManager::Update() {
    const float dt = engine::Time::DeltaTime();
    // Objects gone from the scene are forgotten.
    objects.erase(std::remove_if(objects.begin(), objects.end(), [](const auto& e) { return !e.first; }),
                  objects.end());
    for (size_t i = 0; i < objects.size(); ++i) {
        // The reference is valid because the entries whose object is gone were removed just above.
        engine::GameObject& object = *objects[i].first;
        TransObject& state = objects[i].second;
        state.fadeoutTimer += dt;
        // Without reports, frames of 0.04 s bring the timer to 0.04, 0.08 and 0.12, so the fade
        // back starts in the third frame.
        if (state.fadeoutTimer > fadeoutTimerMax) state.fadeIn = false;
        const float alpha = GetAlpha(object);
        if (state.fadeIn) {
            SetAlpha(object, engine::SmoothDamp(alpha, TransparencyMax, fadeVelocity, TransparencyFadeIn,
                                                engine::Infinity, dt));
            continue;
        }
        const float back =
            engine::SmoothDamp(alpha, state.originalAlpha, fadeVelocity, TransparencyFadeOut, engine::Infinity, dt);
        SetAlpha(object, back);
        // Back when within the smallest float of it, or when the smoothing can come no closer (it
        // may stall a rounding step short, which would keep the object faded by that step forever).
        const bool stalled = dt > 0 && back == alpha;
        if (std::fabs(back - state.originalAlpha) < engine::Epsilon || stalled) {
            // Writes the exact original before the erase, because state points into the vector and
            // no longer names this entry afterwards.
            SetAlpha(object, state.originalAlpha);
            objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(i));
            break;  // the rest come next frame
        }
    }
}

void TransparencyManager::OnApplicationQuit() {
    // The alpha lives on the shared material, so objects caught in the middle of a fade get their
    // original back before the program ends.
    for (auto& [tracked, state] : objects) {
        if (engine::GameObject* object = tracked.Get()) SetAlpha(*object, state.originalAlpha);
    }
}

}  // namespace game::camera_controls
