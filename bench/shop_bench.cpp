// Cost of the shop at city start: a catalogue of 500 items read from its table and assembled,
// the ownership tables of 500 owned items read from the profile, and the equipment manager
// dressing the player's rig from a full loadout (EquipAll). One city start per iteration; the
// World and the rig are made outside the timing. And the frames of three running power-ups with
// their tiles on the HUD's strip, with the heap allocations they make (each saves its time every
// 3 s), with the settings store in memory and on its file.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/allocation_counter.h"
#include "content/content.h"
#include "content/prefabs/humanoid_skeleton.h"
#include "content/prefabs/stuff_rig.h"
#include "content/scenes/item_catalogue.h"
#include "core/persistence/base_profile.h"
#include "core/pools/pool_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/json/fields.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "items_shop/items/game_item_power_up.h"
#include "items_shop/items/items_manager.h"
#include "items_shop/loadout/loadout.h"
#include "items_shop/loadout/player_store_profile.h"
#include "items_shop/power_ups/power_up_time_status_item.h"
#include "items_shop/power_ups/power_up_time_status_panel.h"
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

// The strip's tile as the HUD makes it: the icon, the ring and the countdown.
engine::GameObject& StatusTile() {
    engine::GameObject& tile = engine::GameObject::Create("PowerUpStatusTile");
    auto& rect = tile.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({90, 90});
    engine::Image& icon = engine::UiFactory::CreateImage("Icon", tile, {0, 0}, {80, 80});
    engine::Image& filler = engine::UiFactory::CreateImage("Filler", tile, {0, 0}, {90, 90});
    filler.type = engine::Image::Type::Filled;
    engine::Text& timer = engine::UiFactory::CreateText("Timer", tile, "", {0, -55}, {90, 30});
    tile.AddComponentWith<items_shop::PowerUpTimeStatusItem>([&](items_shop::PowerUpTimeStatusItem& item) {
        item.ShowedImage.Reset(&icon);
        item.Filler.Reset(&filler);
        item.TimerText.Reset(&timer);
        item.myRectTransform.Reset(&rect);
    });
    return tile;
}

// A data folder of the benchmark's own, gone with it.
struct DataFolder {
    std::filesystem::path path;
    DataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "shop-bench-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~DataFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// Argument 0: the settings store in memory, as the tests have it; 1: the phone's store on its
// file, where each save is a transaction of the database.
void PowerUpFrames(benchmark::State& state) {
    constexpr int kFrames = 600;  // ten seconds: the 3 s steps, the countdowns' seconds and checks
    const DataFolder folder;
    engine::WorldOptions options = Options();
    if (state.range(0) == 1) options.dataDirectory = folder.path.string();
    engine::World world{options};
    content::Register(world);
    world.prefabs.Register("PowerUpStatusTile", []() -> engine::GameObject& { return StatusTile(); });
    engine::GameObject::Create("PoolManager").AddComponent<core::PoolManager>();
    engine::GameObject::Create("StuffManager").AddComponent<items_shop::StuffManager>();
    engine::GameObject& hud = engine::GameObject::Create("Game");
    hud.AddComponent<engine::RectTransform>();
    engine::Image& strip = engine::UiFactory::CreateImage("PowerUpStrip", hud, {-760, 230}, {300, 100});
    auto& fitter = strip.GetGameObject().AddComponent<engine::AspectRatioFitter>();
    auto& grid = strip.GetGameObject().AddComponent<engine::GridLayoutGroup>();
    for (int i = 0; i < 3; ++i) {
        auto& powerUp =
            engine::GameObject::Create("PowerUp" + std::to_string(i)).AddComponent<items_shop::GameItemPowerUp>();
        powerUp.ID = 8700 + i;
        powerUp.RemainingDuration = 100000;
        powerUp.Activate();
    }
    strip.GetGameObject().AddComponentWith<items_shop::PowerUpTimeStatusPanel>(
        [&](items_shop::PowerUpTimeStatusPanel& p) {
            p.ContentContainer.Reset(&strip.GetGameObject());
            p.StatusItemPrefab = engine::Prefab{"PowerUpStatusTile"};
            p.RatioFitter.Reset(&fitter);
            p.GridLayoutGroup.Reset(&grid);
        });
    world.Step(kFrames);  // the tiles made and every text seen once
    const bench::CountAllocations counting;
    for (auto _ : state) world.Step(kFrames);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(counting.Count()) / (static_cast<double>(state.iterations()) * kFrames));
    state.counters["tiles"] =
        static_cast<double>(strip.GetGameObject().GetComponent<items_shop::PowerUpTimeStatusPanel>()->TileCount());
}
BENCHMARK(PowerUpFrames)->Unit(benchmark::kMillisecond)->Iterations(5)->Arg(0)->Arg(1);

}  // namespace

BENCHMARK_MAIN();
