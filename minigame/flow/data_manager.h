#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "minigame/flow/game_data.h"

namespace game::minigame {

// The mini-game's own store (not the front end's): the gun's upgrade record under "game_data"
// and the payments into the main wallet's gems.
//
// Its events are class-wide and outlive the scene's objects, so every listener holds its
// subscription as a member and leaves with it, and the lists are emptied when the mini-game's
// scene unloads: no handler of an earlier visit can run.
class DataManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    static constexpr const char* kGameDataKey = "game_data";

    // The scene's data store, found or made on demand.
    static DataManager& Instance();
    static DataManager* InstanceOrNull();
    static bool InstanceExists();

    // ---- Class-wide events ----
    struct Events {
        Events();
        void Clear();

        engine::Event<> onUpGun;
        // Raised before every payment: old balance, new balance, delay.
        engine::Event<int, int, float> addGold;
        // The bonus percentage the raised upgrade now gives.
        engine::Event<float> onUpLvDamge;
        engine::Event<float> onUpLvReload;
        engine::Event<float> onUpLvTimesShots;
        engine::Event<float> onUpLvNumberBullets;

    private:
        engine::Subscription unloaded_;
    };
    static Events& events();

    // ---- Loading and saving ----
    // LoadData, then ResetLevel joins the game manager's onResetGame.
    void Initialize();
    // A stored record with idGun not 0 is used; nothing stored, idGun 0 or a text that is no
    // record (kept under the backup key, logged) gives a fresh record, stored at once.
    void LoadData();
    void SaveData();
    // A fresh record with every field 1, stored at once.
    void Reset();

    // ---- Upgrades ----
    void UpgradeLevelGun();
    void UpgradeLvDamgeGun(float plus);
    void UpgradeLvReload(float plus);
    void UpgradeLvTimesShoot(float plus);
    void UpgradeLvNumberBullets(float plus);
    // Refreshes the screens' level texts, then stores the record.
    void ResetLevel();

    // ---- Payments ----
    // Pays amount gems into the wallet (a negative amount pays out), with no balance check:
    // addGold hears (gems, gems + amount, 0) first.
    void AddGold(int amount, const std::string& description);

    GameData gameData;

protected:
    void Awake() override;

private:
    engine::Subscription resetGame_;
};

}  // namespace game::minigame
