#pragma once

#include <cstdint>

namespace game::camera_controls {

// The kinds of camera modes, the keys of the camera manager's registry.
struct Modes2 {
    enum class Type : int32_t {
        ThirdPerson = 0,
        ThirdPersonVehicle = 1,
        LookAt = 2,
        Dead = 3,
        Debug = 4,
        None = 5,
        Shop = 6,
        Fly = 7,
        ThirdPersonBig = 8,
    };

    // The kind's name, as errors give it.
    static const char* Name(Type type) {
        switch (type) {
            case Type::ThirdPerson:
                return "ThirdPerson";
            case Type::ThirdPersonVehicle:
                return "ThirdPersonVehicle";
            case Type::LookAt:
                return "LookAt";
            case Type::Dead:
                return "Dead";
            case Type::Debug:
                return "Debug";
            case Type::None:
                return "None";
            case Type::Shop:
                return "Shop";
            case Type::Fly:
                return "Fly";
            case Type::ThirdPersonBig:
                return "ThirdPersonBig";
        }
        return "";
    }
};

}  // namespace game::camera_controls
