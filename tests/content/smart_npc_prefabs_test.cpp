/*
 * Loads the animator controller at kSmartNpcAnimator from the shipped content and holds it against
 * a table of parameter names and types, then counts two behaviours over the states of its first
 * layer. A missing parameter ends the test, while a wrong type is reported and the loop goes on.
 */
#include "content/prefabs/smart_npc_prefabs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "content/content.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/world.h"

namespace content {
namespace {

using engine::AnimatorParameterType;

TEST(SmartNpcAnimator, HasEveryParameterTheFightingNpcWritesAndBothAssistants) {
    // Load is given only the asset name, so the world that carries the content directory is set up
    // before it.
    engine::WorldOptions options;
    options.contentDirectory = DataDirectory();
    engine::World world{options};
    auto machine = engine::AnimatorController::Load(kSmartNpcAnimator);
    ASSERT_NE(machine, nullptr);
    struct Parameter {
        const char* name;
        AnimatorParameterType type;
    };
    // The first entry spells out Parameter because the element type of the braced list is deduced
    // from it; the plain braces that follow could not supply it.
    for (const Parameter p : {Parameter{"Forward", AnimatorParameterType::Float},
                              {"Turn", AnimatorParameterType::Float},
                              {"OnGround", AnimatorParameterType::Bool},
                              {"Strafe", AnimatorParameterType::Bool},
                              {"StrafeDir", AnimatorParameterType::Float},
                              {"IsMoving", AnimatorParameterType::Bool},
                              {"DoMelee", AnimatorParameterType::Bool},
                              {"Melee", AnimatorParameterType::Int},
                              {"MeleeWeaponType", AnimatorParameterType::Int},
                              {"DoSmash", AnimatorParameterType::Bool},
                              {"RangedWeaponType", AnimatorParameterType::Int},
                              {"RangedWeaponShoot", AnimatorParameterType::Bool},
                              {"RangedWeaponRecharge", AnimatorParameterType::Bool},
                              {"ForceGet", AnimatorParameterType::Bool},
                              {"StartInCar", AnimatorParameterType::Trigger},
                              {"DeadInCar", AnimatorParameterType::Bool},
                              {"VehicleType", AnimatorParameterType::Int},
                              {"ShootSpeed", AnimatorParameterType::Float},
                              {"Walk", AnimatorParameterType::Bool}}) {
        const auto& all = machine->parameters;
        const auto found = std::find_if(all.begin(), all.end(), [&](const auto& d) { return d.name == p.name; });
        // The search gives the end iterator for an unknown name, so the test has to stop here
        // before found is dereferenced.
        ASSERT_NE(found, all.end()) << p.name;
        EXPECT_EQ(found->type, p.type) << p.name;
    }
    int shooting = 0, melee = 0;
    for (const auto& state : machine->layers[0].states) {
        // Every occurrence counts, so a total of 1 rules out both a second state with the
        // behaviour and one state listing it twice.
        shooting +=
            static_cast<int>(std::count(state.behaviours.begin(), state.behaviours.end(), "NPCShootingAssistant"));
        melee += static_cast<int>(std::count(state.behaviours.begin(), state.behaviours.end(), "NPCMeleeHitAssistant"));
    }
    EXPECT_EQ(shooting, 1);
    EXPECT_EQ(melee, 1);
}

}  // namespace
}  // namespace content
