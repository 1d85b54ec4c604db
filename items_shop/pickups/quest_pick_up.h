#pragma once

#include "core/pools/i_initable.h"
#include "items_shop/pickups/pick_up.h"

namespace game::missions {
enum class QwestPickupType;
class BaseTask;
}  // namespace game::missions

namespace game::items_shop {

// A quest item lying in the city, placed for the task that waits for it.
class QuestPickUp : public PickUp, public core::IInitable {
public:
    using PickUp::PickUp;

    void Init() override {}
    // Back in the pool it belongs to no task.
    void DeInit() override { RelatedTask = nullptr; }
    // Names the item in the message log and tells the quests, before it goes back to its pool.
    void TakePickUp() override;

    missions::QwestPickupType type{};
    missions::BaseTask* RelatedTask = nullptr;
};

}  // namespace game::items_shop
