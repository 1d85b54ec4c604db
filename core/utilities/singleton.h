#pragma once

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/instance.h"

namespace game::core {

// Access to the single live component of T: the World's instance of T while its object is active,
// else an active one found in the scenes, else a new object "(singleton)" + T's full name holding
// one; the one given becomes the instance.
template <class T>
class Singleton {
public:
    static T& Instance() {
        T* live = engine::Instance<T>::Get();
        if (live != nullptr && live->GetGameObject().ActiveInHierarchy()) return *live;
        T* found = engine::FindObjectOfType<T>();
        if (found == nullptr) found = &engine::GameObject::Create("(singleton)" + FullTypeName()).AddComponent<T>();
        engine::Instance<T>::Claim(*found);
        return *found;
    }
    static T* InstanceOrNull() { return engine::Instance<T>::Get(); }
    static bool InstanceExists() { return engine::Instance<T>::Exists(); }

    static std::string FullTypeName() { return engine::TypeName<T>(); }
};

}  // namespace game::core
