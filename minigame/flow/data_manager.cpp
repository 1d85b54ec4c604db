/*
 * Holds the gun's upgrade record in memory, stores it after each change and tells listeners
 * through shared events. An upgrade raises its level, saves, then raises its event, so a handler
 * that reads gameData finds the new level already there. Gold takes another path: it goes to the
 * player's wallet and never enters the record. Initialize has to run before the game manager
 * raises onResetGame, or that first reset is missed.
 */
#include "minigame/flow/data_manager.h"

#include "core/scenes/constants.h"
#include "core/utilities/singleton.h"
#include "engine/core/instance.h"
#include "engine/scenes/scene.h"
#include "engine/scenes/scene_system.h"
#include "frontend/data/stored_record.h"
#include "minigame/flow/zavere_der_game_manager.h"
#include "minigame/ui/zavere_der_ui_manager.h"
#include "player/progress/player_info_manager.h"

namespace game::minigame {

DataManager& DataManager::Instance() {
    return core::Singleton<DataManager>::Instance();
}
DataManager* DataManager::InstanceOrNull() {
    return engine::Instance<DataManager>::Get();
}
bool DataManager::InstanceExists() {
    return engine::Instance<DataManager>::Exists();
}

void DataManager::Awake() {
    engine::Instance<DataManager>::Claim(*this);
}

// The scene name is captured by value because the local is gone when the handler runs. Unloading
// another scene leaves the lists as they are.
DataManager::Events::Events() {
    const std::string scene = core::Constants::SceneName(core::Constants::Scenes::VuvuzoRazuder);
    unloaded_ = engine::SceneManager::SceneUnloaded().Join([this, scene](engine::Scene& unloaded) {
        if (unloaded.Name() == scene) Clear();
    });
}

// An event added to the struct needs a line here too, or its handlers outlive the scene.
void DataManager::Events::Clear() {
    onUpGun.Clear();
    addGold.Clear();
    onUpLvDamge.Clear();
    onUpLvReload.Clear();
    onUpLvTimesShots.Clear();
    onUpLvNumberBullets.Clear();
}

DataManager::Events& DataManager::events() {
    return engine::Instance<Events>::Require();
}

void DataManager::Initialize() {
    LoadData();
    resetGame_ = ZavereDerGameManager::Instance().onResetGame.Join([this] { ResetLevel(); });
}

void DataManager::LoadData() {
    GameData read;
    // Loaded into a local first, so gameData is replaced only by a record that passed both tests.
    if (frontend::StoredRecord::Load(kGameDataKey, read) && read.idGun != 0) {
        gameData = read;
        return;
    }
    Reset();
}

void DataManager::SaveData() {
    frontend::StoredRecord::Save(kGameDataKey, gameData);
}

void DataManager::Reset() {
    gameData = GameData{};
    SaveData();
}

// A new gun starts its four upgrades over: gun 2 with damage level 5 becomes gun 3 with all four
// levels at 1.
void DataManager::UpgradeLevelGun() {
    gameData.idGun += 1;
    gameData.levelDamge = 1;
    gameData.levelReload = 1;
    gameData.levelTimesShoots = 1;
    gameData.levelNumberBullets = 1;
    SaveData();
    events().onUpGun.Invoke();
}

// Only the level is stored; plus is handed to the listeners and kept nowhere here. The three
// upgrades below work the same way.
void DataManager::UpgradeLvDamgeGun(float plus) {
    gameData.levelDamge += 1;
    SaveData();
    events().onUpLvDamge.Invoke(plus);
}

void DataManager::UpgradeLvReload(float plus) {
    gameData.levelReload += 1;
    SaveData();
    events().onUpLvReload.Invoke(plus);
}

void DataManager::UpgradeLvTimesShoot(float plus) {
    gameData.levelTimesShoots += 1;
    SaveData();
    events().onUpLvTimesShots.Invoke(plus);
}

void DataManager::UpgradeLvNumberBullets(float plus) {
    gameData.levelNumberBullets += 1;
    SaveData();
    events().onUpLvNumberBullets.Invoke(plus);
}

void DataManager::ResetLevel() {
    // The screen manager refreshes on the same event too, so the prices grow twice a load.
    if (ZavereDerUIManager* ui = ZavereDerUIManager::InstanceOrNull()) ui->ResetUILevel();
    SaveData();
}

void DataManager::AddGold(int amount, const std::string&) {
    const int gems = player::PlayerInfoManager::Gems();
    // Raised while the wallet still holds the old balance: with 100 gems and an amount of 15,
    // handlers get (100, 115, 0) and the wallet is set to 115 afterwards. A handler must not
    // change the gems itself, since the sum written below uses the balance read before it ran.
    if (!events().addGold.Empty()) events().addGold.Invoke(gems, gems + amount, 0.0f);
    player::PlayerInfoManager::SetGems(gems + amount);
}

}  // namespace game::minigame
