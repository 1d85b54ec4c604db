#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/math/bounds.h"
#include "engine/math/types.h"
#include "engine/render/render_settings.h"

namespace engine {

class Camera;
class CullingGroup;
class DayNightSky;
class ParticleSystem;
class Renderer;

// A box another layer (physics colliders, say) adds to the screen capture.
struct CaptureShape {
    Bounds bounds;
    Color color{1, 1, 1, 1};
    bool outline = true;
};

// The World's headless render state: renderers, cameras, particle systems, culling groups,
// the sky and the global settings (the screen itself is engine::ScreenState). Particles step after the tweens; the
// render pass (visibility, trails, culling groups, the sky) runs after LateUpdate.
class RenderSystem : public WorldModule {
public:
    explicit RenderSystem(World& world);
    ~RenderSystem() override;

    RenderSettingsState settings;

    // Enabled ones, in the order they were enabled.
    const std::vector<Renderer*>& Renderers() const { return renderers_; }
    // The live cameras, in a buffer reused from call to call (so a frame allocates nothing):
    // valid until the next call.
    const std::vector<Camera*>& Cameras() const;
    DayNightSky* Sky() const { return skies_.empty() ? nullptr : skies_.back(); }

    // Adds boxes to every capture (returns an id for RemoveCaptureSource).
    uint64_t AddCaptureSource(std::function<void(std::vector<CaptureShape>&)> source);
    void RemoveCaptureSource(uint64_t id);
    std::vector<CaptureShape> CaptureShapes() const;

    // The frame passes (the hooks call them; tests may too).
    void StepParticles();
    void RenderPass();

    void Add(Renderer* r);
    void Remove(Renderer* r);
    void Add(Camera* c);
    void Remove(Camera* c);
    void Add(ParticleSystem* p);
    void Remove(ParticleSystem* p);
    void Add(CullingGroup* g);
    void Remove(CullingGroup* g);
    void Add(DayNightSky* s);
    void Remove(DayNightSky* s);

private:
    template <class T>
    void Erase(std::vector<T*>& list, T* item);

    World& world_;
    uint64_t particleHook_ = 0, renderHook_ = 0;
    std::vector<Renderer*> renderers_;
    std::vector<Camera*> cameras_;
    std::vector<ParticleSystem*> particles_;
    std::vector<CullingGroup*> groups_;
    std::vector<DayNightSky*> skies_;
    mutable std::vector<Camera*> liveCameras_;
    std::vector<std::pair<uint64_t, std::function<void(std::vector<CaptureShape>&)>>> captureSources_;
    uint64_t nextSourceId_ = 0;
    int iterating_ = 0;
};

}  // namespace engine
