/*
 * Collects scene names through an event and takes the rest from the World and the context when the
 * summary is written, so it needs no work per frame.
 */
#include "app/recorders/run_recorder.h"

#include <cmath>
#include <ostream>

#include "engine/core/world.h"
#include "engine/json/fields.h"
#include "engine/scenes/scene_system.h"

namespace app {

RunRecorder::RunRecorder(engine::World& world) {
    // Only scenes loaded after this point are heard, so the recorder has to exist before the first
    // load that should be listed.
    sceneLoaded_ = world.scenes.sceneLoaded.Join(
        [this](engine::Scene& scene, engine::LoadSceneMode) { scenes_.push_back(scene.Name()); });
}

void RunRecorder::Write(const RecorderContext& context, engine::Json& s) const {
    engine::Scene* active = context.world.scenes.GetActiveScene();
    s["scenes"] = {{"loaded", scenes_}, {"active", active != nullptr ? active->Name() : std::string("none")}};
    s["frames"] = context.frames;
    // Rounded to a thousandth: 100 frames of 1/60 s give 1.667.
    s["seconds"] = std::round(static_cast<double>(context.frames) * context.world.time.frameStep * 1000) / 1000;
}

void RunRecorder::Lines(const engine::Json& s, std::ostream& out) const {
    std::string scenes;
    // Names A, B and C become "A > B > C"; with no scene loaded the text stays empty.
    for (const auto& name : s["scenes"]["loaded"]) scenes += (scenes.empty() ? "" : " > ") + name.get<std::string>();
    out << "brannic: " << s["frames"] << " frames (" << s["seconds"] << " s); scenes " << scenes << ", ending in "
        << s["scenes"]["active"].get<std::string>() << "\n";
}

}  // namespace app
