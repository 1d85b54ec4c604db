#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game::interface {

// The scene's metro: whether the hero is inside it and which entrance it stands at. (So far what
// the hero's body reads; travel comes with the mini-map.)
class MetroManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The scene's metro manager; raises "Metro Manager not find" when there is none.
    static MetroManager& Instance();
    static bool InstanceExists();
    static MetroManager* InstanceOrNull();

    bool InMetro = false;
    engine::Ref<engine::GameObject> CurrentMetro;

protected:
    void Awake() override;
};

}  // namespace game::interface
