#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game::items_shop {

class GameItem;

// The catalogue: every item below the manager's object, indexed by ID.
class ItemsManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    // The registered manager, else the scene's one (which is then registered), else null.
    static ItemsManager* Instance();
    static ItemsManager* InstanceOrNull();
    static bool InstanceExists();

    // Once: registers itself and assembles the catalogue.
    void Init();
    // Every active item on the manager's object and below, in hierarchy order, each initialised.
    std::map<int32_t, engine::Ref<GameItem>>& AssembleGameitems();
    // Adds the item; a taken ID is replaced by the object's instance identifier, and an item
    // whose new ID is taken too is skipped (false).
    bool AddItem(GameItem* item);
    int32_t GenerateID(GameItem* item);
    // The item with that ID, or null. With ShowDebug every entry is logged first.
    GameItem* GetItem(int32_t id) const;
    // The items in the order they were added (the hierarchy's), which the sales draw from.
    const std::vector<engine::Ref<GameItem>>& CatalogueOrder() const { return order; }

    std::map<int32_t, engine::Ref<GameItem>> Items;
    bool ShowDebug = false;
    bool inited = false;

protected:
    void Awake() override;

private:
    std::vector<engine::Ref<GameItem>> order;
};

}  // namespace game::items_shop
