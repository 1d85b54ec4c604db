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
// What it reads with:
//   Instance<T>::Get()      the instance or null;
//   Instance<T>::Require()  the instance, or InstanceMissing: where a missing manager is a
//                           broken invariant (Require(message) when the game names the text);
//   Instance<T>::Exists()   whether there is one;
//   Instance<T>::Find()     the instance, else the first active T in the World, which then
//                           becomes the instance: managers that look for themselves when
//                           asked before their Awake. A search that finds none is remembered
//                           in the World, so later asks do not walk it again until a T claims
//                           itself or the World gains a component (a T made in a scene still
//                           loading claims itself only at its Awake, after the scene's builders
//                           may have asked for it).
// Only T's own files (its header and the .cpp beside it) spell Instance<T>; everyone else
// reaches a manager through its three members, the same on every manager, so that a call site
// says what it expects (scripts/check holds to it):
//   static T* Instance()        the meaning the manager gives it: the instance or null, the
//                               instance or an error, a search, or one made when missing;
//   static T* InstanceOrNull()  the live instance or null: never a search, never a throw,
//                               never a creation;
//   static bool InstanceExists() whether there is a live instance.
// For example: static T* InstanceOrNull() { return engine::Instance<T>::Get(); }
//              static bool InstanceExists() { return engine::Instance<T>::Exists(); }
//
// A manager that is a plain object rather than a component (a registry made on first use) is
// owned by the World: for it Get() makes it on first use and never returns null, GetIfMade()
// is the one made or null (for InstanceOrNull), and it is destroyed with the World. Class-wide
// game state (a flag, a signal, a cache) that must outlive its objects but not its World is
// such a plain struct too, reached as Instance<State>::Require() in its own files.
// A plain manager that another object holds uses HeldInstance<T>.
template <class T, bool IsComponent = std::is_base_of_v<Object, T>>
class Instance;

template <class T>
class Instance<T, true> {
public:
    static T* Get() {
        World* world = World::CurrentPtr();
        if (world == nullptr) return nullptr;
        const World::InstanceEntry* slot = world->FindInstanceSlot(Key());
        return slot != nullptr ? static_cast<T*>(slot->live.Get()) : nullptr;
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
        World* world = World::CurrentPtr();
        if (world == nullptr) return nullptr;
        World::InstanceEntry& slot = world->InstanceSlot(Key());
        if (slot.missed && slot.missedAt == world->ComponentsAdded()) return nullptr;
        T* found = FindObjectOfType<T>();
        if (found != nullptr) {
            Claim(*found);
        } else {
            slot.missed = true;
            slot.missedAt = world->ComponentsAdded();
        }
        return found;
    }

    // Makes manager the instance, replacing any other (and forgets a search that missed).
    static void Claim(T& manager) {
        World::InstanceEntry& slot = World::Current().InstanceSlot(Key());
        slot.live.Reset(&static_cast<Object&>(manager));
        slot.missed = false;
    }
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
        if (Get() == &manager) World::Current().InstanceSlot(Key()).live.Reset();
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
    // The World's T if it has been made, else null; never makes it.
    static T* GetIfMade() {
        World* world = World::CurrentPtr();
        Owned* owned = world != nullptr ? world->FindModule<Owned>() : nullptr;
        return owned != nullptr ? &owned->value : nullptr;
    }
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
