#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routines/routine.h"

namespace engine {

class Behaviour;
class World;
enum class WaitKind;

// Runs the World's routines at the frame passes they wait for.
class RoutineScheduler {
public:
    explicit RoutineScheduler(World& world) : world_(world) {}
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Behaviour& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Behaviour& owner);
    bool IsRunning(RoutineHandle handle) const;
    size_t Count() const;
    RoutineFramePool* FramePool() const { return frames_; }

    // The passes of a frame.
    void RunFrame();       // after Update
    void RunFixedStep();   // after FixedUpdate
    void RunEndOfFrame();  // after LateUpdate

private:
    struct Record {
        uint64_t id;
        Behaviour* owner;
        Routine::Handle handle;
        uint64_t parent = 0;  // the routine awaiting this one
        uint64_t child = 0;   // the routine this one awaits
        bool running = false;
        bool stopped = false;
        // What it waits for, noted after each resume (a wait only changes while it runs), so a
        // pass passes over routines that wait for another pass, or for a later time, without
        // reading their frames: -1 none (a child), else the pass.
        int8_t pass = 0;
        double until = 0;  // seconds waits: not ready before then
    };

    Record* Find(uint64_t id);
    const Record* Find(uint64_t id) const;
    uint64_t Add(Behaviour* owner, Routine::Handle handle, uint64_t parent);
    // Resumes a routine and follows what it did: finished, awaited a child, threw.
    void Resume(uint64_t id);
    bool Ready(const Record& r, int pass) const;
    void Run(int pass);
    void Finish(uint64_t id);
    void StopTree(uint64_t id);
    void Collect();

    World& world_;
    std::vector<std::unique_ptr<Record>> records_;
    std::vector<std::unique_ptr<Record>> spare_;  // records of finished routines, for reuse
    RoutineFramePool* frames_ = RoutineFramePool::Create();
    uint64_t nextId_ = 0;
    int depth_ = 0;
    bool ended_ = false;  // some record lost its routine since the last collection
};

}  // namespace engine
