/*
 * Moves a stored colour a fraction of the remaining way each frame and copies it to the image.
 * StartScene has to come first, since it looks up the image and puts the timer and colour back for
 * a replay.
 */
#include "camera_controls/input/animate_panel.h"

#include "camera_controls/input/cutscene_panel.h"
#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"

namespace game::camera_controls {

void AnimatePanel::StartScene() {
    CutscenePanel* panel = CutscenePanel::Instance();
    img.Reset(panel != nullptr ? panel->GetGameObject().GetComponent<engine::Image>() : nullptr);
    timer = 0;
    Cutscene::StartScene();
    CurrentColor = StartColor;
}

void AnimatePanel::Update() {
    if (!IsPlaying) return;
    // Tested before the timer advances, so the frame that crosses TimeOut still draws its blend
    // and the next one ends the scene.
    if (timer > TimeOut) {
        EndScene(true);
        if (engine::Image* image = img.Get()) image->color = {0, 0, 0, 0};
        return;
    }
    const float dt = engine::Time::DeltaTime();
    timer += dt;
    // The rate grows with the time gone: an exponential approach that speeds up.
    const float f = engine::Clamp01(dt * timer * Speed);
    // With Speed 1, a 0.1 s frame that brings the timer to 0.5 covers 0.05 of the gap.
    CurrentColor.r += (EndColor.r - CurrentColor.r) * f;
    CurrentColor.g += (EndColor.g - CurrentColor.g) * f;
    CurrentColor.b += (EndColor.b - CurrentColor.b) * f;
    CurrentColor.a += (EndColor.a - CurrentColor.a) * f;
    if (engine::Image* image = img.Get()) image->color = CurrentColor;
}

}  // namespace game::camera_controls
