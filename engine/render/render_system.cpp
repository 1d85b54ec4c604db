/*
 * Holds the lists of enabled render objects and runs two passes over them each frame, one for
 * particles and one for visibility, trails, culling groups and the sky. Objects add and remove
 * themselves, possibly from inside a pass, so removal during a pass only empties the slot and the
 * end of a pass sweeps the empty slots out. The lists hold plain pointers and own nothing, so an
 * object must be removed before it dies.
 */
#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/culling_group.h"
#include "engine/render/day_night_sky.h"
#include "engine/render/geometry_utility.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/render/trail_renderer.h"

namespace engine {

// Both hooks capture this; their ids are kept so that the destructor can remove them.
RenderSystem::RenderSystem(World& world) : world_(world) {
    particleHook_ = world.AddHook(FramePhase::Update, 30, [this] { StepParticles(); });
    renderHook_ = world.AddHook(FramePhase::LateUpdate, 100, [this] { RenderPass(); });
}

RenderSystem::~RenderSystem() {
    world_.RemoveHook(particleHook_);
    world_.RemoveHook(renderHook_);
    for (CullingGroup* g : groups_) {
        if (g != nullptr) g->Detach();
    }
}

// While a pass runs, the slot is set to null instead of erased, so indices and iterators of the
// running loop stay valid. An item that is not in the list is ignored, so removing twice does no
// harm.
template <class T>
void RenderSystem::Erase(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    if (iterating_ > 0)
        *it = nullptr;
    else
        list.erase(it);
}

const std::vector<Camera*>& RenderSystem::Cameras() const {
    liveCameras_.clear();
    for (Camera* c : cameras_) {
        // Slots emptied during a pass stay null until RenderPass sweeps them, so they are filtered
        // out here.
        if (c != nullptr) liveCameras_.push_back(c);
    }
    return liveCameras_;
}

void RenderSystem::StepParticles() {
    ++iterating_;
    const float scaled = static_cast<float>(world_.time.deltaTime);
    const float unscaled = static_cast<float>(world_.time.unscaledDeltaTime);
    // The count is fixed first: a system added during the loop waits for the next step. Indexing
    // also survives the reallocation such an addition may cause.
    const size_t count = particles_.size();
    for (size_t i = 0; i < count; ++i) {
        if (ParticleSystem* p = particles_[i]) p->Advance(scaled, unscaled);
    }
    --iterating_;
    // Only particles_ is swept here. A renderer or camera removed during this step leaves a null
    // that RenderPass clears later, so readers of the raw lists must expect nulls until then.
    if (iterating_ == 0) std::erase(particles_, nullptr);
}

void RenderSystem::RenderPass() {
    ++iterating_;
    const float scaled = static_cast<float>(world_.time.deltaTime);
    Camera* main = Camera::Main();
    // Without a main camera the planes stay zero but are not tested, and every renderer is marked
    // as not visible.
    std::array<Plane, 6> planes{};
    if (main != nullptr) planes = GeometryUtility::CalculateFrustumPlanes(*main);
    for (Renderer* r : renderers_) {
        if (r == nullptr) continue;
        // Trails advance before the test, so bounds that depend on the trail are those of this
        // frame.
        if (auto* trail = r->As<TrailRenderer>()) trail->Advance(scaled);
        bool visible = main != nullptr && main->Draws(r->GetGameObject().Layer()) &&
                       GeometryUtility::TestPlanesAABB(planes, r->WorldBounds());
        r->SetVisibleForRenderPass(visible);
    }
    for (size_t i = 0; i < groups_.size(); ++i) {
        if (CullingGroup* g = groups_[i]) g->Update();
    }
    if (DayNightSky* sky = Sky()) {
        // The sky runs on unscaled time, so slowing or stopping game time does not hold it back.
        sky->Advance(static_cast<float>(world_.time.unscaledDeltaTime));
        if (sky->followMainCamera && main != nullptr) sky->SetVisibleDistance(main->farClipPlane);
    }
    --iterating_;
    if (iterating_ == 0) {
        std::erase(renderers_, nullptr);
        std::erase(cameras_, nullptr);
        std::erase(groups_, nullptr);
        std::erase(skies_, nullptr);
    }
}

uint64_t RenderSystem::AddCaptureSource(std::function<void(std::vector<CaptureShape>&)> source) {
    // Ids count up from 1, which leaves 0 free to mean no source.
    captureSources_.emplace_back(++nextSourceId_, std::move(source));
    return nextSourceId_;
}

void RenderSystem::RemoveCaptureSource(uint64_t id) {
    std::erase_if(captureSources_, [id](const auto& s) { return s.first == id; });
}

std::vector<CaptureShape> RenderSystem::CaptureShapes() const {
    std::vector<CaptureShape> out;
    for (const auto& [id, source] : captureSources_) source(out);
    return out;
}

// Adding twice keeps one entry. Disabling and enabling again moves a renderer to the end of the
// list.
void RenderSystem::Add(Renderer* r) {
    if (std::find(renderers_.begin(), renderers_.end(), r) == renderers_.end()) renderers_.push_back(r);
}
void RenderSystem::Remove(Renderer* r) {
    Erase(renderers_, r);
}
void RenderSystem::Add(Camera* c) {
    if (std::find(cameras_.begin(), cameras_.end(), c) == cameras_.end()) cameras_.push_back(c);
}
void RenderSystem::Remove(Camera* c) {
    Erase(cameras_, c);
}
void RenderSystem::Add(ParticleSystem* p) {
    if (std::find(particles_.begin(), particles_.end(), p) == particles_.end()) particles_.push_back(p);
}
void RenderSystem::Remove(ParticleSystem* p) {
    Erase(particles_, p);
}
void RenderSystem::Add(CullingGroup* g) {
    if (std::find(groups_.begin(), groups_.end(), g) == groups_.end()) groups_.push_back(g);
}
void RenderSystem::Remove(CullingGroup* g) {
    Erase(groups_, g);
}
void RenderSystem::Add(DayNightSky* s) {
    // Sky returns the last entry, so the sky added latest is the active one and removing it brings
    // back the one before.
    if (std::find(skies_.begin(), skies_.end(), s) == skies_.end()) skies_.push_back(s);
}
void RenderSystem::Remove(DayNightSky* s) {
    Erase(skies_, s);
}

}  // namespace engine
