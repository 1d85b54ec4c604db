#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Behaviour;
class World;

// Delayed and repeating calls by name, on scaled time.
class InvokeScheduler {
public:
    explicit InvokeScheduler(World& world) : world_(world) {}

    void Add(Behaviour& owner, std::string name, double delay, double rate, std::function<void()> fn);
    // Calls the owner's method of that name (Behaviour::CallMethod) when due.
    void AddByName(Behaviour& owner, std::string name, double delay, double rate);
    void Cancel(const Behaviour& owner, std::string_view name);
    void CancelAll(const Behaviour& owner);
    bool Has(const Behaviour& owner, std::string_view name) const;
    bool Has(const Behaviour& owner) const;
    // Calls what is due; run once a frame after the routines.
    void Run();

private:
    struct Call {
        uint64_t seq;
        Behaviour* owner;
        std::string name;
        double due;
        double rate;               // < 0: once
        std::function<void()> fn;  // empty: the owner's method of that name
        bool cancelled = false;
    };
    World& world_;
    std::vector<Call> calls_;
    uint64_t nextSeq_ = 0;
    int running_ = 0;
};

}  // namespace engine
