/*
 * Fills the table with the recorders of the run. The order of the calls decides who follows a
 * frame first and where its JSON section stands; the number decides only where its lines stand in
 * the text, so the two can differ. The names must differ from each other, as the table refuses a
 * repeated one.
 */
#include "app/recorders/recorders.h"

#include <memory>

#include "app/recorders/accessories_recorder.h"
#include "app/recorders/ads_recorder.h"
#include "app/recorders/aircraft_recorder.h"
#include "app/recorders/bosses_recorder.h"
#include "app/recorders/camera_recorder.h"
#include "app/recorders/city_recorder.h"
#include "app/recorders/combat_recorder.h"
#include "app/recorders/deaths_recorder.h"
#include "app/recorders/enemies_recorder.h"
#include "app/recorders/extra_missions_recorder.h"
#include "app/recorders/fights_recorder.h"
#include "app/recorders/front_end_recorder.h"
#include "app/recorders/hero_recorder.h"
#include "app/recorders/heroes_recorder.h"
#include "app/recorders/input_recorder.h"
#include "app/recorders/interface_recorder.h"
#include "app/recorders/invasion_recorder.h"
#include "app/recorders/kills_recorder.h"
#include "app/recorders/log_recorder.h"
#include "app/recorders/mini_game_recorder.h"
#include "app/recorders/missions_recorder.h"
#include "app/recorders/moves_recorder.h"
#include "app/recorders/people_recorder.h"
#include "app/recorders/quests_recorder.h"
#include "app/recorders/run_recorder.h"
#include "app/recorders/shop_recorder.h"
#include "app/recorders/traffic_recorder.h"
#include "app/recorders/two_wheelers_recorder.h"
#include "app/recorders/upgrades_recorder.h"
#include "app/recorders/wallet_recorder.h"
#include "app/recorders/weapon_choice_recorder.h"

namespace app {

void RegisterRecorders(RecorderTable& table, engine::World& world) {
    using std::make_unique;
    // The hero recorder finds the hero's body for those after it.
    table.Add("run", 100, make_unique<RunRecorder>(world));
    // The ranks are only compared with each other, so the gaps leave room: 150 fits between 100
    // and 200 without renumbering the rest.
    table.Add("frontEnd", 150, make_unique<FrontEndRecorder>());
    table.Add("wallet", 200, make_unique<WalletRecorder>());
    table.Add("kills", 300, make_unique<KillsRecorder>());
    table.Add("ads", 400, make_unique<AdsRecorder>());
    table.Add("input", 500, make_unique<InputRecorder>());
    // Must come before the recorders that read context.hero. Those added above it run earlier in
    // the frame and would still find the body from the frame before.
    table.Add("hero", 600, make_unique<HeroRecorder>());
    table.Add("moves", 700, make_unique<MovesRecorder>());
    table.Add("twoWheelers", 800, make_unique<TwoWheelersRecorder>());
    table.Add("camera", 900, make_unique<CameraRecorder>());
    table.Add("combat", 1000, make_unique<CombatRecorder>());
    table.Add("people", 1200, make_unique<PeopleRecorder>());
    table.Add("quests", 1300, make_unique<QuestsRecorder>());
    // Added right after the quests, so its section follows theirs, yet rank 1900 puts its lines
    // after those of the aircraft at 1800.
    table.Add("invasion", 1900, make_unique<InvasionRecorder>());
    table.Add("enemies", 2000, make_unique<EnemiesRecorder>());
    // Rank 1400 brings these lines directly behind the quests at 1300, although invasion and
    // enemies are added in between.
    table.Add("extra", 1400, make_unique<ExtraMissionsRecorder>());
    table.Add("missions", 1500, make_unique<MissionsRecorder>());
    table.Add("bosses", 1600, make_unique<BossesRecorder>());
    table.Add("traffic", 1700, make_unique<TrafficRecorder>());
    table.Add("aircraft", 1800, make_unique<AircraftRecorder>());
    table.Add("fights", 2100, make_unique<FightsRecorder>());
    // Written after the fights, but rank 1100 places its lines between combat at 1000 and people
    // at 1200.
    table.Add("city", 1100, make_unique<CityRecorder>());
    table.Add("death", 2200, make_unique<DeathsRecorder>());
    table.Add("upgrades", 2300, make_unique<UpgradesRecorder>());
    // Shares rank 2300 with the upgrades, so the order of these two calls decides that its lines
    // come second.
    table.Add("weaponChoice", 2300, make_unique<WeaponChoiceRecorder>());
    table.Add("heroes", 2400, make_unique<HeroesRecorder>());
    table.Add("accessories", 2500, make_unique<AccessoriesRecorder>());
    table.Add("shop", 2550, make_unique<ShopRecorder>());
    table.Add("miniGame", 2555, make_unique<MiniGameRecorder>());
    // The highest rank, so the log's lines close the text even though the interface recorder is
    // added later and writes its section last.
    table.Add("log", 2600, make_unique<LogRecorder>());
    table.Add("interface", 2560, make_unique<InterfaceRecorder>());
}

}  // namespace app
