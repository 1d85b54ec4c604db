#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"

namespace game::core {

// Access to the single live component of T: the cached one while its object is active, else an
// active one found in the scenes, else a new object "(singleton)" + T's full name holding one.
template <class T>
class Singleton {
public:
    static T& Instance() {
        auto& cache = engine::World::Current().Module<Cache>();
        T* cached = cache.instance.Get();
        if (cached != nullptr && cached->GetGameObject().ActiveInHierarchy()) return *cached;
        T* found = engine::FindObjectOfType<T>();
        if (found == nullptr) found = &engine::GameObject::Create("(singleton)" + FullTypeName()).AddComponent<T>();
        cache.instance.Reset(found);
        return *found;
    }

    static std::string FullTypeName() {
        int status = 0;
        std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                                    std::free);
        return status == 0 && name ? std::string(name.get()) : std::string(typeid(T).name());
    }

private:
    struct Cache : engine::WorldModule {
        explicit Cache(engine::World&) {}
        engine::Ref<T> instance;
    };
};

}  // namespace game::core
