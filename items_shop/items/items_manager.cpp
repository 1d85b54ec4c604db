/*
 * Builds the item catalogue from the components under the manager's object and answers lookups by
 * ID. Init claims the registration and assembles once. The assembly passes each component through
 * AddItem, which may renumber it, and then runs the item's own Init. Items serves the lookups
 * while order keeps the sequence of adding, so a change to one must be made to the other.
 */
#include "items_shop/items/items_manager.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "items_shop/items/game_item.h"

namespace game::items_shop {

ItemsManager* ItemsManager::Instance() {
    return engine::Instance<ItemsManager>::Find();
}

ItemsManager* ItemsManager::InstanceOrNull() {
    return engine::Instance<ItemsManager>::Get();
}

bool ItemsManager::InstanceExists() {
    return engine::Instance<ItemsManager>::Exists();
}

void ItemsManager::Awake() {
    engine::Instance<ItemsManager>::Claim(*this);
}

void ItemsManager::Init() {
    if (inited) return;
    // Set before the assembly, so a call to Init from within an item's Init returns at once.
    inited = true;
    engine::Instance<ItemsManager>::Claim(*this);
    AssembleGameitems();
}

std::map<int32_t, engine::Ref<GameItem>>& ItemsManager::AssembleGameitems() {
    Items.clear();
    order.clear();
    for (GameItem* item : GetGameObject().GetComponentsInChildren<GameItem>(false)) {
        // An item's Init runs after its ID is settled; a rejected item is not initialised.
        if (AddItem(item)) item->Init();
    }
    return Items;
}

int32_t ItemsManager::GenerateID(GameItem* item) {
    // The number belongs to the object, so two items on one object would get the same one; AddItem
    // therefore checks again after the change.
    item->ID = static_cast<int32_t>(item->GetGameObject().HandleIndex());
    return item->ID;
}

bool ItemsManager::AddItem(GameItem* item) {
    if (item == nullptr) return false;
    const std::string& name = item->GetGameObject().Name();
    // The earlier item keeps a disputed ID: if two items carry 7, the first stays at 7 and the
    // second is renumbered in place.
    if (Items.count(item->ID) > 0) {
        if (ShowDebug) engine::Log::Warning(name + " - предмет с таким ID уже сеществует. Пытаюсь переполучить ID.");
        GenerateID(item);
        if (Items.count(item->ID) > 0) {
            if (ShowDebug) engine::Log::Error(name + " не добавлен. Предмет с таким ID уже сеществует.");
            return false;
        }
    }
    Items[item->ID].Reset(item);
    order.emplace_back(item);
    if (ShowDebug) engine::Log::Info(std::to_string(item->ID) + " Added item name : " + name);
    return true;
}

GameItem* ItemsManager::GetItem(int32_t id) const {
    if (ShowDebug) {
        for (const auto& [key, entry] : Items) {
            const GameItem* item = entry.Get();
            engine::Log::Info(std::to_string(key) + " " + (item != nullptr ? item->GetGameObject().Name() : "") + " " +
                              (item == nullptr ? "True" : "False"));
        }
    }
    const auto found = Items.find(id);
    // Null means either an unknown ID or an entry whose reference no longer yields an item.
    return found != Items.end() ? found->second.Get() : nullptr;
}

}  // namespace game::items_shop
