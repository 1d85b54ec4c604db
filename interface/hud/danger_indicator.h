#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game::interface {

// The HUD's danger flash: while active its panel pulses between MinAlpha and MaxAlpha, each way
// over Duration seconds. The player shows it while it flies too high and a driven vehicle while
// it drowns; each hides it otherwise.
class DangerIndicator : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The registered one, else the scene's (which is then registered), else null.
    static DangerIndicator* Instance();
    static DangerIndicator* InstanceOrNull();
    static bool InstanceExists();

    // Shows or hides the panel, once per change.
    void Activate();
    void Deactivate();
    bool IsActive() const { return isActive; }

    engine::Ref<engine::GameObject> Panel;
    float Duration = 1;
    float MaxAlpha = 1;
    float MinAlpha = 0;

protected:
    void Awake() override;
    void Update() override;

private:
    void FadeTo(float alpha);

    bool isActive = false;
    engine::Ref<engine::Image> panelImage;
    bool increase = true;
};

}  // namespace game::interface
