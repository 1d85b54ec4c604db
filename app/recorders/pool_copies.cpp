/*
 * Hands objects to one callback in two ways: a single walk of the World when a different pool
 * manager shows, then that manager's copy event. Follow must be called again for a change of
 * manager to be noticed.
 */
#include "app/recorders/pool_copies.h"

#include <utility>

#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace app {
namespace {

// Visits the object, then its children to any depth, so a component on a child of the copy is
// found too.
void SeeAll(engine::GameObject& object, const PoolCopies::Seen& seen) {
    seen(object);
    const engine::Transform& t = object.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) SeeAll(t.GetChild(i)->GetGameObject(), seen);
}

}  // namespace

PoolCopies::PoolCopies(Seen seen) : seen_(std::move(seen)) {}

void PoolCopies::Follow(const engine::World& world) {
    game::core::PoolManager* pools = game::core::PoolManager::Instance();
    if (pools == pools_.Get()) return;
    pools_.Reset(pools);
    // The old subscription goes first, also when no manager is there now.
    copyMade_ = {};
    if (pools == nullptr) return;
    world.ForEachObject([this](engine::GameObject& g) { seen_(g); });
    copyMade_ = pools->CopyMadeEvent.Join([this](engine::GameObject& copy) { SeeAll(copy, seen_); });
}

}  // namespace app
