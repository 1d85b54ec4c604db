#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/world.h"
#include "engine/platform/native_proxy.h"
#include "engine/platform/native_value.h"
#include "engine/platform/phone_device.h"
#include "engine/threading/dispatch_queue.h"

namespace engine {

// One call into a native class, as its stand-in handler sees it.
struct NativeCall {
    const std::string& className;
    const std::string& method;
    std::shared_ptr<NativeObject> self;  // null for static calls and constructors
    const NativeArgs& args;
};

// One call as the record keeps it.
struct NativeCallRecord {
    std::string className;
    std::string method;  // "<init>" for a constructor
    bool isStatic = false;
    NativeArgs args;
};

// The bridge to the phone's application runtime: make objects of named classes, call their
// static and instance methods with typed arguments, read static fields, and hand native code
// interface proxies to call back. Nothing of the real runtime exists here: each class is a
// stand-in made of handlers that tests and the program register (the device's classes are
// registered from the start, answering from Device()). Like the real runtime, a call of a
// class or method that does not exist throws NativeException, unless SetLenient(true), which
// answers null. Every call is recorded. Text messages from native code to a named scene object
// and method are delivered on the main thread at the start of the next frame. The device's
// profile is read from the "standin_device" setting (JSON) when the bridge is made.
class RuntimeBridge : public WorldModule {
public:
    using Handler = std::function<NativeValue(const NativeCall&)>;

    explicit RuntimeBridge(World& world);
    ~RuntimeBridge() override;

    // --- the game's side ---
    // Makes an object of a class with constructor arguments.
    std::shared_ptr<NativeObject> NewObject(const std::string& className, const NativeArgs& args = {});
    // Calls a static method of a class.
    NativeValue CallStatic(const std::string& className, const std::string& method, const NativeArgs& args = {});
    // Calls a method of an object.
    NativeValue Call(const std::shared_ptr<NativeObject>& object, const std::string& method,
                     const NativeArgs& args = {});
    // Reads a static field.
    NativeValue GetStatic(const std::string& className, const std::string& field);
    // The application's current activity (what device calls take first).
    std::shared_ptr<NativeObject> CurrentActivity() const { return activity_; }
    // An interface proxy that native code can call back.
    static std::shared_ptr<NativeProxy> MakeProxy(const std::string& interfaceName);

    // --- the native side (stand-ins, tests) ---
    // Handlers of a class: its constructor (gets the new object in self), its static and
    // instance methods; static fields.
    void OnConstruct(const std::string& className, Handler handler);
    void OnStatic(const std::string& className, const std::string& method, Handler handler);
    void OnMethod(const std::string& className, const std::string& method, Handler handler);
    void SetStaticField(const std::string& className, const std::string& field, NativeValue value);
    // Whether a class has any handler.
    bool HasClass(const std::string& className) const;
    // Answers null to calls of unknown classes and methods instead of throwing.
    void SetLenient(bool lenient) { lenient_ = lenient; }

    // Sends a text message to the scene object of that name, to the MessageReceiver handler of
    // the method; safe from any thread, delivered on the main thread next frame. A message for
    // an object or method that is not there is logged and dropped.
    void SendMessage(const std::string& objectName, const std::string& method, const std::string& text);

    // --- the record ---
    const std::vector<NativeCallRecord>& Calls() const { return calls_; }
    // Calls of one method (of any class when className is empty).
    std::vector<NativeCallRecord> CallsOf(const std::string& method, const std::string& className = "") const;
    void ClearCalls() { calls_.clear(); }

    // The scripted device behind the device classes.
    PhoneDevice& Device() { return device_; }

    static RuntimeBridge& Current();

private:
    struct ClassEntry {
        Handler constructor;
        std::map<std::string, Handler> statics;
        std::map<std::string, Handler> methods;
        std::map<std::string, NativeValue> fields;
    };

    const ClassEntry* FindClass(const std::string& className) const;
    NativeValue Missing(const std::string& what);
    void Deliver(const std::string& objectName, const std::string& method, const std::string& text);

    World& world_;
    std::shared_ptr<DispatchQueue> mainQueue_;
    std::shared_ptr<bool> alive_;
    std::map<std::string, ClassEntry> classes_;
    std::vector<NativeCallRecord> calls_;
    std::shared_ptr<NativeObject> activity_;
    uint64_t nextObjectId_ = 0;
    bool lenient_ = false;
    PhoneDevice device_;
};

}  // namespace engine
