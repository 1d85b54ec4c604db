/*
 * Builds the mini-game scene in code from three JSON tables, and puts its entrance into the city
 * scene. RegisterMiniGameParts hands two build functions to the scene parts list; BuildMiniGame
 * reads the tables into row structs, registers prefab factories made from those rows, then creates
 * the ground, managers, player and UI and wires them together by pointer. Prefabs are found by
 * name, so the strings used when registering and when asking for one have to agree. Order matters
 * while building: the player exists before the screen that wires controls into it, and the game
 * manager is added last because it points at the rest.
 */
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "camera_controls/input/joystick.h"
#include "content/scenes/city_layout.h"
#include "content/scenes/control_widgets.h"
#include "content/scenes/core_scenes.h"
#include "content/scenes/scene_parts.h"
#include "core/scenes/constants.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/json/fields.h"
#include "engine/math/mathf.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "minigame/flow/audio_controller.h"
#include "minigame/flow/data_manager.h"
#include "minigame/flow/mini_game_loader.h"
#include "minigame/flow/zavere_der_game_manager.h"
#include "minigame/levels/path_script.h"
#include "minigame/levels/rocket.h"
#include "minigame/levels/sprite_bar.h"
#include "minigame/levels/zavere_der_animator_handle.h"
#include "minigame/levels/zavere_der_enemy.h"
#include "minigame/levels/zavere_der_level_manager.h"
#include "minigame/levels/zavere_der_level_object.h"
#include "minigame/levels/zavere_der_wave_enemy.h"
#include "minigame/player/animator_envent.h"
#include "minigame/player/bullet_scrpit.h"
#include "minigame/player/camera_recoil.h"
#include "minigame/player/destroy_after_time_particle.h"
#include "minigame/player/gun_script.h"
#include "minigame/player/touch_pad.h"
#include "minigame/player/tt_player.h"
#include "minigame/ui/popup_win.h"
#include "minigame/ui/screen_in_game.h"
#include "minigame/ui/spin_x.h"
#include "minigame/ui/zavere_der_ui_manager.h"
#include "minigame/upgrades/upgrade_btn.h"
#include "minigame/upgrades/upgrade_popup.h"

namespace content {

namespace {

namespace mg = game::minigame;

constexpr const char* kEnemiesTable = "MiniGame/Enemies";
constexpr const char* kLevelsTable = "MiniGame/Levels";
// The path also serves as the label handed to the row reader and printed in the warning about an
// unknown upgrade kind.
constexpr const char* kSetupTable = "MiniGame/Setup";

// ---- The tables ----

struct EnemyRow {
    // Used twice: as the name of the spawned object and, through EnemyPrefab, as the end of the
    // prefab's name. Two rows sharing a name would therefore ask for the same prefab.
    std::string name;
    mg::TypeEnemy typeEnemy = mg::TypeEnemy::Ground;
    float speed = 2.5f;
    float hp = 60;
    // radius, height and hover shape the collider in RegisterEnemy, and height and hover also
    // place the parts around the body, so changing either one moves the health bar as well.
    float radius = 0.4f;
    float height = 1.8f;
    // How high a flying enemy's body floats above the ground.
    float hover = 0;

    void Visit(engine::Fields& f) {
        f.Required("name", name);
        f("typeEnemy", typeEnemy);
        f("speed", speed);
        f("hp", hp);
        f("radius", radius);
        f("height", height);
        f("hover", hover);
    }
};

struct PathNodeRow {
    engine::Vector3 position{0, 0, 0};
    // Empty for a plain waypoint. Only a node with a value gets a PathScript component when the
    // level is built.
    std::optional<mg::PathType> marker;

    void Visit(engine::Fields& f) {
        f.Required("position", position);
        f("marker", marker);
    }
};

struct StationRow {
    mg::TypeEnemy typeEnemy = mg::TypeEnemy::All;
    std::vector<int> wavesCount;
    // Spawn points and path nodes are placed under a station object that itself sits at the level
    // root's origin, so these coordinates are in effect measured from the level root, as start and
    // end are.
    std::vector<engine::Vector3> spawnPoint;
    std::vector<PathNodeRow> path;
    std::vector<engine::Vector3> sizeEnemy;

