#pragma once

namespace engine {

// How two materials' friction or bounce values meet.
enum class PhysicMaterialCombine { Average, Minimum, Multiply, Maximum };

// Surface values of a collider.
struct PhysicMaterial {
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f;
    PhysicMaterialCombine frictionCombine = PhysicMaterialCombine::Average;
    PhysicMaterialCombine bounceCombine = PhysicMaterialCombine::Average;

    // Combines two values; when the two modes differ the larger mode wins
    // (Average < Minimum < Multiply < Maximum).
    static float Combine(float a, PhysicMaterialCombine modeA, float b, PhysicMaterialCombine modeB) {
        const PhysicMaterialCombine mode = modeA > modeB ? modeA : modeB;
        switch (mode) {
            case PhysicMaterialCombine::Average:
                return (a + b) * 0.5f;
            case PhysicMaterialCombine::Minimum:
                return a < b ? a : b;
            case PhysicMaterialCombine::Multiply:
                return a * b;
            case PhysicMaterialCombine::Maximum:
                return a > b ? a : b;
        }
        return (a + b) * 0.5f;
    }
};

}  // namespace engine
