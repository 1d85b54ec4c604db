#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game::interface {

// The HUD's danger panel (shown while the hero flies too high).
class DangerIndicator : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    static DangerIndicator* Instance();
    static DangerIndicator* InstanceOrNull();
    static bool InstanceExists();

    // Shows or hides the panel, once per change.
    void Activate();
    void Deactivate();
    bool IsActive() const { return active; }

    engine::Ref<engine::GameObject> Panel;

protected:
    void Awake() override;

private:
    bool active = false;
};

}  // namespace game::interface