    void Visit(engine::Fields& f) {
        f("typeEnemy", typeEnemy);
        f.Required("wavesCount", wavesCount);
        f.Required("spawnPoint", spawnPoint);
        f.Rows("path", path);
        f("sizeEnemy", sizeEnemy);
    }
};

struct LevelRow {
    std::string name;
    // Becomes the Start child of the level root; end becomes the End child. With the defaults the
    // level runs 30 units along z.
    engine::Vector3 start{0, 0, 0};
    engine::Vector3 end{0, 0, 30};
    std::vector<StationRow> stations;

    void Visit(engine::Fields& f) {
        f.Required("name", name);
        f("start", start);
        f("end", end);
        f.Rows("stations", stations);
    }
};

struct GunRow {
    float bulletsIHave = 10;
    float roundsPerSecond = 0.15f;
    float maxRecoil = 0.1f;
    float decreaseSpeed = 2;
    float recoilSpeed = 2;
    // Unlike the other gun values, this one isn't set on the GunScript: BuildPlayer puts it on the
    // bullet template the gun points to.
    float damge = 25;

    void Visit(engine::Fields& f) {
        f("bulletsIHave", bulletsIHave);
        f("roundsPerSecond", roundsPerSecond);
        f("maxRecoil", maxRecoil);
        f("decreaseSpeed", decreaseSpeed);
        f("recoilSpeed", recoilSpeed);
        f("damge", damge);
    }
};

struct UpgradeRow {
    // Chooses the button's class in BuildUpgradePopup and must be spelled exactly Damge,
    // TimeShoot, Reload or Total; other text gets a warning and no button. It also ends the
    // button's object name, as in UpgradeReload.
    std::string kind;
    int price = 100;
    float idx = 10;
    float plus = 5;
    std::string description = "-%";

    void Visit(engine::Fields& f) {
        f.Required("kind", kind);
        f("price", price);
        f("idx", idx);
        f("plus", plus);
        f("description", description);
    }
};

struct SetupRow {
    // These initial values are a playable setup in themselves, since Setup falls back to them when
    // the table is absent or can't be read. In that case there are no upgrade buttons and no
    // clips, because the lists start empty.
    std::string skyBox;
    float playerSpeed = 5;
    float lookSpeed = 0.2f;
    GunRow gun;
    // The camera's kick while the screen is held, which never settles back.
    float cameraRecoil = 0.1f;
    int winReward = 10;
    int loseReward = 5;
    std::vector<UpgradeRow> upgrades;
    std::vector<engine::AudioClip> sounds;
    std::vector<engine::AudioClip> musics;

