#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/settings/settings.h"
#include "engine/ui/text.h"
#include "minigame/flow/data_manager.h"
#include "minigame/flow/zavere_der_game_manager.h"
#include "minigame/levels/zavere_der_enemy.h"
#include "minigame/levels/zavere_der_level_manager.h"
#include "minigame/levels/zavere_der_level_object.h"
#include "minigame/levels/zavere_der_wave_enemy.h"
#include "minigame/player/bullet_scrpit.h"
#include "minigame/player/gun_script.h"
#include "minigame/player/tt_player.h"
#include "minigame/ui/spin_x.h"
#include "minigame/ui/zavere_der_ui_manager.h"
#include "minigame/upgrades/upgrade_btn.h"
#include "player/progress/player_info_manager.h"

namespace game::minigame {
namespace {

using engine::Settings;

struct Rules {
    engine::LogCapture log;
    engine::World world;
    Rules() { engine::GameObject::Create("Wallet").AddComponent<player::PlayerInfoManager>(); }
};

TEST(MiniGameEnemy, ItsHealthGrowsThreePercentALevelUpToTenAndTenPercentFromElevenOn) {
    struct Case {
        const char* name;
        int level;
        float hp;
        int gold;
    };
    const Case cases[] = {
        {"level 1", 1, 103, 0},
        {"level 5", 5, 115, 2},
        {"level 10", 10, 130, 5},
        {"level 11", 11, 210, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rules r;
        Settings::SetInt("ttlv_xd", c.level);
        ZavereDerLevelManager& levels = engine::GameObject::Create("Levels").AddComponent<ZavereDerLevelManager>();
        ZavereDerEnemy& enemy = engine::GameObject::Create("Enemy").AddComponent<ZavereDerEnemy>();
        enemy.hp = 100;
        enemy.speed = 3;
        enemy.Initialize(levels);
        EXPECT_FLOAT_EQ(enemy.hp, c.hp);
        EXPECT_FLOAT_EQ(enemy.currentHp, c.hp);
        EXPECT_EQ(enemy.gold, c.gold);
        const float base = 3 + 0.2f * static_cast<float>(c.level);
        EXPECT_GE(enemy.speed, base - 1);
        EXPECT_LE(enemy.speed, base + 1);
        EXPECT_FALSE(enemy.GetGameObject().ActiveSelf());
    }
}

// A station of two Ground templates at level 4, where enemies are worth 2 gems each.
struct Station {
    Rules r;
    ZavereDerLevelManager& levels = engine::GameObject::Create("Levels").AddComponent<ZavereDerLevelManager>();
    ZavereDerLevelObject& level = engine::GameObject::Create("Level").AddComponent<ZavereDerLevelObject>();
    ZavereDerWaveEnemy& station = engine::GameObject::Create("Station").AddComponent<ZavereDerWaveEnemy>();
    Station() {
        Settings::SetInt("ttlv_xd", 4);
        for (const char* name : {"Runner", "Flyer"}) {
            const bool flies = std::string(name) == "Flyer";
            r.world.prefabs.Register(name, [flies]() -> engine::GameObject& {
                engine::GameObject& made = engine::GameObject::Create("Enemy");
                ZavereDerEnemy& enemy = made.AddComponent<ZavereDerEnemy>();
                enemy.typeEnemy = flies ? TypeEnemy::Air : TypeEnemy::Ground;
                return made;
            });
        }
        levels.enemyPrefabs = {{{"Runner"}, TypeEnemy::Ground}};
    }
};

TEST(MiniGameStation, SizeFactorsScaleHealthAndOnlyFactorsFromOneUpScaleTheGems) {
    Station s;
    s.station.wavesCount = {3};
    s.station.sizeEnemy = {{0, 0, 0.5f}, {1, 9, 2}};
    ASSERT_TRUE(s.station.Initialize(s.level, s.levels));
    ASSERT_EQ(s.station.listObject.size(), 3u);
    const ZavereDerEnemy& half = *s.station.listObject[0];
    const ZavereDerEnemy& twice = *s.station.listObject[1];
    const ZavereDerEnemy& plain = *s.station.listObject[2];
    EXPECT_FLOAT_EQ(half.hp, plain.hp * 0.5f);
    EXPECT_EQ(half.gold, plain.gold);
    EXPECT_FLOAT_EQ(twice.hp, plain.hp * 2);
    EXPECT_EQ(twice.gold, plain.gold * 2);
    EXPECT_EQ(plain.gold, 2);
}

TEST(MiniGameStation, AStationWhoseKindNoTemplateMakesFailsWithAnErrorInsteadOfDrawingForEver) {
    Station s;
    s.station.wavesCount = {2};
    s.station.typeEnemy = TypeEnemy::Air;
    EXPECT_FALSE(s.station.Initialize(s.level, s.levels));
    EXPECT_TRUE(s.r.log.Contains("takes Air enemies, which no enemy template is"));
    EXPECT_TRUE(s.station.listObject.empty());

    s.levels.enemyPrefabs.push_back({{"Flyer"}, TypeEnemy::Air});
    ASSERT_TRUE(s.station.Initialize(s.level, s.levels));
    for (const auto& enemy : s.station.listObject) EXPECT_EQ(enemy->typeEnemy, TypeEnemy::Air);
}

// A gun on a player with a bullet template, out of the game's states (nothing updates it).
struct Gun {
    Rules r;
    ZavereDerGameManager& manager = engine::GameObject::Create("Manager").AddComponent<ZavereDerGameManager>();
    TT_Player& player = engine::GameObject::Create("Player").AddComponent<TT_Player>();
    GunScript& gun = engine::GameObject::Create("Gun").AddComponent<GunScript>();
    BulletScrpit& bullet = engine::GameObject::Create("Bullet").AddComponent<BulletScrpit>();
    Gun() {
        gun.bullet = &bullet;
        gun.bulletsIHave = 10;
        gun.roundsPerSecond = 0.2f;
        player.gunScript = &gun;
        engine::GameObject::Create("Data").AddComponent<DataManager>();
        player.Initialize(manager);
    }
};

TEST(MiniGameGun, UpgradesChangeTheMagazineTheDelayTheReloadAndTheDamage) {
    Gun g;
    g.player.UplvTotalBullet(25);
    g.gun.LastReload();
    EXPECT_EQ(g.gun.bulletsInTheGun, 12);  // whole part of 12.5

    g.player.UplvTimeShoot(200);
    g.gun.ShootMethod();
    EXPECT_FLOAT_EQ(g.gun.waitTillNextFire, 0.001f);

    g.player.UplvTimeShoot(50);
    g.gun.ShootMethod();
    EXPECT_FLOAT_EQ(g.gun.waitTillNextFire, 0.1f);

    g.player.UpLvDamge(40);
    EXPECT_FLOAT_EQ(g.bullet.damgeBouns, 0.4f * g.bullet.damge);
    g.player.UplvReloadTime(30);
    EXPECT_FLOAT_EQ(g.gun.reloadTimePlus, 0.3f);
}

TEST(MiniGameGun, AnEmptyMagazineStartsOneReloadAndTheReloadEndFillsIt) {
    Gun g;
    g.gun.bulletsInTheGun = 1;
    g.gun.ShootMethod();
    EXPECT_EQ(g.gun.bulletsInTheGun, 0);
    EXPECT_EQ(g.gun.shots, 1);
    g.gun.ShootMethod();
    EXPECT_TRUE(g.gun.reloading);
    g.gun.ShootMethod();
    EXPECT_EQ(g.gun.shots, 1);
    EXPECT_EQ(g.gun.bulletsInTheGun, 0);
    g.gun.LastReload();
    EXPECT_FALSE(g.gun.reloading);
    EXPECT_EQ(g.gun.bulletsInTheGun, 10);
}

TEST(MiniGameScreens, TheArrowsPlacePicksItsMultiplier) {
    struct Case {
        float x;
        int multiplier;
    };
    const Case cases[] = {{91, 3}, {-90.05f, 4}, {-90.1f, 3}, {150, 2}, {-150, 2},
                          {0, 5},  {29.9f, 5},   {30, 4},     {-30, 4}, {149, 3}};
    for (const Case& c : cases) EXPECT_EQ(SpinX::Multiplier(c.x), c.multiplier) << c.x;
}

TEST(MiniGameScreens, BalancesShowInTheShortMoneyForm) {
    struct Case {
        int64_t money;
        const char* shown;
    };
    const Case cases[] = {{1'234'567'890, "1B"}, {1'500'000, "1M"}, {12'345, "12K"},
                          {10'000, "10K"},       {9'999, "9999"},   {999'999, "999K"}};
    for (const Case& c : cases) EXPECT_EQ(ZavereDerUIManager::ConvertMoneyToString(c.money), c.shown) << c.money;
}

// The damage upgrade at level 1 with idx 10 and plus 5, priced 100 gems.
struct Upgrade {
    Gun g;
    ZavereDerUIManager& ui = engine::GameObject::Create("UI").AddComponent<ZavereDerUIManager>();
    DamgeUpgrade& button = engine::GameObject::Create("Damge").AddComponent<DamgeUpgrade>();
    engine::Text& level = engine::GameObject::Create("Level").AddComponent<engine::Text>();
    engine::Text& text = engine::GameObject::Create("Text").AddComponent<engine::Text>();
    engine::GameObject& paidFace = engine::GameObject::Create("Paid");
    engine::GameObject& adFace = engine::GameObject::Create("Ad");
    Upgrade() {
        ui.gameManager = &g.manager;
        g.manager.player = &g.player;
        button.levelTxt = &level;
        button.desTxt = &text;
        button.description = "damage +-%";
        button.buyTypeObjs = {&paidFace, &adFace};
        button.price = 100;
        button.idx = 10;
        button.plus = 5;
    }
};

TEST(MiniGameUpgrades, ABoughtLevelRaisesTheBonusAtOnceAndThePriceByThirtyALevel) {
    Upgrade u;
    player::PlayerInfoManager::SetGems(250);
    u.button.Initialize(u.ui);
    EXPECT_EQ(u.level.GetText(), "level 1");
    EXPECT_EQ(u.text.GetText(), "damage +10%");
    EXPECT_FLOAT_EQ(u.g.bullet.damgeBouns, 0.10f * u.g.bullet.damge);

    u.button.OnUpgrade();
    u.button.SetTxt();
    EXPECT_EQ(player::PlayerInfoManager::Gems(), 150);
    EXPECT_EQ(u.button.price, 130);
    EXPECT_EQ(u.level.GetText(), "level 2");
    EXPECT_EQ(u.text.GetText(), "damage +15%");
    EXPECT_FLOAT_EQ(u.g.bullet.damgeBouns, 0.15f * u.g.bullet.damge);
}

// The wallet's gems decide, as they pay: money the player holds buys no upgrade.
TEST(MiniGameUpgrades, AffordabilityReadsTheGemsAndAPurchaseShortOfGemsIsRefused) {
    struct Case {
        const char* name;
        int gems;
        int money;
        BuyType face;
    };
    const Case cases[] = {
        {"gems enough", 100, 0, BuyType::Money},
        {"money only", 10, 5000, BuyType::Ads},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Upgrade u;
        player::PlayerInfoManager::SetGems(c.gems);
        player::PlayerInfoManager::SetMoney(c.money);
        u.button.Initialize(u.ui);
        EXPECT_EQ(u.button.buyType, c.face);
        EXPECT_EQ(u.paidFace.ActiveSelf(), c.face == BuyType::Money);
        EXPECT_EQ(u.adFace.ActiveSelf(), c.face == BuyType::Ads);
    }

    Upgrade u;
    player::PlayerInfoManager::SetGems(100);
    u.button.Initialize(u.ui);
    ASSERT_EQ(u.button.buyType, BuyType::Money);
    player::PlayerInfoManager::SetGems(60);  // spent since the face was drawn
    u.button.OnUpgrade();
    EXPECT_EQ(player::PlayerInfoManager::Gems(), 60);
    EXPECT_EQ(DataManager::Instance().gameData.levelDamge, 1);
    EXPECT_EQ(u.button.price, 100);
}

}  // namespace
}  // namespace game::minigame
