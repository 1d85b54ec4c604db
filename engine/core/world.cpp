/*
 * Runs a world frame by frame: Step advances the clocks, then runs fixed steps, starts, updates,
 * routines, invokes and hooks in a set order, and frees what is due for destruction near the end.
 * Objects and behaviours sit in lists sorted by a rising order number; one that leaves only
 * empties its entry, so walks by index survive callbacks that create or destroy, and Compact
 * closes the gaps later. Queued destroys carry a handle that is checked when they fall due, while
 * DestroyImmediate normally goes straight to the same teardown functions.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace engine {

// Null while no World exists. Each World remembers the one that was current before it and puts it
// back on destruction.
World* World::current_ = nullptr;

namespace {

// A callback that throws is logged with where it came from, and the loop goes on.
template <typename F>
void Guarded(const char* what, Behaviour& b, F&& f) {
    const CallbackScope scope(&b);
    try {
        f();
    } catch (const std::exception& ex) {
        Log::Error(ex.what(), std::string(what) + " on " + b.Name());
    } catch (...) {
        Log::Error("unknown exception", std::string(what) + " on " + b.Name());
    }
}

// The entry of the given order in a list sorted by order. Leavers come in runs (a hierarchy, a
// whole World going), so next to the last one found (hint) is looked at first.
template <typename Entry>
auto FindByOrder(std::vector<Entry>& entries, uint64_t order, size_t& hint) {
    // With a hint of 5, entries 4, 5 and 6 are tried before the binary search. Emptied entries
    // keep their order, so the list stays sorted. The result may be the end or a neighbour with a
    // higher order, so callers must check what they got.
    const size_t n = entries.size();
    for (size_t k = hint > 0 ? hint - 1 : 0; k < n && k <= hint + 1; ++k) {
        if (entries[k].order == order) {
            hint = k;
            return entries.begin() + static_cast<std::ptrdiff_t>(k);
        }
    }
    const auto it =
        std::lower_bound(entries.begin(), entries.end(), order, [](const Entry& e, uint64_t o) { return e.order < o; });
    if (it != entries.end()) hint = static_cast<size_t>(it - entries.begin());
    return it;
}

// The index is not checked: only the three real phases are valid, not PhaseCount.
const char* PhaseName(int phase) {
    static constexpr const char* names[] = {"FixedUpdate", "Update", "LateUpdate"};
    return names[phase];
}

}  // namespace

World::World(WorldOptions options)
    : random(options.seed),
      resources(options.contentDirectory),
      scenes(*this),
      routines(*this),
      invokes(*this),
      dataDirectory_(options.dataDirectory),
      developmentBuild_(options.developmentBuild) {
    previous_ = current_;
    previousHandles_ = WorldHandles::Current();
    // Made current before the start scene is created, so that code reached from there already
    // finds this World and its handle table.
    current_ = this;
    WorldHandles::MakeCurrent(&handles_);
    time.frameStep = options.frameStep;
    scenes.CreateStartScene("Untitled");
    if (!dataDirectory_.empty()) settings_ = SettingsStore::OpenFile(dataDirectory_, &clock);
    // Reached with no store when the directory is empty or opening failed; only the second is an
    // error. Either way settings_ is set from here on, and Quit relies on that.
    if (!settings_) {
        if (!dataDirectory_.empty()) Log::Error("settings store unavailable; keeping settings in memory");
        settings_ = SettingsStore::InMemory();
    }
}

World::~World() {
    // Ref checks take no World and go through the current handle table, so this World's table must
    // be in place while its objects are torn down.
    MakeCurrent();
    destroyingWorld_ = true;
    // Roots first; each takes its children with it.
    for (size_t i = 0; i < objects_.size(); ++i) {
        GameObject* g = objects_[i].object.get();
        if (g != nullptr && g->GetTransform().Parent() == nullptr) DestroyObjectNow(*g);
    }
    for (size_t i = 0; i < objects_.size(); ++i) {
        if (GameObject* g = objects_[i].object.get()) DestroyObjectNow(*g);
    }
    objects_.clear();
    while (!modules_.empty()) modules_.pop_back();
    hooks_.clear();
    // Puts back what was current at construction, so nested Worlds must be destroyed in reverse
    // order of creation.
    current_ = previous_;
    WorldHandles::MakeCurrent(previousHandles_);
}

World& World::Current() {
    if (current_ == nullptr) throw std::logic_error("no current World");
    return *current_;
}

void World::MakeCurrent() {
    current_ = this;
    WorldHandles::MakeCurrent(&handles_);
}

// Emptied entries stay in the list until Compact, so they are subtracted.
size_t World::ObjectCount() const {
    return objects_.size() - deadObjects_;
}

void World::Step(int frames) {
    for (int i = 0; i < frames; ++i) Step();
}

void World::RunFor(double seconds) {
    // Rounds up to whole frames: 0.25 seconds at a step of 0.1 runs 3. The small tolerance keeps
    // an exact multiple from gaining a frame through rounding.
    int frames = static_cast<int>(std::ceil(seconds / time.frameStep - 1e-9));
    Step(frames);
}

void World::Step() {
    double dt = time.frameStep;
    ++time.frameCount;
    inFrame_ = true;
    time.unscaledDeltaTime = dt;
    time.unscaledTime += dt;
    time.realtimeSinceStartup += dt;
    // Only game time is capped and scaled. With a step of 0.5, a maximum of 0.1 and a scale of
    // 0.5, it gains 0.05 while unscaled time gains 0.5.
    time.deltaTime = std::min(dt, time.maximumDeltaTime) * time.timeScale;
    time.time += time.deltaTime;
    clock.Advance(dt);

    scenes.AdvanceFrame();
    RunHooks(FramePhase::Input);
    FixedSteps();

    // Before Update, so a behaviour enabled earlier has its Start behind it when its first Update
    // comes.
    RunStarts();
    RunPhase(UpdatePhase);
    routines.RunFrame();
    invokes.Run();
    RunHooks(FramePhase::Update);

    RunPhase(LateUpdatePhase);
    RunHooks(FramePhase::LateUpdate);

    routines.RunEndOfFrame();
    // After the last routines of the frame, so objects destroyed during it stay valid for all the
    // callbacks before this point.
    ProcessDestroys();
    scenes.ProcessEndOfFrame();
    RunHooks(FramePhase::EndOfFrame);
    Compact();
    inFrame_ = false;
}

void World::FixedSteps() {
    const double step = time.fixedDeltaTime;
    // At least one step is allowed, even when the step is longer than the maximum frame time. A
    // maximum of 0.1 with a step of 0.02 allows 5.
    const int maxSteps = std::max(1, static_cast<int>(std::ceil(time.maximumDeltaTime / step - 1e-9)));
    int steps = 0;
    while (time.fixedTime + step <= time.time + 1e-9) {
        if (steps == maxSteps) {
            time.fixedTime = time.time;  // too far behind: drop the backlog rather than spiral
            break;
        }
        time.inFixedTimeStep = true;
        time.fixedTime += step;
        ++time.fixedStepCount;
        RunStarts();
        RunPhase(FixedUpdatePhase);
        routines.RunFixedStep();
        RunHooks(FramePhase::FixedStep);
        RunHooks(FramePhase::AfterFixed);
        time.inFixedTimeStep = false;
        ++steps;
    }
}

void World::RunPhase(Phase phase) {
    // Each behaviour in the list is enabled and started; one destroyed earlier in this frame is
    // still listed until the end of the frame, but gets no more calls.
    const char* what = PhaseName(phase);
    const auto failed = [what](Behaviour& b) {
        try {
            // Rethrows the exception being handled to sort it by type, so this may only be called
            // from inside a catch block; elsewhere a bare throw ends the program.
            throw;
        } catch (const std::exception& ex) {
            Log::Error(ex.what(), std::string(what) + " on " + b.Name());
        } catch (...) {
            Log::Error("unknown exception", std::string(what) + " on " + b.Name());
        }
    };
    const auto run = [&](auto call) {
        // Chosen once per walk, so other builds do not set up a callback scope for every
        // behaviour.
        if (developmentBuild_) {
            phases_[phase].Walk(
                [&](Behaviour& b) {
                    if (b.IsDestroying()) return;
                    const CallbackScope scope(&b);
                    call(b);
                },
                failed);
        } else {
            phases_[phase].Walk(
                [&](Behaviour& b) {
                    if (!b.IsDestroying()) call(b);
                },
                failed);
        }
    };
    switch (phase) {
        case FixedUpdatePhase:
            run([](Behaviour& b) { b.FixedUpdate(); });
            break;
        case UpdatePhase:
            run([](Behaviour& b) { b.Update(); });
            break;
        case LateUpdatePhase:
            run([](Behaviour& b) { b.LateUpdate(); });
            break;
        case PhaseCount:
            break;
    }
}

template <typename F>
void World::ForEachBehaviour(F&& f) {
    // Behaviours registered by a callback are left out of this pass. Access is by index because
    // registering can reallocate the list.
    const size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i].behaviour;
        if (b == nullptr || !b->started_ || !b->enableDelivered_ || b->IsDestroying()) continue;
        f(*b);
    }
}

void World::RunStarts() {
    if (pendingStarts_.empty()) return;
    // Walk the queue in place; those queued meanwhile start at the next pass.
    const size_t count = pendingStarts_.size();
    for (size_t i = 0; i < count; ++i) {
        // Copied, because a Start that queues another behaviour can reallocate the queue.
        const PendingStart start = pendingStarts_[i];
        // Comes before any use of the pointer, which may refer to a freed behaviour.
        if (!handles_.Holds(start.index, start.generation)) continue;  // destroyed at once meanwhile
        Behaviour* b = start.behaviour;
        // A skipped entry still leaves the queue below, so a behaviour disabled before its Start
        // must be queued again to get one. Duplicate entries do no harm, as started_ stops the
        // second.
        if (b->started_ || !b->enableDelivered_ || b->IsDestroying()) continue;
        // Set and listed before the call, so a Start that throws is not repeated and the behaviour
        // still gets its updates.
        b->started_ = true;
        Relist(*b);
        Guarded("Start", *b, [&] { b->Start(); });
    }
    pendingStarts_.erase(pendingStarts_.begin(), pendingStarts_.begin() + static_cast<std::ptrdiff_t>(count));
}

void World::QueueStart(Behaviour* behaviour) {
    pendingStarts_.push_back({behaviour, behaviour->HandleIndex(), behaviour->HandleGeneration()});
}

void World::RegisterObject(std::unique_ptr<GameObject> object) {
    object->order_ = ++nextObjectOrder_;
    // Read before the move below, which leaves object empty. The entry keeps its own copy of the
    // order, so it can still be searched past once the object is gone.
    const uint64_t order = object->order_;
    objects_.push_back({std::move(object), order});
}

void World::RegisterBehaviour(Behaviour* behaviour) {
    behaviour->order_ = ++nextBehaviourOrder_;
    behaviours_.push_back({behaviour, behaviour->order_});
}

void World::UnregisterBehaviour(Behaviour* behaviour) {
    const auto it = FindByOrder(behaviours_, behaviour->order_, behaviourHint_);
    if (it != behaviours_.end() && it->behaviour == behaviour) {
        // Emptied, not erased, so the indexes of a walk in progress do not shift.
        it->behaviour = nullptr;
        ++deadBehaviours_;
        needsCompact_ = true;
    }
    if (behaviour->listed_) List(*behaviour, false);
}

// Keeps listed_ equal to started and enabled, and touches the phase lists only when that changes.
// It must be called after either flag changes.
void World::Relist(Behaviour& b) {
    const bool listed = b.started_ && b.enableDelivered_;
    if (listed != b.listed_) List(b, listed);
}

void World::List(Behaviour& b, bool listed) {
    b.listed_ = listed;
    constexpr uint8_t hooks[PhaseCount] = {Behaviour::FixedUpdateHook, Behaviour::UpdateHook,
                                           Behaviour::LateUpdateHook};
    for (int p = 0; p < PhaseCount; ++p) {
        // A behaviour joins only the phases its hook bits name, so one with just UpdateHook costs
        // nothing in the fixed and late walks.
        if ((b.hooks_ & hooks[p]) == 0) continue;
        if (listed)
            phases_[p].Add(b);
        else
            phases_[p].Remove(b);
    }
}

void World::SetApplicationPaused(bool paused) {
    paused_ = paused;
    ForEachBehaviour([&](Behaviour& b) { Guarded("OnApplicationPause", b, [&] { b.OnApplicationPause(paused); }); });
}

void World::Quit() {
    if (quitting_) return;
    // Set first, so a callback that calls Quit again returns at once.
    quitting_ = true;
    ForEachBehaviour([](Behaviour& b) { Guarded("OnApplicationQuit", b, [&] { b.OnApplicationQuit(); }); });
    // Saved after the behaviours' quit callbacks, so that settings changed there are included, and
    // before the quit hooks run.
    settings_->Save();
    for (auto& hook : quitHooks_) {
        try {
            hook();
        } catch (const std::exception& ex) {
            Log::Error(ex.what(), "quit hook");
        }
    }
}

void World::OnQuit(std::function<void()> hook) {
    quitHooks_.push_back(std::move(hook));
}

uint64_t World::AddHook(FramePhase phase, int order, std::function<void()> hook) {
    uint64_t id = ++nextHookId_;
    Hook h{id, phase, order, std::move(hook)};
    // Sorted by phase, then order, with equals after those already there. Into orders 0, 10, 10 of
    // one phase, a 5 goes second and another 10 goes last.
    auto pos = std::upper_bound(hooks_.begin(), hooks_.end(), h, [](const Hook& a, const Hook& b) {
        return a.phase != b.phase ? a.phase < b.phase : a.order < b.order;
    });
    hooks_.insert(pos, std::move(h));
    return id;
}

void World::RemoveHook(uint64_t id) {
    for (Hook& h : hooks_) {
        // The entry stays with no function, and RunHooks skips it; erasing it would shift the
        // indexes of a RunHooks in progress.
        if (h.id == id) h.fn = nullptr;
    }
}

void World::RunHooks(FramePhase phase) {
    // Hooks may add or remove hooks: look each one up by index and copy it before calling.
    for (size_t i = 0; i < hooks_.size(); ++i) {
        if (hooks_[i].phase != phase || !hooks_[i].fn) continue;
        // The copy also keeps the function alive if the hook removes itself while running.
        auto fn = hooks_[i].fn;
        try {
            fn();
        } catch (const std::exception& ex) {
            Log::Error(ex.what(), "engine hook");
        } catch (...) {
            Log::Error("unknown exception", "engine hook");
        }
    }
}

void World::BeginBuild() {
    ++buildDepth_;
}

// Builds nest, and only the outermost end refreshes the objects; an end without a begin is
// ignored.
void World::EndBuild() {
    if (buildDepth_ == 0) return;
    if (--buildDepth_ > 0) return;
    std::vector<Ref<GameObject>> built;
    // Taken out first, so builds begun by callbacks during the refresh fill a fresh list instead
    // of the one being walked.
    built.swap(built_);
    for (Ref<GameObject>& ref : built) {
        if (GameObject* g = ref.Get(); g != nullptr && !g->IsDestroying()) g->RefreshActive();
    }
}

void World::QueueDestroy(Object& object, double delay) {
    // The delay counts in game time: 2 seconds asked at time 10 falls due once time reaches 12,
    // and does not advance while the time scale is 0.
    destroys_.push_back({&object, object.HandleIndex(), object.HandleGeneration(), time.time + delay});
    if (delay <= 0) object.destroying_ = true;
    if (auto* g = dynamic_cast<GameObject*>(&object); g != nullptr && delay <= 0) {
        // The subtree is going: no more callbacks for any of it.
        std::vector<GameObject*> stack{g};
        while (!stack.empty()) {
            GameObject* cur = stack.back();
            stack.pop_back();
            cur->destroying_ = true;
            for (auto& c : cur->components_) c->destroying_ = true;
            for (int i = 0; i < cur->GetTransform().ChildCount(); ++i) {
                stack.push_back(&cur->GetTransform().GetChild(i)->GetGameObject());
            }
        }
    }
}

void World::ProcessDestroys() {
    // Destroys asked by OnDestroy hooks on the way are due now too: go again until none is.
    while (!destroys_.empty()) {
        std::vector<PendingDestroy>& due = dueDestroys_;
        due.clear();
        size_t later = 0;
        for (const PendingDestroy& d : destroys_) {
            if (d.time <= time.time + 1e-9)
                due.push_back(d);
            else
                destroys_[later++] = d;
        }
        if (due.empty()) return;
        destroys_.resize(later);
        for (const PendingDestroy& d : due) {
            // The object may have gone already, with its parent or through an earlier request for
            // it, so its pointer must not be used before this check.
            if (!WorldHandles::IsLive(d.index, d.generation)) continue;
            if (auto* g = dynamic_cast<GameObject*>(d.object)) {
                DestroyObjectNow(*g);
            } else if (auto* c = dynamic_cast<Component*>(d.object)) {
                DestroyComponentNow(*c);
            }
        }
    }
}

// The disable callback comes before OnDestroy, and only for a component that was told it was
// enabled.
void World::StopForDestroy(Component& c) {
    c.destroying_ = true;
    if (c.enableDelivered_) c.DeliverDisable();
}

void World::NotifyDestroy(Component& c) {
    // A component that never awoke gets no OnDestroy.
    if (!c.awoken_) return;
    c.awoken_ = false;  // once, even when its hooks destroy it again
    c.CallSafely(&Component::OnDestroy, "OnDestroy");
}

void World::DestroyComponentNow(Component& c) {
    // An object cannot do without its transform, so destroying the transform takes the whole
    // object.
    if (dynamic_cast<Transform*>(&c) != nullptr) {
        DestroyObjectNow(c.GetGameObject());
        return;
    }
    // Its hooks may destroy it, or its object, at once: follow it by reference.
    const Ref<Component> self(&c);
    StopForDestroy(c);
    if (self) NotifyDestroy(c);
    if (Component* live = self.Get()) live->GetGameObject().RemoveComponentNow(*live);
}

void World::DestroyObjectNow(GameObject& g) {
    // Hooks may ask for the same object again while it is going; the outer call finishes the job.
    if (g.removing_) return;
    g.removing_ = true;
    g.destroying_ = true;
    Transform& t = g.GetTransform();
    // Descendants are gone before the object's own callbacks begin. Each pass removes a child from
    // the list, which ends the loop.
    while (t.ChildCount() > 0) {
        GameObject& child = t.GetChild(t.ChildCount() - 1)->GetGameObject();
        // A child already going (this came from its own hooks) only leaves; it finishes itself.
        if (child.removing_) {
            child.GetTransform().SetParent(nullptr, false);
        } else {
            DestroyObjectNow(child);
        }
    }
    // The hooks may add or remove components: walk by index, newest first; the flags, cleared
    // before each call, keep a component that moves from getting a hook twice.
    for (size_t i = g.components_.size(); i-- > 0;) {
        if (i < g.components_.size()) StopForDestroy(*g.components_[i]);
    }
    for (size_t i = g.components_.size(); i-- > 0;) {
        if (i < g.components_.size()) NotifyDestroy(*g.components_[i]);
    }
    // Leaves the parent's list while the object is still whole. The pose no longer matters, so it
    // is not preserved.
    if (t.Parent() != nullptr) t.SetParent(nullptr, false);
    // Ends the object's life, so g and t must not be used after this.
    FreeObject(g);
}

void World::FreeObject(GameObject& g) {
    const auto it = FindByOrder(objects_, g.order_, objectHint_);
    if (it == objects_.end() || it->object.get() != &g) return;
    // Taken out of the list and counted before it is deleted, because its destructors may come
    // back into the World and change the list.
    std::unique_ptr<GameObject> owned = std::move(it->object);
    ++deadObjects_;
    needsCompact_ = true;
    owned.reset();
}

void World::Compact() {
    if (!needsCompact_) return;
    // The lists keep their gaps until an eighth of them is gaps: walks skip them, and a world
    // that destroys an object every frame does not copy its lists every frame.
    const auto due = [](size_t dead, size_t size) { return dead > 0 && dead * 8 >= size; };
    if (due(deadObjects_, objects_.size())) {
        std::erase_if(objects_, [](const ObjectEntry& e) { return e.object == nullptr; });
        deadObjects_ = 0;
    }
    if (due(deadBehaviours_, behaviours_.size())) {
        std::erase_if(behaviours_, [](const BehaviourEntry& e) { return e.behaviour == nullptr; });
        deadBehaviours_ = 0;
    }
    needsCompact_ = deadObjects_ > 0 || deadBehaviours_ > 0;
}

void Destroy(Object* object, float delay) {
    if (object == nullptr) return;
    // Queued even when it is already going with its parent: it may yet be moved out.
    object->GetWorld().QueueDestroy(*object, delay);
}

// For a component only its own running callbacks count. For an object, those of any component on
// it or on a descendant do: a callback on a hand also protects the arm above it. The list fills
// only in development builds; otherwise the answer is false.
bool World::InOwnCallback(const Object& object) const {
    if (callbacks_.empty()) return false;
    // A transform stands for its object.
    const Object* target = &object;
    if (const auto* t = dynamic_cast<const Transform*>(target)) target = &t->GetGameObject();
    const bool whole = dynamic_cast<const GameObject*>(target) != nullptr;
    for (const Ref<Component>& running : callbacks_) {
        const Component* c = running.Get();
        if (c == nullptr) continue;
        if (c == target) return true;
        if (!whole) continue;
        for (const Transform* t = &c->GetTransform(); t != nullptr; t = t->Parent()) {
            if (&t->GetGameObject() == target) return true;
        }
    }
    return false;
}

CallbackScope::CallbackScope(Component* component) {
    if (component == nullptr) return;
    World& world = component->GetWorld();
    if (!world.developmentBuild_) return;
    world.callbacks_.emplace_back(component);
    // Set only after a push, so the destructor pops exactly what this scope added. Scopes must end
    // in reverse order, as locals do.
    world_ = &world;
}

CallbackScope::~CallbackScope() {
    if (world_ != nullptr) world_->callbacks_.pop_back();
}

void DestroyImmediate(Object* object) {
    if (object == nullptr) return;
    World& world = object->GetWorld();
    if (world.InOwnCallback(*object)) {
        // Its caller is still running on it: freeing it now would pull the floor from under it.
        if (auto* t = dynamic_cast<Transform*>(object)) object = &t->GetGameObject();
        const auto* g = dynamic_cast<const GameObject*>(object);
        const auto* c = dynamic_cast<const Component*>(object);
        const std::string name = g != nullptr ? g->Name() : c != nullptr ? c->Name() : std::string("an object");
        Log::Errorf("DestroyImmediate of {} from inside its own callbacks: it goes at the end of the frame instead",
                    name);
        // Queued with no delay, so it is marked as going right away but freed only when
        // ProcessDestroys runs.
        Destroy(object);
        return;
    }
    if (auto* g = dynamic_cast<GameObject*>(object)) {
        world.DestroyObjectNow(*g);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        world.DestroyComponentNow(*c);
    }
}

}  // namespace engine
