/*
 * Routes the game's calls to handlers stored in classes_ by class and member name, and carries
 * text messages the other way, to scene objects. NewObject, CallStatic and Call share one path:
 * record the call, look up the class and its handler, then run the handler or let Missing throw or
 * answer null. SendMessage only posts to the main thread's queue; Deliver looks for the target
 * when the post runs.
 */
#include "engine/platform/runtime_bridge.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/platform/message_receiver.h"
#include "engine/platform/stand_in_settings.h"
#include "engine/threading/main_thread_dispatcher.h"

namespace engine {

RuntimeBridge::RuntimeBridge(World& world)
    : world_(world),
      mainQueue_(world.Module<MainThreadDispatcher>().Queue()),
      alive_(std::make_shared<bool>(true)),
      activity_(std::make_shared<NativeObject>()),
      device_(*this) {
    activity_->className = "android.app.Activity";
    activity_->id = ++nextObjectId_;
    ReadStandInSetting(world_, "standin_device", device_.profile);
    device_.Install();
}

RuntimeBridge::~RuntimeBridge() = default;

std::shared_ptr<NativeObject> RuntimeBridge::NewObject(const std::string& className, const NativeArgs& args) {
    // Recorded before the lookup, so a call that ends in Missing is kept as well.
    calls_.push_back({className, "<init>", false, args});
    const ClassEntry* entry = FindClass(className);
    if (entry == nullptr) {
        Missing("class " + className);
        // Reached only when lenient; a later Call on this null object goes to Missing too and
        // answers null.
        return nullptr;
    }
    auto object = std::make_shared<NativeObject>();
    object->className = className;
    object->id = ++nextObjectId_;
    if (entry->constructor) {
        static const std::string init = "<init>";
        // NativeCall keeps references to its strings and arguments, so a handler that needs them
        // after it returns has to copy them.
        entry->constructor(NativeCall{className, init, object, args});
    }
    return object;
}

NativeValue RuntimeBridge::CallStatic(const std::string& className, const std::string& method, const NativeArgs& args) {
    calls_.push_back({className, method, true, args});
    const ClassEntry* entry = FindClass(className);
    if (entry == nullptr) return Missing("class " + className);
    auto it = entry->statics.find(method);
    if (it == entry->statics.end()) return Missing("static method " + className + "." + method);
    // A copy: the handler may register handlers itself.
    Handler handler = it->second;
    return handler(NativeCall{className, method, nullptr, args});
}

NativeValue RuntimeBridge::Call(const std::shared_ptr<NativeObject>& object, const std::string& method,
                                const NativeArgs& args) {
    if (!object) {
        // With no object there is no class name, so the record gets an empty one. CallsOf reads an
        // empty class filter as any class and cannot single these out.
        calls_.push_back({"", method, false, args});
        return Missing("method " + method + " of a null object");
    }
    calls_.push_back({object->className, method, false, args});
    const ClassEntry* entry = FindClass(object->className);
    if (entry == nullptr) return Missing("class " + object->className);
    auto it = entry->methods.find(method);
    if (it == entry->methods.end()) return Missing("method " + object->className + "." + method);
    // If the handler registers a new one under its own name, OnMethod overwrites the map entry;
    // the copy keeps the running function alive.
    Handler handler = it->second;
    return handler(NativeCall{object->className, method, object, args});
}

// Reads are not recorded. An unknown class and an unknown field end in the same Missing message.
NativeValue RuntimeBridge::GetStatic(const std::string& className, const std::string& field) {
    const ClassEntry* entry = FindClass(className);
    if (entry != nullptr) {
        auto it = entry->fields.find(field);
        if (it != entry->fields.end()) return it->second;
    }
    return Missing("static field " + className + "." + field);
}

std::shared_ptr<NativeProxy> RuntimeBridge::MakeProxy(const std::string& interfaceName) {
    return std::make_shared<NativeProxy>(interfaceName);
}

void RuntimeBridge::OnConstruct(const std::string& className, Handler handler) {
    // operator[] creates the entry, so the first registration of any kind, even a static field
    // alone, makes the class exist for HasClass and NewObject.
    classes_[className].constructor = std::move(handler);
}

void RuntimeBridge::OnStatic(const std::string& className, const std::string& method, Handler handler) {
    classes_[className].statics[method] = std::move(handler);
}

void RuntimeBridge::OnMethod(const std::string& className, const std::string& method, Handler handler) {
    classes_[className].methods[method] = std::move(handler);
}

void RuntimeBridge::SetStaticField(const std::string& className, const std::string& field, NativeValue value) {
    classes_[className].fields[field] = std::move(value);
}

bool RuntimeBridge::HasClass(const std::string& className) const {
    return FindClass(className) != nullptr;
}

void RuntimeBridge::SendMessage(const std::string& objectName, const std::string& method, const std::string& text) {
    std::weak_ptr<bool> alive = alive_;
    // The strings are captured by value because the caller's may be gone when the post runs; the
    // alive check drops messages that outlast the bridge.
    mainQueue_->Post([this, alive, objectName, method, text] {
        if (alive.lock()) Deliver(objectName, method, text);
    });
}

std::vector<NativeCallRecord> RuntimeBridge::CallsOf(const std::string& method, const std::string& className) const {
    std::vector<NativeCallRecord> found;
    for (const auto& call : calls_) {
        if (call.method == method && (className.empty() || call.className == className)) found.push_back(call);
    }
    return found;
}

RuntimeBridge& RuntimeBridge::Current() {
    return World::Current().Module<RuntimeBridge>();
}

const RuntimeBridge::ClassEntry* RuntimeBridge::FindClass(const std::string& className) const {
    auto it = classes_.find(className);
    // The pointer stays valid while handlers register more classes, since std::map does not move
    // its elements.
    return it == classes_.end() ? nullptr : &it->second;
}

NativeValue RuntimeBridge::Missing(const std::string& what) {
    if (lenient_) {
        Log::Infof("roraz: runtime has no {}; answering null", what);
        return {};
    }
    throw NativeException("runtime has no " + what);
}

void RuntimeBridge::Deliver(const std::string& objectName, const std::string& method, const std::string& text) {
    GameObject* target = GameObject::Find(objectName);
    if (target == nullptr) {
        Log::Warningf("roraz: message {} for missing object {} dropped", method, objectName);
        return;
    }
    for (MessageReceiver* receiver : target->GetComponents<MessageReceiver>()) {
        // The first enabled receiver that accepts the message ends the delivery. The warning below
        // also covers an object whose receivers are all disabled.
        if (receiver->Enabled() && receiver->Receive(method, text)) return;
    }
    Log::Warningf("roraz: object {} has no receiver for message {}", objectName, method);
}

}  // namespace engine
