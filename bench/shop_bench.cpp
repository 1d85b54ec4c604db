// Cost of the shop at city start: a catalogue of 500 items read from its table and assembled,
// the ownership tables of 500 owned items read from the profile, and the equipment manager
// dressing the player's rig from a full loadout (EquipAll). One city start per iteration; the
// World and the rig are made outside the timing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "content/content.h"
#include "content/prefabs/humanoid_skeleton.h"
#include "content/prefabs/stuff_rig.h"
#include "content/scenes/item_catalogue.h"
#include "core/persistence/base_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/json/fields.h"
#include "engine/render/mesh_renderer.h"
#include "items_shop/items/items_manager.h"
#include "items_shop/loadout/loadout.h"
#include "items_shop/loadout/player_store_profile.h"
#include "items_shop/shop/shop_manager.h"
#include "items_shop/stuff/stuff_helper.h"
#include "items_shop/stuff/stuff_manager.h"
#include "player/body/player_manager.h"

namespace {

using namespace game;

constexpr int kItems = 500;
constexpr const char* kSlots[] = {"Body", "Arms", "Forearms", "Hands", "Thighs", "Shins", "Foots", "Head", "Face"};

engine::WorldOptions Options() {
    engine::WorldOptions options;
    options.contentDirectory = content::DataDirectory();
    return options;
}

// A header, then clothes over the body slots and accessories on the head, 500 rows in all.
engine::Json Catalogue() {
    engine::Json items = engine::Json::array();
    items.push_back({{"kind", "Header"}, {"id", 1}, {"name", "Clothes"}, {"type", "Clothes"}});
    items.push_back({{"kind", "Header"}, {"id", 2}, {"name", "Accessories"}, {"type", "Accessory"}});
    for (int i = 0; i < kItems - 2; ++i) {
        const bool accessory = i % 5 == 4;
        engine::Json row = {{"id", 10000 + i}, {"name", "Item" + std::to_string(i)}, {"price", 100 + i}};
        if (accessory) {
            row["kind"] = "Accessory";
            row["category"] = "Accessories";
            row["slots"] = engine::Json::array({i % 2 == 0 ? "Hat" : "Glass"});
            row["prefab"] = "BenchAccessory";
        } else {
            row["kind"] = "Clothes";
            row["category"] = "Clothes";
            row["slots"] = engine::Json::array({kSlots[i % std::size(kSlots)]});
            row["mesh"] = "mesh" + std::to_string(i);
        }
        items.push_back(row);
    }
    return {{"items", items}};
}

void CityStart(benchmark::State& state) {
    const engine::Json table = Catalogue();
    for (auto _ : state) {
        state.PauseTiming();
        {
            auto world = std::make_unique<engine::World>(Options());
            content::Register(*world);
            world->prefabs.Register("BenchAccessory", []() -> engine::GameObject& {
                engine::GameObject& model = engine::GameObject::Create("BenchAccessory");
                model.AddComponent<engine::MeshRenderer>().mesh = "cap";
                return model;
            });
            std::vector<int32_t> ids;
            std::vector<int32_t> counts;
            for (int i = 0; i < kItems - 2; ++i) {
                ids.push_back(10000 + i);
                counts.push_back(1);
            }
            core::BaseProfile::StoreArray(ids, items_shop::ShopManager::BIKeysArrayName);
            core::BaseProfile::StoreArray(counts, items_shop::ShopManager::BIValuesArrayName);
            // Every body and accessory slot filled: the last rows of each slot.
            items_shop::Loadout loadout = items_shop::Loadout::New();
            for (int i = kItems - 2 - 20; i < kItems - 2; ++i) {
                const bool accessory = i % 5 == 4;
                const std::string key = accessory ? (i % 2 == 0 ? "HatID" : "GlassID") : "";
                items_shop::SkinSlot slot{};
                if (!accessory &&
                    items_shop::Loadout::SkinSlotFromKey(std::string(kSlots[i % std::size(kSlots)]) + "ID", slot)) {
                    loadout.Skin[items_shop::Loadout::KeyFromSkinSlot(slot)] = 10000 + i;
                } else if (accessory) {
                    loadout.Skin[key] = 10000 + i;
                }
            }
            items_shop::PlayerStoreProfile::SaveLoadout(loadout);
            engine::GameObject& rig = engine::GameObject::Create("Rig");
            content::BuildHumanSkeleton(rig.GetTransform());
            engine::GameObject& meshes = engine::GameObject::Create("Meshes");
            meshes.GetTransform().SetParent(&rig.GetTransform(), false);
            auto& helper = rig.AddComponent<items_shop::StuffHelper>();
            content::BuildStuffRig(rig.GetTransform(), meshes.GetTransform(), helper);
            auto& players = engine::GameObject::Create("PlayerManager").AddComponent<player::PlayerManager>();
            players.DefaultStuffHelper.Reset(&helper);
            state.ResumeTiming();

            engine::GameObject& catalogue = engine::GameObject::Create("Catalogue");
            content::BuildItemCatalogue(catalogue.GetTransform(), content::ReadItemCatalogue(table, "bench"));
            catalogue.AddComponent<items_shop::ItemsManager>();
            auto& stuff = engine::GameObject::Create("StuffManager").AddComponent<items_shop::StuffManager>();
            engine::GameObject::Create("ShopManager").AddComponent<items_shop::ShopManager>();
            stuff.EquipAll();
            benchmark::DoNotOptimize(items_shop::ShopManager::BoughtItemsCoins().size());

            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(CityStart)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
