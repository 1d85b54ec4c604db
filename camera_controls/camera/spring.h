#pragma once

namespace game::camera_controls {

// A damped spring of the camera effects.
struct Spring {
    // Stores the values and stops the spring.
    void Setup(float newMass, float newDistance, float springStrength, float newDamping) {
        mass = newMass;
        distance = newDistance;
        springConstant = springStrength;
        damping = newDamping;
        velocity = 0;
    }
    // One step: the new distance. A spring without mass does not move.
    float Calculate(float dt) {
        if (mass <= 0) return distance;
        springForce = -springConstant * distance - velocity * damping;
        acceleration = springForce / mass;
        velocity += acceleration * dt;
        distance += velocity * dt;
        return distance;
    }
    void AddForce(float force) { velocity += force; }

    float mass = 0;
    float distance = 0;
    float springConstant = 0;
    float damping = 0;
    float acceleration = 0;
    float velocity = 0;
    float springForce = 0;
};

}  // namespace game::camera_controls
