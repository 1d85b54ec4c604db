/*
 * Damages single fields of the shipped tables and checks that the readers drop exactly the rows
 * concerned and log one warning. The row functions hide the different readers behind one
 * signature, each turning a table into a count, and kTables pairs them with resource paths. For
 * each case the shipped table is counted in one world, a copy is damaged, and the copy is counted
 * in a second world; the difference must equal the case's loss. A separate test checks that the
 * item catalogue repeats no ID.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "city/factions/relation_manager.h"
#include "content/content.h"
#include "content/scenes/ads_mediation_data.h"
#include "content/scenes/city_audio.h"
#include "content/scenes/core_scenes.h"
#include "content/scenes/item_catalogue.h"
#include "core/audio/audio_manager.h"
#include "core/audio/point_sound_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/json/fields.h"
#include "frontend/data/transformer_data.h"
#include "player/progress/upgrade_list.h"

namespace content {
namespace {

// Each reader gives the number of rows it kept from the table text.
size_t FactionRows(engine::World&, const engine::Json& table) {
    // The path given here opens the reader's log messages, so it has to match the start of the
    // texts expected in the cases.
    auto relations = game::city::RelationManager::FromTable(table, "Tables/Factions");
    return static_cast<size_t>(relations->m_DefaultPlayerRaltions.Count() + relations->m_DefaultNPCRelations.Count());
}

// UpgradeTable takes only the world, so the table at hand is first stored as text under the path
// it reads. The order matters: asked earlier, it would count the shipped file and not the damaged
// copy.
size_t UpgradeRows(engine::World& world, const engine::Json& table) {
    world.resources.AddText("Tables/Upgrades", table.dump());
    return static_cast<size_t>(UpgradeTable(world)->Count());
}

// The reader fills a component, so one is created in the current world first. Effects and music
// are counted together, and a row lost from either list shows.
size_t AudioManagerRows(engine::World&, const engine::Json& table) {
    auto& audio = engine::GameObject::Create("Audio").AddComponent<game::core::AudioManager>();
    audio.ReadClipLists(table);
    return audio.soundsFX.size() + audio.musics.size();
}

size_t PointSoundRows(engine::World&, const engine::Json& table) {
    return game::core::PointSoundManager::ReadClipConfigs(table).size();
}

// Stored under its path before CityAudio reads it, as with the upgrades. A zone counts as itself
// plus its sounds, so losing a zone with two sounds lowers the count by 3.
size_t CityAudioRows(engine::World& world, const engine::Json& table) {
    world.resources.AddText("Audio/City", table.dump());
    const CityAudioTable& audio = CityAudio(world);
    size_t rows = audio.clips.size() + audio.stations.size() + audio.ambientZones.size();
    for (const AmbientZoneRow& zone : audio.ambientZones) rows += zone.sounds.size();
    return rows;
}

// A table refused as a whole counts as 0 rows. Otherwise each hero counts as itself plus its
// colours: a lost hero with four colours lowers the count by 5, a single lost colour by 1.
size_t HeroRows(engine::World&, const engine::Json& table) {
    game::frontend::DataTransformerSO heroes;
    if (!engine::ReadRow(table, heroes, "Frontend/HeroesSecondSet")) return 0;
    size_t rows = heroes.TransformerDatas.size();
    for (const auto& hero : heroes.TransformerDatas) rows += hero.Colors.size();
    return rows;
}

// Counts like HeroRows, with each hero for sale and its colours as separate rows.
size_t HeroShopRows(engine::World&, const engine::Json& table) {
    game::frontend::DataTransformerShopSO shop;
    if (!engine::ReadRow(table, shop, "Frontend/HeroShop")) return 0;
    size_t rows = shop.ListData_Transformer_Shop.size();
    for (const auto& hero : shop.ListData_Transformer_Shop) rows += hero.listColorTransformer.size();
    return rows;
}

size_t ItemRows(engine::World&, const engine::Json& table) {
    return ReadItemCatalogue(table, "Tables/Items").size();
}

size_t AdsNetworkRows(engine::World& world, const engine::Json& table) {
    world.resources.AddText("Ads/Mediation", table.dump());
    return ReadAdsMediation(world).networks.size();
}

// Links a table to its row counter. The path is used twice: the cases look the table up by it, and
// the shipped file is loaded from it.
struct Table {
    const char* path;
    size_t (*rows)(engine::World&, const engine::Json&);
};
constexpr Table kTables[] = {
    {"Tables/Factions", &FactionRows},
    {"Tables/Upgrades", &UpgradeRows},
    {"Audio/AudioManager", &AudioManagerRows},
    {"Audio/PointSounds", &PointSoundRows},
    {"Audio/City", &CityAudioRows},
    {"Frontend/HeroesSecondSet", &HeroRows},
    {"Frontend/HeroShop", &HeroShopRows},
    {"Tables/Items", &ItemRows},
    {"Ads/Mediation", &AdsNetworkRows},
};

// A new set of options for each world, all pointing at the shipped data directory.
engine::WorldOptions ShippedContent() {
    engine::WorldOptions options;
    options.contentDirectory = DataDirectory();
    return options;
}

// One field of one row of a shipped table damaged (or taken out): that row alone is logged and
// skipped with the rows it holds, every other row loads; an extra field is logged and its row
// kept.
TEST(ShippedTables, ADamagedRowIsLoggedAndSkippedTheRestOfTheTableLoads) {
    // One damage and its expected outcome. A value replaces the field or, where the table has no
    // such field, adds it; nullopt removes it.
    struct Case {
        const char* name;
        const char* table;
        const char* field;                  // JSON pointer into the table
        std::optional<engine::Json> value;  // none: the field is taken out
        size_t lost;                        // rows lost: the damaged one and the rows it holds
        const char* logged;
    };
    // The indexes refer to rows as they stand in the shipped files, so inserting or moving rows
    // there changes what a case hits and how much it loses. Two cases use numbers that JSON can
    // hold but the field cannot: 10000000000 is above 2147483647, the largest 32-bit int, and
    // 1e300 is far above the largest float, about 3.4e38.
    const Case cases[] = {
        {"a network's ids without its type", "Ads/Mediation", "/networks/0/type", std::nullopt, 1,
         "Ads/Mediation.networks[0].type: missing; skipped"},
        {"an extra field on a network's ids", "Ads/Mediation", "/networks/0/colour", "red", 0,
         "Ads/Mediation.networks[0].colour: unknown field; ignored"},
        {"a standing with an unknown faction", "Tables/Factions", "/player/3/faction", "Pirates", 1,
         "Tables/Factions.player[3].faction: unknown name \"Pirates\"; skipped"},
        {"a pair without its relation", "Tables/Factions", "/pairs/0/relation", std::nullopt, 1,
         "Tables/Factions.pairs[0].relation: missing; skipped"},
        {"a standing of the wrong kind", "Tables/Factions", "/player/1/value", "zero", 1,
         "Tables/Factions.player[1].value: expected a number, found string; skipped"},
        {"an extra field on a standing", "Tables/Factions", "/player/0/colour", "red", 0,
         "Tables/Factions.player[0].colour: unknown field; ignored"},
        {"upgrade levels of the wrong kind", "Tables/Upgrades", "/upgrades/2/values", "many", 1,
         "Tables/Upgrades.upgrades[2].values: expected an array, found string; skipped"},
        {"an upgrade of an unknown stat", "Tables/Upgrades", "/upgrades/0/stat", "Luck", 1,
         "Tables/Upgrades.upgrades[0].stat: unknown name \"Luck\"; skipped"},
        {"an upgrade without levels", "Tables/Upgrades", "/upgrades/5/values", engine::Json::array(), 1,
         "Tables/Upgrades.upgrades[5].values: no levels; skipped"},
        {"an effect without a name", "Audio/AudioManager", "/soundsFX/1/name", std::nullopt, 1,
         "Audio/AudioManager.soundsFX[1].name: missing; skipped"},
        {"a music length of the wrong kind", "Audio/AudioManager", "/musics/0/length", "long", 1,
         "Audio/AudioManager.musics[0].length: expected a number, found string; skipped"},
        {"a point sound of an unknown kind", "Audio/PointSounds", "/sounds/4/type", "Bang", 1,
         "Audio/PointSounds.sounds[4].type: unknown name \"Bang\"; skipped"},
        {"a point sound without its clip", "Audio/PointSounds", "/sounds/7/clip", std::nullopt, 1,
         "Audio/PointSounds.sounds[7].clip: missing; skipped"},
        {"an extra field on a point sound", "Audio/PointSounds", "/sounds/2/pitch", 2, 0,
         "Audio/PointSounds.sounds[2].pitch: unknown field; ignored"},
        {"a city clip without its length", "Audio/City", "/clips/2/length", std::nullopt, 1,
         "Audio/City.clips[2].length: missing; skipped"},
        {"a station's clips of the wrong kind", "Audio/City", "/stations/1/clips", "radio", 1,
         "Audio/City.stations[1].clips: expected an array, found string; skipped"},
        {"an ambient zone of an unknown kind", "Audio/City", "/ambientZones/0/kind", "Cube", 2,
         "Audio/City.ambientZones[0].kind: unknown name \"Cube\"; skipped"},
        {"an ambient zone's crossing of one street", "Audio/City", "/ambientZones/1/street", engine::Json::array({1}),
         2, "Audio/City.ambientZones[1].street: a crossing is two street numbers; skipped"},
        {"a crossing past an int", "Audio/City", "/ambientZones/2/street/1", 10000000000, 3,
         "Audio/City.ambientZones[2].street[1]: 10000000000 is out of range; skipped"},
        {"an ambient volume past a float", "Audio/City", "/ambientZones/0/sounds/0/max", 1e300, 1,
         "Audio/City.ambientZones[0].sounds[0].max: 1e+300 is out of range; skipped"},
        {"a hero without its id", "Frontend/HeroesSecondSet", "/TransformerDatas/2/Id", std::nullopt, 5,
         "Frontend/HeroesSecondSet.TransformerDatas[2].Id: missing; skipped"},
        {"a hero colour's tint of the wrong kind", "Frontend/HeroesSecondSet", "/TransformerDatas/1/Colors/3/Color",
         "blue", 1, "Frontend/HeroesSecondSet.TransformerDatas[1].Colors[3].Color: expected an object"},
        {"a hero sold for an unknown price kind", "Frontend/HeroShop", "/ListData_Transformer_Shop/1/typeBuy", "Gems",
         5, "Frontend/HeroShop.ListData_Transformer_Shop[1].typeBuy: unknown name \"Gems\"; skipped"},
        {"a colour without its price", "Frontend/HeroShop",
         "/ListData_Transformer_Shop/0/listColorTransformer/1/requireValue", std::nullopt, 1,
         "Frontend/HeroShop.ListData_Transformer_Shop[0].listColorTransformer[1].requireValue: missing; skipped"},
        {"an item without its kind", "Tables/Items", "/items/20/kind", std::nullopt, 1,
         "Tables/Items.items[20].kind: missing; skipped"},
        {"ammunition of an unknown type", "Tables/Items", "/items/7/ammoType", "Laser", 1,
         "Tables/Items.items[7].ammoType: unknown name \"Laser\"; skipped"},
        {"a weapon without its template", "Tables/Items", "/items/2/prefab", std::nullopt, 1,
         "Tables/Items.items[2].prefab: this kind needs its template; skipped"},
        {"an item of ID 0", "Tables/Items", "/items/13/id", 0, 1, "Tables/Items.items[13].id: 0 is no item; skipped"},
        {"clothes that fill no slot", "Tables/Items", "/items/14/slots", engine::Json::array(), 1,
         "Tables/Items.items[14].slots: a skin fills at least one slot; skipped"},
        {"a price of the wrong kind", "Tables/Items", "/items/3/price", "dear", 1,
         "Tables/Items.items[3].price: expected an integer, found string; skipped"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Table* table = nullptr;
        for (const Table& t : kTables) {
            // Converted to std::string because comparing two char pointers with == would compare
            // addresses and not the text.
            if (std::string(t.path) == c.table) table = &t;
        }
        ASSERT_NE(table, nullptr);
        size_t shipped = 0;
        engine::Json damaged;
        {
            // The first world and its log capture end with this block, before the second world is
            // built, so the count of the damaged table starts with neither the loaded tables nor
            // the messages of this one.
            engine::World world(ShippedContent());
            std::optional<engine::Json> json = world.resources.LoadJson(c.table);
            ASSERT_TRUE(json);
            // A copy, so that the damage below is done to this one while the shipped table is
            // counted unchanged.
            damaged = *json;
            engine::LogCapture log;
            shipped = table->rows(world, *json);
            // The shipped table has to read without a message. Otherwise the single warning
            // expected further down could come from the file itself and not from the damage.
            EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
        }
        const engine::Json::json_pointer field(c.field);
        if (c.value) {
            // Indexing with a JSON pointer creates a missing key, which is how the cases with an
            // extra field get it into the row.
            damaged[field] = *c.value;
        } else {
            // Erasing an absent key would do nothing and leave the table whole, so a misspelt or
            // outdated pointer has to stop the test here.
            ASSERT_TRUE(damaged.contains(field));
            // A field is erased through the object that holds it: "/networks/0/type" splits into
            // the parent "/networks/0" and the key "type".
            damaged[field.parent_pointer()].erase(field.back());
        }
        engine::World world(ShippedContent());
        engine::LogCapture log;
        // For a case that only adds an unknown field the loss is 0 and both counts must agree. For
        // a hero without its id the damaged count must be exactly 5 lower.
        EXPECT_EQ(table->rows(world, damaged), shipped - c.lost);
        // Exactly one warning even where several rows go: the rows held by a skipped one are
        // dropped without messages of their own.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.logged));
    }
}

// The shop, the loadout and the ownership tables find items by ID: two rows of one ID would make
// one of them unreachable (and its purchases the other's).
TEST(ShippedTables, TheItemCatalogueHoldsEachIdOnce) {
    engine::World world(ShippedContent());
    engine::LogCapture log;
    const std::vector<ItemRow>& rows = ShippedItemCatalogue(world);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error), 0);
    // Without this an empty catalogue would pass, as the loop below would check nothing.
    ASSERT_FALSE(rows.empty());
    std::map<int32_t, std::string> seen;
    for (const ItemRow& row : rows) {
        // On a repeated ID emplace changes nothing and returns the entry already there, so the
        // message can name both the row at hand and the first holder of its ID.
        const auto [at, fresh] = seen.emplace(row.id, row.name);
        EXPECT_TRUE(fresh) << row.name << " has the ID " << row.id << " of " << at->second;
    }
}

}  // namespace
}  // namespace content
