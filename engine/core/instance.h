#pragma once

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"

namespace engine {

// Raised by Instance<T>::Require when the current World has no live T. The one error for a
// manager that must be there and is not; its text names the type ("game::city::FactionsManager
// is missing").
class InstanceMissing : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The type's full name, for logs and errors.
template <class T>
std::string TypeName() {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(typeid(T).name());
}

// The live instance of a manager T in the current World. It is held by Ref, so it reads null
// once the manager is destroyed, and it lives in the World, so nothing outlives a World.
//
// How a manager takes it, in Awake:
//   a scene manager (the newest one wins):   Instance<T>::Claim(*this);
//   a scene manager whose first copy serves: Instance<T>::ClaimFirst(*this);
//   a persistent manager (the first one stays, later copies remove themselves):
//       if (!Instance<T>::ClaimFirst(*this)) { Destroy(&GetGameObject()); return; }
//       DontDestroyOnLoad(GetGameObject());
// How others reach it:
//   Instance<T>::Get()      the instance or null: callers that log and skip when it is missing;
//   Instance<T>::Require()  the instance, or InstanceMissing: where a missing manager is a
//                           broken invariant (Require(message) when the game names the text);
//   Instance<T>::Find()     the instance, else the first active T in the World, which then
//                           becomes the instance: managers that look for themselves when
//                           asked before their Awake.
// The game's `Instance` members are written on it: `static T* Instance() { return engine::Instance<T>::Get(); }`.
//
// A manager that is a plain object rather than a component (a registry made on first use) is
// owned by the World: for it Get() makes it on first use and never returns null, and it is
// destroyed with the World. Class-wide game state (a flag, a signal, a cache) that must outlive
// its objects but not its World is such a plain struct too, reached as Instance<State>::Require().
// A plain manager that another object holds uses HeldInstance<T>.
template <class T, bool IsComponent = std::is_base_of_v<Object, T>>
class Instance;

template <class T>
class Instance<T, true> {
public:
    static T* Get() {
        World* world = World::CurrentPtr();
        if (world == nullptr) return nullptr;
        const Ref<Object>* slot = world->FindInstanceSlot(Key());
        return slot != nullptr ? static_cast<T*>(slot->Get()) : nullptr;
    }
    static T& Require() {
        T* live = Get();
        if (live == nullptr) throw InstanceMissing(TypeName<T>() + " is missing");
        return *live;
    }
    static T& Require(std::string_view message) {
        T* live = Get();
        if (live == nullptr) throw InstanceMissing(std::string(message));
        return *live;
    }
    static bool Exists() { return Get() != nullptr; }
    static T* Find() {
        if (T* live = Get()) return live;
        if (World::CurrentPtr() == nullptr) return nullptr;
        T* found = FindObjectOfType<T>();
        if (found != nullptr) Claim(*found);
        return found;
    }

    // Makes manager the instance, replacing any other.
    static void Claim(T& manager) { World::Current().InstanceSlot(Key()).Reset(&static_cast<Object&>(manager)); }
    // Makes manager the instance unless another live one holds it; false when it does (the
    // caller is a duplicate and removes itself).
    static bool ClaimFirst(T& manager) {
        T* live = Get();
        if (live != nullptr && live != &manager) return false;
        Claim(manager);
        return true;
    }
    // Gives the instance up if manager holds it (a manager that stops serving before it is
    // destroyed; destroyed managers read null on their own).
    static void Release(T& manager) {
        if (Get() == &manager) World::Current().InstanceSlot(Key()).Reset();
    }

private:
    static const void* Key() {
        static constexpr char key = 0;
        return &key;
    }
};

template <class T>
class Instance<T, false> {
public:
    static T* Get() {
        World* world = World::CurrentPtr();
        return world != nullptr ? &world->Module<Owned>().value : nullptr;
    }
    static T& Require() { return World::Current().Module<Owned>().value; }
    static bool Exists() {
        World* world = World::CurrentPtr();
        return world != nullptr && world->FindModule<Owned>() != nullptr;
    }

private:
    struct Owned : WorldModule {
        explicit Owned(World&) {}
        T value;
    };
};

// The instance of a manager that is a plain object held by another (a member of a component),
// so the World neither makes nor owns it. The first manager to claim it is the instance of the
// current World for as long as it keeps its claim, a member of the manager that gives the
// instance up when it goes:
//   void Init() { if (!claim_) claim_ = HeldInstance<Stats>::ClaimFirst(*this); }
//   HeldInstance<Stats>::Claim claim_;
template <class T>
class HeldInstance {
    struct Slot {
        T* held = nullptr;
    };

public:
    class Claim {
    public:
        Claim() = default;
        Claim(Claim&& other) noexcept { *this = std::move(other); }
        Claim& operator=(Claim&& other) noexcept {
            if (this != &other) {
                Drop();
                slot_ = std::move(other.slot_);
                manager_ = other.manager_;
                other.manager_ = nullptr;
            }
            return *this;
        }
        Claim(const Claim&) = delete;
        Claim& operator=(const Claim&) = delete;
        ~Claim() { Drop(); }

        // Whether this claim holds the instance.
        explicit operator bool() const {
            auto slot = slot_.lock();
            return slot != nullptr && manager_ != nullptr && slot->held == manager_;
        }

    private:
        friend class HeldInstance;
        void Drop() {
            if (auto slot = slot_.lock(); slot != nullptr && slot->held == manager_) slot->held = nullptr;
            slot_.reset();
            manager_ = nullptr;
        }
        std::weak_ptr<Slot> slot_;
        T* manager_ = nullptr;
    };

    static T* Get() {
        World* world = World::CurrentPtr();
        Holder* holder = world != nullptr ? world->FindModule<Holder>() : nullptr;
        return holder != nullptr ? holder->slot->held : nullptr;
    }
    static bool Exists() { return Get() != nullptr; }
    // Makes manager the instance unless another holds it; the claim is empty when one does.
    [[nodiscard]] static Claim ClaimFirst(T& manager) {
        Claim claim;
        std::shared_ptr<Slot>& slot = World::Current().Module<Holder>().slot;
        if (slot->held != nullptr && slot->held != &manager) return claim;
        slot->held = &manager;
        claim.slot_ = slot;
        claim.manager_ = &manager;
        return claim;
    }

private:
    struct Holder : WorldModule {
        explicit Holder(World&) {}
        std::shared_ptr<Slot> slot = std::make_shared<Slot>();
    };
};

}  // namespace engine