    void Visit(engine::Fields& f) {
        f("skyBox", skyBox);
        f("playerSpeed", playerSpeed);
        f("lookSpeed", lookSpeed);
        f("gun", gun);
        f("cameraRecoil", cameraRecoil);
        f("winReward", winReward);
        f("loseReward", loseReward);
        f.Rows("upgrades", upgrades);
        f.Rows("sounds", sounds);
        f.Rows("musics", musics);
    }
};

// Reads a whole table into rows of the given type. A table that can't be loaded gives an empty
// list, so the loops over enemies or levels simply don't run and the rest of the scene is still
// built.
template <class Row>
std::vector<Row> Table(const char* path) {
    auto json = engine::World::Current().resources.LoadJson(path);
    if (!json) return {};
    return engine::ReadRows<Row>(*json, path);
}

SetupRow Setup() {
    SetupRow row;
    auto json = engine::World::Current().resources.LoadJson(kSetupTable);
    // A failed read may already have filled some fields, so the row is reset as a whole. The scene
    // then runs on a complete set of defaults and not on a mix of table values and defaults.
    if (json && !engine::ReadRow(*json, row, kSetupTable)) row = {};
    return row;
}

// Turns the table's clips into the mixer's own. A name the mixer already knows is reused, and the
// length in the table is then ignored, so opening the scene again doesn't add the clip twice. The
// returned pointers come from the mixer, not from the list passed in, which belongs to the
// caller's setup row and is gone once the scene is built.
std::vector<const engine::AudioClip*> MixerClips(const std::vector<engine::AudioClip>& clips) {
    auto& mixer = engine::World::Current().Module<engine::AudioMixer>();
    std::vector<const engine::AudioClip*> out;
    for (const engine::AudioClip& clip : clips)
        out.push_back(mixer.HasClip(clip.name) ? mixer.Clip(clip.name) : mixer.AddClip(clip.name, clip.length));
    return out;
}

// Creates an object under a parent. The position is set after parenting and as a local one, so it
// is measured from the parent and moves with it.
engine::GameObject& Child(engine::Transform& parent, const std::string& name, engine::Vector3 at) {
    engine::GameObject& g = engine::GameObject::Create(name);
    g.GetTransform().SetParent(&parent, false);
    g.GetTransform().SetLocalPosition(at);
    return g;
}

// Registration and the level manager's list both go through this function and LevelPrefab, which
// keeps the two sides in step. Change the pattern here and not at a call.
std::string EnemyPrefab(const std::string& name) {
    return "MiniGameEnemy" + name;
}
// Takes an index from 0 and names from 1: index 0 gives MiniGameLevel1.
std::string LevelPrefab(int index) {
    return fmt::format("MiniGameLevel{}", index + 1);
}

// ---- Prefabs: enemies, their rocket, the bullet and the levels ----

void RegisterEnemy(engine::World& world, const EnemyRow& row) {
    // The factory holds its own copy of the row, because it runs whenever an enemy is spawned,
    // long after the table read by BuildMiniGame has been destroyed.
    world.prefabs.Register(EnemyPrefab(row.name), [row]() -> engine::GameObject& {
        engine::GameObject& body = engine::GameObject::Create(row.name);
        body.SetTag("Enemy");
        auto& controller = body.AddComponent<engine::CharacterController>();
        controller.SetRadius(row.radius);
        controller.SetHeight(row.height);
        // The collider's centre lies half its height above the hover level, so its bottom is at
        // the hover height. With hover 3 and height 1 the centre is at 3.5 and the collider spans
        // 3 to 4; with the defaults, hover 0 and height 1.8, the centre is at 0.9 and the collider
        // rests on the ground.
        controller.SetCenter({0, row.hover + row.height / 2, 0});
        engine::Transform& t = body.GetTransform();
        engine::GameObject& model = Child(t, "Model", {0, row.hover, 0});
        model.AddComponent<engine::Animator>().SetController(
            engine::AnimatorController::Load("animators/minigame_enemy"));
        auto& handle = model.AddComponent<mg::ZavereDerAnimatorHandle>();
        // The shadow hangs from the body and not from the hovering model, so it stays at ground
        // level under a flying enemy. The 0.02 lifts it just clear of the ground's surface.
        handle.shadow = &Child(t, "Shadow", {0, 0.02f, 0});
        // Placed 0.3 above the top of the collider: 0 + 1.8 + 0.3 = 2.1 with the default sizes.
        engine::GameObject& bar = Child(t, "HpBar", {0, row.hover + row.height + 0.3f, 0});
        auto& hpBar = bar.AddComponent<mg::SpriteBar>();
        hpBar.fillbar = &Child(bar.GetTransform(), "Fill", {0, 0, 0}).GetTransform();
        // The small z offset keeps this bar out of the plane of the fill bar, which has the same x
        // and y.
        hpBar.shrinkBar = &Child(bar.GetTransform(), "Shrink", {0, 0, 0.01f}).GetTransform();
        auto& enemy = body.AddComponent<mg::ZavereDerEnemy>();
        enemy.typeEnemy = row.typeEnemy;
        enemy.speed = row.speed;
        enemy.hp = row.hp;
        // Set together with hp so that each spawned enemy starts at full health.
        enemy.currentHp = row.hp;
        enemy.characterController = &controller;
        enemy.animatorHandle = &handle;
        enemy.hpBar = &hpBar;
        // Only flying enemies are given a rocket and a point to launch it from; for the other
        // types both fields keep the component's own initial values. The launch point follows the
        // hover height, half a unit up and half a unit forward.
        if (row.typeEnemy == mg::TypeEnemy::Air) {
            enemy.rocketPrf = engine::Prefab{"MiniGameRocket"};
            enemy.RocketHolder = &Child(t, "RocketHolder", {0, row.hover + 0.5f, 0.5f}).GetTransform();
        }
        return body;
    });
}

// Registers the prefabs that don't depend on a table. Their names are repeated as plain strings
// where they are used: the rocket in RegisterEnemy, the bullet and the blood in BuildPlayer, so a
// rename has to be made in both places.
void RegisterShots(engine::World& world) {
    world.prefabs.Register("MiniGameRocket", []() -> engine::GameObject& {
        engine::GameObject& g = engine::GameObject::Create("Rocket");
        auto& rocket = g.AddComponent<mg::Rocket>();
        rocket.rocket = &Child(g.GetTransform(), "Body", {0, 0, 0});
        return g;
    });
    world.prefabs.Register("MiniGameBullet", []() -> engine::GameObject& {
        engine::GameObject& g = engine::GameObject::Create("Bullet");
        g.AddComponent<mg::BulletScrpit>();
        return g;
    });
    world.prefabs.Register("MiniGameBlood", []() -> engine::GameObject& {
        engine::GameObject& g = engine::GameObject::Create("Blood");
        g.AddComponent<mg::DestroyAfterTimeParticle>().timeToDestroy = 1;
        return g;
    });
}

void RegisterLevel(engine::World& world, int index, const LevelRow& row) {
    // As with enemies, the row is copied into the factory. Each call builds a new tree from it: a
    // root with the start and end points, and one child per station holding its spawn points and
    // route.
    world.prefabs.Register(LevelPrefab(index), [row]() -> engine::GameObject& {
        engine::GameObject& root = engine::GameObject::Create(row.name);
        auto& level = root.AddComponent<mg::ZavereDerLevelObject>();
        engine::Transform& t = root.GetTransform();
        level.startPosition = &Child(t, "Start", row.start).GetTransform();
        level.endPos = &Child(t, "End", row.end).GetTransform();
        int n = 0;
        for (const StationRow& s : row.stations) {
            engine::GameObject& g = Child(t, fmt::format("Station{}", ++n), {0, 0, 0});
            auto& station = g.AddComponent<mg::ZavereDerWaveEnemy>();
            station.typeEnemy = s.typeEnemy;
            station.wavesCount = s.wavesCount;
            station.sizeEnemy = s.sizeEnemy;
            int k = 0;
            for (const engine::Vector3& at : s.spawnPoint)
                station.spawnPoint.emplace_back(
                    &Child(g.GetTransform(), fmt::format("Spawn{}", ++k), at).GetTransform());
            // The counter is shared by the spawn points and the path nodes and starts over here,
            // so that the nodes are named from Path1.
            k = 0;
            for (const PathNodeRow& node : s.path) {
                engine::GameObject& p = Child(g.GetTransform(), fmt::format("Path{}", ++k), node.position);
                if (node.marker) p.AddComponent<mg::PathScript>().pathType = *node.marker;
                station.path.emplace_back(&p.GetTransform());
            }
            // Each station faces along its route's last leg.
            if (s.path.size() >= 2) {
                // The leg runs from the last node but one to the last, and only the last node is
                // turned. For nodes at (0, 0, 10) and (0, 0, 20) it is (0, 0, 10), which
                // normalizes to (0, 0, 1). The size check keeps size() - 2 from wrapping around on
                // a shorter route, and the length check skips two nodes at the same spot, where
                // there is no direction to normalize.
                const engine::Vector3 leg = s.path.back().position - s.path[s.path.size() - 2].position;
                if (glm::length(leg) > 0) station.path.back()->SetRotation(engine::LookRotation(glm::normalize(leg)));
            }
            // Stations are added in table order, so the order of rows in the table is the order of
            // the level's waves list.
            level.waves.emplace_back(&station);
        }
        return root;
    });
}

// ---- The screens ----

engine::Text& TextOn(const char* name, engine::GameObject& parent, const char* text, engine::Vector2 at) {
    engine::Text& label = engine::UiFactory::CreateText(name, parent, text, at);
    // Labels are drawn over buttons and the look area; with this off they don't take the presses
    // meant for what lies beneath them.
    label.raycastTarget = false;
    return label;
}

// Builds the play screen and also completes the player, which has to exist by now: the stick's
// thumb and the look area's touch pad are written into it here.
mg::ScreenInGame& BuildInGameScreen(engine::GameObject& canvas, mg::TT_Player& player) {
    engine::GameObject& root =
        engine::UiFactory::CreateRect("InGameScreen", canvas, {0, 0}, {1920, 1080}).GetGameObject();
    auto& screen = root.AddComponent<mg::ScreenInGame>();
    engine::Image& look = engine::UiFactory::CreateImage("MiniGameLookArea", root, {0, 0}, {1920, 1080});
    // Zero alpha makes the look area invisible, while it still covers the full 1920 by 1080 screen
    // for the touch pad.
    look.color = {1, 1, 1, 0};
    screen.touchPad = &look.GetGameObject().AddComponent<mg::TouchPad>();
    StickRig stick = MakeStickRig(root, "MiniGameStick", {-700, -330}, {400, 400});
    stick.area->AddComponentWith<game::camera_controls::Joystick>([&](game::camera_controls::Joystick& j) {
        j.Thumb = stick.thumb;
        j.Base = stick.base;
        j.horizontalAxisName = "MiniGameHorizontal";
        j.verticalAxisName = "MiniGameVertical";
    });
    player.thumb = &engine::RectTransform::Of(*stick.thumb);
    player.touchPad = screen.touchPad;
    screen.playButton = &engine::UiFactory::CreateButton("MiniGamePlayButton", root, {0, -200}, {400, 150});
    screen.homeButton = &engine::UiFactory::CreateButton("MiniGameHomeButton", root, {-860, 440}, {120, 120});
    screen.countTxt = &TextOn("AmmoCount", root, "x0", {760, -440});
    screen.monneyTxt = &TextOn("GemsText", root, "0", {760, 440});
    screen.level = &TextOn("LevelText", root, "Level 1", {0, 440});
    screen.pointAtk = &engine::UiFactory::CreateImage("AimMark", root, {0, 0}, {60, 60}).GetGameObject();
    screen.pointAtk->SetActive(false);
    engine::Image& die = engine::UiFactory::CreateImage("DeathOverlay", root, {0, 0}, {1920, 1080});
    // The overlay covers the whole screen, so it must not catch touches, or it would stand in the
    // way of the stick, the look area and the buttons.
    die.raycastTarget = false;
    screen.die = &die.GetGameObject();
    return screen;
}

// Builds one upgrade card. Kind is the component class to put on the button and must have the
// fields filled in below; the text and price fields come from the table row, so the four kinds
// differ here only in their class.
template <class Kind>
Kind& UpgradeButton(engine::GameObject& popup, const UpgradeRow& row, engine::Vector2 at) {
    engine::Button& button = engine::UiFactory::CreateButton("Upgrade" + row.kind, popup, at, {360, 420});
    engine::GameObject& g = button.GetGameObject();
    auto& kind = g.AddComponent<Kind>();
    kind.upgradeBtn = &button;
    kind.levelTxt = &TextOn("LevelText", g, "level 1", {0, 150});
    kind.desTxt = &TextOn("Description", g, "", {0, 0});
    kind.priceTxt = &TextOn("Price", g, "", {0, -150});
    engine::GameObject& paid = engine::UiFactory::CreateImage("PaidFace", g, {0, -150}, {200, 80}).GetGameObject();
    engine::GameObject& ad = engine::UiFactory::CreateImage("AdFace", g, {0, -150}, {200, 80}).GetGameObject();
    // Both faces lie on top of the button, at the same spot as the price text. With raycasts off,
    // a press on them reaches the button.
    paid.GetComponent<engine::Image>()->raycastTarget = false;
    ad.GetComponent<engine::Image>()->raycastTarget = false;
    // The order counts: the paid face is entry 0 and the ad face entry 1.
    kind.buyTypeObjs = {&paid, &ad};
    kind.price = row.price;
    kind.idx = row.idx;
    kind.plus = row.plus;
    kind.description = row.description;
    return kind;
}

mg::UpgradePopup& BuildUpgradePopup(engine::GameObject& canvas, const SetupRow& setup) {
    engine::GameObject& root =
        engine::UiFactory::CreateImage("UpgradePopup", canvas, {0, 0}, {1600, 800}).GetGameObject();
    auto& popup = root.AddComponent<mg::UpgradePopup>();
    // Centres are 380 apart and a card is 360 wide, which leaves gaps of 20. The row of four spans
    // -750 to 750 and so fits the popup's width of 1600.
    const engine::Vector2 places[] = {{-570, 0}, {-190, 0}, {190, 0}, {570, 0}};
    int i = 0;
    for (const UpgradeRow& row : setup.upgrades) {
        // The place is taken before the kind is looked at, so a row of unknown kind leaves its
        // place empty and the later cards don't move up. With Damge, an unknown kind and Reload,
        // the Reload card is at x 190. The remainder keeps the index within the four places.
        const engine::Vector2 at = places[i++ % 4];
        // Each branch stores the card twice: in the popup's field for that kind and in the common
        // list, which follows table order. A new kind needs a branch here that does both.
        if (row.kind == "Damge") {
            popup.damgeUpgrade = &UpgradeButton<mg::DamgeUpgrade>(root, row, at);
            popup.upgradeBtns.emplace_back(popup.damgeUpgrade.Get());
        } else if (row.kind == "TimeShoot") {
            popup.timeShootUpgrade = &UpgradeButton<mg::TimeShootUpgrade>(root, row, at);
            popup.upgradeBtns.emplace_back(popup.timeShootUpgrade.Get());
        } else if (row.kind == "Reload") {
            popup.reloadUpgrade = &UpgradeButton<mg::ReloadUpgrade>(root, row, at);
            popup.upgradeBtns.emplace_back(popup.reloadUpgrade.Get());
        } else if (row.kind == "Total") {
            popup.totalUpgrade = &UpgradeButton<mg::TotalUpgrade>(root, row, at);
            popup.upgradeBtns.emplace_back(popup.totalUpgrade.Get());
        } else {
            engine::Log::Warning(std::string(kSetupTable) + ": no upgrade kind \"" + row.kind + "\"");
        }
    }
    popup.closeBtn = &engine::UiFactory::CreateButton("UpgradeCloseButton", root, {700, 330}, {120, 120});
    // The popup starts hidden, after its buttons have been created and wired. The win and lose
    // popups end the same way.
    root.SetActive(false);
    return popup;
}

// Builds the bonus bar with its arrow and multiplier text. The win and lose popups each get one of
// their own, told apart by the name passed in.
mg::SpinX& BuildArrow(engine::GameObject& popup, const char* name) {
    engine::GameObject& bar = engine::UiFactory::CreateRect(name, popup, {0, 120}, {500, 60}).GetGameObject();
    auto& spin = bar.AddComponent<mg::SpinX>();
    spin.ArrowObj = &engine::UiFactory::CreateImage("Arrow", bar, {0, 0}, {20, 60}).GetTransform();
    spin.countBonusTxt = &TextOn("Multiplier", bar, "X5", {0, 60});
    return spin;
}

mg::PopupWin& BuildWinPopup(engine::GameObject& canvas, const SetupRow& setup) {
    engine::GameObject& root = engine::UiFactory::CreateImage("WinPopup", canvas, {0, 0}, {900, 700}).GetGameObject();
    auto& win = root.AddComponent<mg::PopupWin>();
    win.reward = setup.winReward;
    win.moneyTxt = &TextOn("WinMoney", root, "", {0, 250});
    win.spinX = &BuildArrow(root, "WinArrow");
    win.nextBtn = &engine::UiFactory::CreateButton("WinNextButton", root, {-200, -250}, {300, 110});
    // The label is created as a child of the next button, so nextBtn has to be assigned first.
    win.nextTxt = &TextOn("WinNextText", win.nextBtn->GetGameObject(), "Next", {0, 0});
    win.bonusBtn = &engine::UiFactory::CreateButton("WinBonusButton", root, {200, -250}, {300, 110});
    root.SetActive(false);
    return win;
}

mg::PopupLose& BuildLosePopup(engine::GameObject& canvas, const SetupRow& setup) {
    engine::GameObject& root = engine::UiFactory::CreateImage("LosePopup", canvas, {0, 0}, {900, 700}).GetGameObject();
    auto& lose = root.AddComponent<mg::PopupLose>();
    lose.reward = setup.loseReward;
    lose.moneyTxt = &TextOn("LoseMoney", root, "", {0, 250});
    lose.spinX = &BuildArrow(root, "LoseArrow");
    lose.retryBtn = &engine::UiFactory::CreateButton("LoseRetryButton", root, {-200, -250}, {300, 110});
    lose.bonusBtn = &engine::UiFactory::CreateButton("LoseBonusButton", root, {200, -250}, {300, 110});
    root.SetActive(false);
    return lose;
}

// ---- The scene ----

mg::TT_Player& BuildPlayer(const SetupRow& setup) {
    engine::GameObject& body = engine::GameObject::Create("MiniGamePlayer");
    auto& controller = body.AddComponent<engine::CharacterController>();
    controller.SetRadius(0.3f);
    controller.SetHeight(1.8f);
    // Half of the height of 1.8, which puts the bottom of the collider at the body's origin.
    controller.SetCenter({0, 0.9f, 0});
    auto& player = body.AddComponent<mg::TT_Player>();
    player.speed = setup.playerSpeed;
    player.lookSpeed = setup.lookSpeed;
    player.characterController = &controller;
    engine::Transform& t = body.GetTransform();
    player.pointCheckDir = &Child(t, "PointCheckDir", {0, 0, 0}).GetTransform();
    engine::GameObject& camera = Child(t, "Camera", {0, 1.6f, 0});
    auto& recoil = camera.AddComponent<mg::CameraRecoil>();
    recoil.maxRecoil = setup.cameraRecoil;
    recoil.Initialize();
    player.cameraPL = &camera.GetTransform();
    engine::GameObject& hands = Child(camera.GetTransform(), "Hands", {0, 0, 0});
    hands.AddComponent<engine::Animator>().SetController(engine::AnimatorController::Load("animators/minigame_hands"));
    hands.AddComponent<mg::Animator_Envent>();
    auto& gun = hands.AddComponent<mg::GunScript>();
    // Finds the Animator added to the hands just above, so that line has to stay ahead of this
    // one.
    gun.handAnimator = hands.GetComponent<engine::Animator>();
    gun.bulletSpawnPlace = &Child(hands.GetTransform(), "BulletSpawn", {0, 0, 0.6f}).GetTransform();
    gun.bulletPrefab = engine::Prefab{"MiniGameBullet"};
    gun.bulletsIHave = setup.gun.bulletsIHave;
    gun.roundsPerSecond = setup.gun.roundsPerSecond;
    gun.maxRecoil = setup.gun.maxRecoil;
    gun.decreaseSpeed = setup.gun.decreaseSpeed;
    gun.recoilSpeed = setup.gun.recoilSpeed;
    // The MiniGameBullet prefab is registered without damage or blood effect. The values from the
    // setup go on this separate object, which the gun refers to through its bullet field; it is
    // kept inactive because it only holds values and isn't a shot in flight.
    engine::GameObject& bulletTemplate = engine::GameObject::Create("BulletTemplate");
    auto& bullet = bulletTemplate.AddComponent<mg::BulletScrpit>();
    bullet.damge = setup.gun.damge;
    bullet.bloodEffect = engine::Prefab{"MiniGameBlood"};
    bulletTemplate.SetActive(false);
    gun.bullet = &bullet;
    player.gunScript = &gun;
    return player;
}

void BuildMiniGame(engine::Scene&) {
    engine::World& world = engine::World::Current();
    const SetupRow setup = Setup();
    const std::vector<EnemyRow> enemies = Table<EnemyRow>(kEnemiesTable);
    const std::vector<LevelRow> levels = Table<LevelRow>(kLevelsTable);
    // Registration happens once per world: when the scene is opened again the names are already
    // there. The bullet's name stands for the whole group, as all of these prefabs are registered
    // together. The factories keep the rows they were first given, so enemy and level tables
    // changed later don't alter them, while the setup row is read and applied on each build.
    if (!world.prefabs.Has("MiniGameBullet")) {
        RegisterShots(world);
        for (const EnemyRow& row : enemies) RegisterEnemy(world, row);
        for (size_t i = 0; i < levels.size(); ++i) RegisterLevel(world, static_cast<int>(i), levels[i]);
    }

    // The ground everything stands and runs on.
    StaticBox("MiniGameGround", nullptr, {0, -0.5f, 30}, {80, 1, 120}, "Terrain").SetTag("Ground");

    engine::GameObject& managers = engine::GameObject::Create("VuvuzoRazuder");
    auto& audio = managers.AddComponent<mg::AudioController>();
    audio.soundsFX = MixerClips(setup.sounds);
    audio.musics = MixerClips(setup.musics);
    audio.musicSource = &Child(managers.GetTransform(), "Music", {0, 0, 0}).AddComponent<engine::AudioSource>();
    audio.soundSource = &Child(managers.GetTransform(), "Sounds", {0, 0, 0}).AddComponent<engine::AudioSource>();
    auto& data = managers.AddComponent<mg::DataManager>();
    auto& levelManager = Child(managers.GetTransform(), "Levels", {0, 0, 0}).AddComponent<mg::ZavereDerLevelManager>();
    for (const EnemyRow& row : enemies)
        levelManager.enemyPrefabs.push_back({engine::Prefab{EnemyPrefab(row.name)}, row.typeEnemy});
    // Filled in table order, so position i in this list is row i of the levels table, under the
    // prefab name ending in i + 1.
    for (size_t i = 0; i < levels.size(); ++i)
        levelManager.levelObjects.push_back(engine::Prefab{LevelPrefab(static_cast<int>(i))});

    mg::TT_Player& player = BuildPlayer(setup);

    engine::Canvas& canvas = engine::UiFactory::CreateCanvas("MiniGameCanvas");
    auto& ui = canvas.GetGameObject().AddComponent<mg::ZavereDerUIManager>();
    ui.screens.emplace_back(&BuildInGameScreen(canvas.GetGameObject(), player));
    ui.popups.emplace_back(&BuildUpgradePopup(canvas.GetGameObject(), setup));
    ui.popups.emplace_back(&BuildWinPopup(canvas.GetGameObject(), setup));
    ui.popups.emplace_back(&BuildLosePopup(canvas.GetGameObject(), setup));

    // Added after everything else because it is given pointers to the player, level manager, UI
    // and data manager created above.
    auto& manager = managers.AddComponent<mg::ZavereDerGameManager>();
    manager.player = &player;
    manager.levelManager = &levelManager;
    manager.zavereDerUIManager = &ui;
    manager.dataManager = &data;
    manager.skyBox = setup.skyBox;
}

// ---- The city's entrance ----

// On the east sidewalk beside the hero's start point, off the ways the stories walk and fly from
// it; the player comes back a few steps south of it.
constexpr engine::Vector3 kEntrance{7, 0, 84};
constexpr engine::Vector3 kEntranceReturn{7, 0, 78};

[[maybe_unused]] void BuildEntrance(engine::Scene&) {
    engine::GameObject& entrance = engine::GameObject::Create("MiniGameLoader");
    entrance.GetTransform().SetPosition(kEntrance);
    auto& loader = entrance.AddComponent<mg::MiniGameLoader>();
    // A separate object and not a child of the entrance, so its position is set in world space. It
    // lies 6 units from the loader along z.
    engine::GameObject& back = engine::GameObject::Create("MiniGameReturnPoint");
    back.GetTransform().SetPosition(kEntranceReturn);
    loader.returnPosition = &back.GetTransform();
}

}  // namespace

void RegisterMiniGameParts(SceneParts& parts) {
    using game::core::Constants;
    // The same feature is hooked into two scenes: the mini-game's own scene gets the full build,
    // while the city only gets the entrance and its return point.
    parts.Add(Constants::SceneName(Constants::Scenes::VuvuzoRazuder), PartOrder::Managers, "mini-game", BuildMiniGame);
    parts.Add(Constants::SceneName(Constants::Scenes::Game), PartOrder::Quality, "mini-game entrance", BuildEntrance);
}

}  // namespace content
