#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

// Components implement these to receive UI events on their object (or a child's hit that
// bubbles up to them). Only active and enabled components hear them.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& data) = 0;
};
class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit(BaseEventData& data) = 0;
};

// Sends an event to the handlers of one object, or finds the object up the hierarchy that
// handles it.
class ExecuteEvents {
public:
    // Calls the handler on every active and enabled component of the object that has it;
    // true when there was one.
    template <typename Handler, typename Data>
    static bool Execute(GameObject* target, Data& data, void (Handler::*method)(Data&)) {
        if (target == nullptr || target->IsDestroying()) return false;
        // Handlers may remove components or the object itself: hold them by reference.
        bool handled = false;
        std::vector<Ref<Component>> components;
        for (const auto& c : target->Components()) components.emplace_back(c.get());
        for (const Ref<Component>& ref : components) {
            Component* c = ref.Get();
            if (c == nullptr) continue;
            auto* handler = c->template As<Handler>();
            if (handler == nullptr || c->IsDestroying() || !c->IsActiveAndEnabled()) continue;
            handled = true;
            const CallbackScope scope(c);
            (handler->*method)(data);
        }
        return handled;
    }
    // The first object from target upward with an active handler of the kind.
    template <typename Handler>
    static GameObject* GetEventHandler(GameObject* target) {
        for (GameObject* g = target; g != nullptr;) {
            for (const auto& c : g->Components()) {
                if (!c->IsDestroying() && c->template As<Handler>() != nullptr && c->IsActiveAndEnabled()) return g;
            }
            Transform* parent = g->GetTransform().Parent();
            g = parent == nullptr ? nullptr : &parent->GetGameObject();
        }
        return nullptr;
    }
    // Sends to the first object up from target that handles it; returns that object (null when
    // none, or when the handler destroyed it).
    template <typename Handler, typename Data>
    static GameObject* ExecuteHierarchy(GameObject* target, Data& data, void (Handler::*method)(Data&)) {
        Ref<GameObject> handler(GetEventHandler<Handler>(target));
        if (handler) Execute<Handler>(handler.Get(), data, method);
        return handler.Get();
    }
};

}  // namespace engine
