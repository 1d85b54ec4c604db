/*
 * Advances the registered animators and then the clip players once per frame from a world Update
 * hook, and keeps the loaded controllers and behaviour factories. Add and Remove may be called
 * from inside Step, since stepping_ makes a removal blank its slot instead of shifting the list.
 * Both lists hold plain pointers that are not owned, so an entry has to be removed before its
 * object is destroyed.
 */
#include "engine/animation/animation_system.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/core/log.h"

namespace engine {

// The 32-bit FNV-1a hash. Unsigned arithmetic lets the product wrap, and the cast to uint8_t keeps
// bytes above 127 from being sign-extended.
int32_t AnimatorHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char c : name) {
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int32_t>(h);
}

bool AnimatorStateInfo::IsName(std::string_view stateName) const {
    if (!valid) return false;
    int32_t h = AnimatorHash(stateName);
    // Either form of the name matches, the short one or the full path.
    return h == shortNameHash || h == fullPathHash;
}

AnimationSystem::AnimationSystem(World& world) : world_(world) {
    // The hook captures this, so the destructor has to take it off, and the world must outlive the
    // system.
    hook_ = world.AddHook(FramePhase::Update, 0, [this] { Step(); });
}

AnimationSystem::~AnimationSystem() {
    world_.RemoveHook(hook_);
}

std::shared_ptr<const AnimatorController> AnimationSystem::LoadController(std::string_view path) {
    auto it = controllers_.find(path);
    if (it != controllers_.end()) return it->second;
    auto json = world_.resources.LoadJson(path);
    // A failure is not cached, so the next call for the same path tries to load again.
    if (!json) return nullptr;
    return AddController(std::string(path), *json);
}

std::shared_ptr<const AnimatorController> AnimationSystem::AddController(std::string path, const Json& json) {
    auto controller = AnimatorController::FromJson(json, path);
    if (!controller) {
        Log::Warningf("animator controller at '{}' is not usable", path);
        return nullptr;
    }
    auto shared = std::make_shared<const AnimatorController>(std::move(*controller));
    // Adding under a known path replaces the cached entry; holders of the earlier shared pointer
    // keep that controller.
    controllers_[std::move(path)] = shared;
    return shared;
}

void AnimationSystem::RegisterBehaviour(std::string name, BehaviourFactory factory) {
    // A second registration under the same name replaces the first.
    factories_[std::move(name)] = std::move(factory);
}

std::unique_ptr<StateMachineBehaviour> AnimationSystem::MakeBehaviour(std::string_view name) const {
    auto it = factories_.find(name);
    if (it == factories_.end()) {
        Log::Warningf("no state behaviour is registered as '{}'", name);
        return nullptr;
    }
    return it->second();
}

void AnimationSystem::Step() {
    stepping_ = true;
    // Animators made during the step start next frame; removed ones are nulled, then dropped.
    const size_t count = animators_.size();
    // Goes by index because an Add during an update may reallocate the vector, which would
    // invalidate iterators.
    for (size_t i = 0; i < count; ++i) {
        Animator* a = animators_[i];
        if (a != nullptr && a->IsActiveAndEnabled()) {
            float dt =
                static_cast<float>(a->updateMode == AnimatorUpdateMode::UnscaledTime ? world_.time.unscaledDeltaTime
                                                                                     : world_.time.deltaTime);
            a->Update(dt);
        }
    }
    const size_t players = players_.size();
    for (size_t i = 0; i < players; ++i) {
        if (ClipPlayer* p = players_[i]; p != nullptr && p->IsActiveAndEnabled())
            p->Advance(static_cast<float>(world_.time.deltaTime));
    }
    stepping_ = false;
    // Blank slots go once both loops are done, when no index is in use any more.
    std::erase(animators_, nullptr);
    std::erase(players_, nullptr);
}

void AnimationSystem::Add(Animator* animator) {
    // An animator removed and added again during a step finds its old slot blank, so it joins at
    // the end and waits for the next frame.
    if (std::find(animators_.begin(), animators_.end(), animator) == animators_.end()) animators_.push_back(animator);
}

void AnimationSystem::Remove(Animator* animator) {
    auto it = std::find(animators_.begin(), animators_.end(), animator);
    if (it == animators_.end()) return;
    // Erasing here would shift the rest under the running loop: if the second of three removed the
    // first, the third would slide to index 1 and miss its update.
    if (stepping_)
        *it = nullptr;
    else
        animators_.erase(it);
}

void AnimationSystem::Add(ClipPlayer* player) {
    if (std::find(players_.begin(), players_.end(), player) == players_.end()) players_.push_back(player);
}

void AnimationSystem::Remove(ClipPlayer* player) {
    auto it = std::find(players_.begin(), players_.end(), player);
    if (it == players_.end()) return;
    if (stepping_)
        *it = nullptr;
    else
        players_.erase(it);
}

size_t AnimationSystem::AnimatorCount() const {
    // Blank slots are left out, so the count is also right in the middle of a step.
    return static_cast<size_t>(
        std::count_if(animators_.begin(), animators_.end(), [](Animator* a) { return a != nullptr; }));
}

}  // namespace engine
