#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/routines/routine.h"

namespace engine {
class GameObject;
}

namespace game::frontend {

// The main menu's showcase: the heroes of the chosen list fall to the ground one after another.
class AnimMainCtrl : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // Starts the landing: the list the CfCharacter flag picks (list1 when set, else list2),
    // every model of both lists hidden, then each of the chosen list shown and its
    // "FallingToLanding" state played, 0.5 s apart.
    void Initialize();

    // Scene data: the animated models, one list per hero catalogue.
    std::vector<engine::Ref<engine::GameObject>> list1;
    std::vector<engine::Ref<engine::GameObject>> list2;
    // The list the last Initialize chose.
    std::vector<engine::Ref<engine::GameObject>> animsMain;

private:
    engine::Routine Landing();
};

}  // namespace game::frontend
