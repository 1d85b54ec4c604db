/*
 * Builds the hero's share of the HUD in three steps that can run as scene parts: the offers, the
 * stat bars with the upgrade screen, and the death screen with its respawn points. Each step first
 * looks up the HUD and the objects it serves, and if one it needs is missing it logs an error and
 * returns before building anything. The hero, the death manager and the running mission are made
 * elsewhere; this code makes their views and hands them references. Clicks travel the other way,
 * through listeners that hold a Ref and check it before each call.
 */
#include "content/scenes/player_hud_parts.h"

#include <memory>
#include <string>
#include <vector>

#include "content/scenes/city_layout.h"
#include "content/scenes/core_scenes.h"
#include "core/utilities/game_event.h"
#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "interface/helpful_ads/free_money_manager.h"
#include "interface/helpful_ads/helpful_ads.h"
#include "interface/helpful_ads/helpfull_ads_manager.h"
#include "interface/helpful_ads/time_ads.h"
#include "interface/hud/danger_indicator.h"
#include "interface/minimap/mini_map.h"
#include "interface/panels/menu_panel_manager.h"
#include "interface/panels/tab_view_controller.h"
#include "interface/panels/universal_yes_no_panel.h"
#include "missions/extra/extra_mission_game_play.h"
#include "player/body/cheat_manager.h"
#include "player/body/player.h"
#include "player/body/player_die_manager.h"
#include "player/body/player_killer.h"
#include "player/progress/stat_bar.h"
#include "player/progress/stat_group_button.h"
#include "player/progress/stat_icon.h"
#include "player/progress/stat_item_view.h"
#include "player/progress/upgrade_manager.h"

namespace content {
namespace {

using game::player::StatsList;

constexpr const char* kTabTemplate = "StatGroupButton";
constexpr const char* kRowTemplate = "StatItemView";
// The pips' spacing and their holder's width in the row template are set out for this count, so a
// change here needs a new layout there.
constexpr int kPips = 6;

// Stretches over the whole parent: the anchors take its corners and the zero size delta adds
// nothing. The panel is returned active, so a caller that wants it hidden at first has to switch
// it off.
engine::GameObject& FullPanel(const char* name, engine::GameObject& parent, engine::Color colour) {
    engine::Image& image = engine::UiFactory::CreateImage(name, parent);
    engine::RectTransform& rect = engine::RectTransform::Of(image.GetGameObject());
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    image.color = colour;
    return image.GetGameObject();
}

// Makes an empty object that only marks a place. It has no parent, so the position given is the
// world position.
engine::Transform& Point(const std::string& name, engine::Vector3 at) {
    engine::GameObject& g = engine::GameObject::Create(name);
    g.GetTransform().SetPosition(at);
    return g.GetTransform();
}

// A bar: a slider with its fill, a text over it and a blinking overlay.
game::player::StatBar& Bar(const char* name, engine::GameObject& parent, engine::Vector2 at, engine::Color colour,
                           const char* prefix) {
    // This image is the bar itself: the slider and the StatBar sit on it, and the fill, the
    // overlay and the text are its children. They are made in that order so that the text ends up
    // on top.
    engine::Image& back = engine::UiFactory::CreateImage(name, parent, at, {420, 36});
    back.color = {0, 0, 0, 0.5f};
    back.raycastTarget = false;
    engine::Image& fill = engine::UiFactory::CreateImage("Fill", back.GetGameObject(), {0, 0}, {420, 36});
    fill.raycastTarget = false;
    engine::Slider& slider = back.GetGameObject().AddComponent<engine::Slider>();
    slider.SetInteractable(false);
    // The fill has the same 420 by 36 size as the back, so a full slider covers it completely.
    slider.fillRect.Reset(&engine::RectTransform::Of(fill.GetGameObject()));
    engine::Image& blink = engine::UiFactory::CreateImage("Blink", back.GetGameObject(), {0, 0}, {420, 36});
    // The overlay starts fully transparent and stays unseen until its animator changes it.
    blink.color = {1, 1, 1, 0};
    blink.raycastTarget = false;
    blink.GetGameObject().AddComponent<engine::Animator>();
    engine::Text& text = engine::UiFactory::CreateText("Text", back.GetGameObject(), "", {0, 0}, {400, 30});
    text.raycastTarget = false;
    return back.GetGameObject().AddComponentWith<game::player::StatBar>([&](game::player::StatBar& b) {
        // The fill's colour is not set on the image here; it is passed on as BarColor, with
        // DoSetColor telling the StatBar to apply it.
        b.DoSetColor = true;
        b.BarColor = colour;
        b.displayText.Reset(&text);
        b.prefix = prefix;
    });
}

void RegisterUpgradeTemplates(engine::World& world) {
    // One check covers both templates, since they are registered together. The upgrade screen can
    // then be built again in the same world without registering them twice.
    if (world.prefabs.Has(kTabTemplate)) return;
    world.prefabs.Register(kTabTemplate, []() -> engine::GameObject& {
        engine::GameObject& g = engine::GameObject::Create(kTabTemplate);
        engine::RectTransform::Of(g).SetSizeDelta({260, 90});
        auto& background = g.AddComponent<engine::Image>();
        auto& button = g.AddComponent<engine::Button>();
        // In the tab's 260 units the icon covers -120 to -60 and the title -60 to 120. They touch
        // without overlapping, so a larger icon needs the title moved.
        engine::Image& icon = engine::UiFactory::CreateImage("Icon", g, {-90, 0}, {60, 60});
        engine::Text& title = engine::UiFactory::CreateText("Title", g, "", {30, 0}, {180, 40});
        return g
            .AddComponentWith<game::player::StatGroupButton>([&](game::player::StatGroupButton& t) {
                t.m_Text.Reset(&title);
                t.m_Icon.Reset(&icon);
                t.m_Button.Reset(&button);
                t.m_Background.Reset(&background);
            })
            .GetGameObject();
    });
    world.prefabs.Register(kRowTemplate, []() -> engine::GameObject& {
        engine::GameObject& g = engine::GameObject::Create(kRowTemplate);
        engine::RectTransform::Of(g).SetSizeDelta({1000, 100});
        engine::Image& icon = engine::UiFactory::CreateImage("Icon", g, {-440, 0}, {80, 80});
        engine::Text& description = engine::UiFactory::CreateText("Description", g, "", {-200, 0}, {360, 40});
        engine::GameObject& pips = engine::UiFactory::CreateRect("Levels", g, {150, 0}, {420, 60}).GetGameObject();
        std::vector<engine::Ref<engine::Image>> levels;
        for (int i = 0; i < kPips; ++i) {
            // The six pips stand 70 apart, from -175 to 175. At 50 wide they cover -200 to 200 of
            // a holder that reaches from -210 to 210; a seventh, at 245, would fall outside.
            engine::Image& pip = engine::UiFactory::CreateImage("Level" + std::to_string(i), pips,
                                                                {-175 + 70.0f * static_cast<float>(i), 0}, {50, 50});
            // Pips start as locked. The sprite for an unlocked level is given to the
            // UpgradeManager when the screen is built.
            pip.SetSprite("pip_off");
            levels.emplace_back(&pip);
        }
        engine::Button& raise = engine::UiFactory::CreateButton("RaiseButton", g, {430, 0}, {120, 80});
        return g
            .AddComponentWith<game::player::StatItemView>([&](game::player::StatItemView& v) {
                // The pips are in order from left to right, so an index in this list is also the
                // position in the row.
                v.levels = levels;
                v.m_Icon.Reset(&icon);
                v.m_RaiseButton.Reset(&raise);
                v.m_DescriptionText.Reset(&description);
                v.m_LevelHolder.Reset(&pips);
            })
            .GetGameObject();
    });
}

// Gives each stat its icon and its name on the screen. The twelve stats here are the same twelve
// that UpgradeGroups spreads over its tabs; one added there needs an entry here too, or its row
// has no icon or name to show.
std::shared_ptr<game::player::StatIconList> StatDefinitions() {
    return std::make_shared<game::player::StatIconList>(std::vector<game::player::StatIcon>{
        {"stat_health", StatsList::Health, "Health", 0, 0},
        {"stat_regeneration", StatsList::HealthRegeneration, "Regeneration", 0, 0},
        {"stat_stamina", StatsList::Stamina, "Stamina", 0, 0},
        {"stat_melee", StatsList::MeleeWeaponDamage, "Melee damage", 0, 0},
        {"stat_melee_speed", StatsList::MeleeWeaponAttackSpeed, "Melee speed", 0, 0},
        {"stat_scatter", StatsList::ScatterBullets, "Accuracy", 0, 0},
        {"stat_bullets", StatsList::BulletsDefence, "Bullet defence", 0, 0},
        {"stat_energy", StatsList::EnergyDefence, "Energy defence", 0, 0},
        {"stat_explosions", StatsList::ExplosionsDefence, "Explosion defence", 0, 0},
        {"stat_armor", StatsList::Armor, "Armour", 0, 0},
        {"stat_fly", StatsList::SuperFlySpeedMult, "Flight speed", 0, 0},
        {"stat_driving", StatsList::DrivingMaxSpeed, "Driving speed", 0, 0},
    });
}

// Sorts the stats into tabs of 3, 3, 4 and 2, with no stat in two groups. "Body" is first, which
// matches the text the screen's title starts with.
std::vector<std::shared_ptr<game::player::UpgradeGroup>> UpgradeGroups() {
    using game::player::UpgradeGroup;
    return {
        std::make_shared<UpgradeGroup>(
            std::vector<StatsList>{StatsList::Health, StatsList::HealthRegeneration, StatsList::Stamina}, "group_body",
            "Body"),
        std::make_shared<UpgradeGroup>(
            std::vector<StatsList>{StatsList::MeleeWeaponDamage, StatsList::MeleeWeaponAttackSpeed,
                                   StatsList::ScatterBullets},
            "group_combat", "Combat"),
        std::make_shared<UpgradeGroup>(std::vector<StatsList>{StatsList::BulletsDefence, StatsList::EnergyDefence,
                                                              StatsList::ExplosionsDefence, StatsList::Armor},
                                       "group_defence", "Defence"),
        std::make_shared<UpgradeGroup>(std::vector<StatsList>{StatsList::SuperFlySpeedMult, StatsList::DrivingMaxSpeed},
                                       "group_moves", "Moves")};
}

}  // namespace

void BuildOffers(engine::Scene&) {
    engine::GameObject* game = engine::GameObject::Find(kHudGame);
    if (game == nullptr) {
        engine::Log::Error("player: the HUD has no Game area for the offers");
        return;
    }
    // The header, the message and both buttons are children of this panel, so switching it on or
    // off shows or hides the whole offer.
    engine::GameObject& content = FullPanel("OfferPanel", *game, {0, 0, 0, 0.7f});
    engine::GameObject& header =
        engine::UiFactory::CreateRect("OfferHeader", content, {0, 200}, {800, 80}).GetGameObject();
    engine::Text& headerText = engine::UiFactory::CreateText("OfferHeaderText", header, "", {0, 0}, {800, 60});
    engine::Text& message = engine::UiFactory::CreateText("OfferMessage", content, "", {0, 60}, {900, 120});
    engine::Button& yes = engine::UiFactory::CreateButton("OfferYesButton", content, {-200, -150}, {300, 110});
    engine::Button& no = engine::UiFactory::CreateButton("OfferNoButton", content, {200, -150}, {300, 110});
    content.SetActive(false);
    // The panel's component sits on the HUD's Game object and not on the content it shows, so it
    // stays active while the offer is hidden.
    auto& panel =
        game->AddComponentWith<game::interface::UniversalYesNoPanel>([&](game::interface::UniversalYesNoPanel& p) {
            p.m_MasterBackground.Reset(yes.GetGameObject().GetComponent<engine::Image>());
            p.m_SlaveBackground.Reset(no.GetGameObject().GetComponent<engine::Image>());
            p.Content.Reset(&content);
            p.HeaderContent.Reset(&header);
            p.HeaderText.Reset(&headerText);
            p.MessageText.Reset(&message);
            p.YesButton.Reset(&yes);
        });
    engine::Ref<game::interface::UniversalYesNoPanel> ref(&panel);
    // The listeners stay with the buttons after this function returns, so they copy the Ref and do
    // nothing if the panel has gone.
    yes.onClick.AddListener([ref] {
        if (ref) ref->YesClick();
    });
    no.onClick.AddListener([ref] {
        if (ref) ref->NoClick();
    });

    // The running mission's second-chance popup: play waits on it when the hero's health runs out.
    if (auto* mission = engine::FindObjectOfType<game::missions::ExtraMissionGamePlay>(true)) {
        // The popup is built only when there is such a mission in the scene. Its absence is not an
        // error, and the rest of the offers are built either way.
        engine::GameObject& chance = FullPanel("SecondChancePanel", *game, {0, 0, 0, 0.7f});
        engine::UiFactory::CreateText("SecondChanceText", chance, "Second chance?", {0, 100}, {800, 80});
        engine::Ref<game::missions::ExtraMissionGamePlay> missionRef(mission);
        engine::UiFactory::CreateButton("SecondChanceYesButton", chance, {-200, -100}, {300, 110})
            .onClick.AddListener([missionRef] {
                if (missionRef) missionRef->TakeSecondChance();
            });
        engine::UiFactory::CreateButton("SecondChanceNoButton", chance, {200, -100}, {300, 110})
            .onClick.AddListener([missionRef] {
                if (missionRef) missionRef->DeclineSecondChance();
            });
        chance.SetActive(false);
        // The mission receives the popup already hidden and with both buttons wired, so it only
        // has to show it.
        mission->secondChancePopup.Reset(&chance);
    }

    // The offers of help for a rewarded ad: the free resurrection, more time for a timed quest
    // and the free money of the HUD's button.
    engine::GameObject& helps = engine::GameObject::Create("HelpfullAdsManager");
    // Puts each offer on an object of its own below the manager's object. The false keeps the new
    // object's local placement instead of its place in the world.
    auto offer = [&helps](const char* name) -> engine::GameObject& {
        engine::GameObject& g = engine::GameObject::Create(name);
        g.GetTransform().SetParent(&helps.GetTransform(), false);
        return g;
    };
    offer("RessurectAds").AddComponent<game::interface::RessurectAds>().Message =
        "Watch a video to come back for free?";
    offer("TimeAds").AddComponent<game::interface::TimeAds>().Message = "Watch a video for more time?";
    offer("FreeMoneyAds").AddComponentWith<game::interface::MoneyAds>([](game::interface::MoneyAds& m) {
        // The 300 is only text. No amount is set here, so the message has to agree with what the
        // offer pays.
        m.Message = "Watch a video for 300 money?";
        m.AdsType = game::interface::HelpfullAdsType::FreeMoney;
    });
    // Added once the three offers are in place. No reference to them is passed, so their place
    // under the same object is the only link made here.
    helps.AddComponent<game::interface::HelpfullAdsManager>();

    // The free-money button at the top, shown while an offer can be made.
    engine::Button& money = engine::UiFactory::CreateButton("FreeMoneyButton", *game, {-305, 490}, {100, 80});
    // Hidden until the FreeMoneyManager decides otherwise. That component sits on the manager's
    // object and not on the button, so it keeps running while the button is off.
    money.GetGameObject().SetActive(false);
    auto& freeMoney = helps.AddComponentWith<game::interface::FreeMoneyManager>(
        [&](game::interface::FreeMoneyManager& f) { f.MoneyButton = &money.GetGameObject(); });
    engine::Ref<game::interface::FreeMoneyManager> freeMoneyRef(&freeMoney);
    money.onClick.AddListener([freeMoneyRef] {
        if (freeMoneyRef) freeMoneyRef->ButtonClick();
    });
}

void BuildStatsHud(engine::Scene&) {
    engine::GameObject* game = engine::GameObject::Find(kHudGame);
    auto* body = engine::FindObjectOfType<game::player::Player>(true);
    if (game == nullptr || body == nullptr) {
        // A missing hero also stops the upgrade screen and the danger warning, which are built
        // further down in this function.
        engine::Log::Error("player: no HUD or hero for the stat bars");
        return;
    }
    // The bars at the top left, the armour's over the health's.
    game::player::StatBar& health = Bar("HealthBar", *game, {-700, 500}, {0.85f, 0.1f, 0.1f, 1}, "");
    // Armour and health share one place on purpose: the armour bar is made second and covers the
    // health bar, which learns of it through topLayer. The stamina bar is 45 lower, which leaves 9
    // units between bars that are 36 high.
    game::player::StatBar& armour = Bar("ArmorBar", *game, {-700, 500}, {0.3f, 0.5f, 1, 1}, "Armor");
    game::player::StatBar& stamina = Bar("StaminaBar", *game, {-700, 455}, {1, 0.8f, 0.1f, 1}, "");
    health.topLayer.Reset(&armour);
    // The bars are first connected to the stats, so that later changes reach them, and then set up
    // with the present maximum and current values. Without the second step they would have no
    // values until a stat first changed.
    body->Health.SetStatDisplay(&health);
    body->Armor().SetStatDisplay(&armour);
    body->stats.stamina.SetStatDisplay(&stamina);
    armour.Setup(body->Armor().Max, body->Armor().Current);
    health.Setup(body->Health.Max, body->Health.Current);
    stamina.Setup(body->stats.stamina.Max, body->stats.stamina.Current);

    // The warning shown while the hero flies too high or the car sinks: a red flash over the
    // screen, which pulses, with its word.
    engine::Image& danger = engine::UiFactory::CreateImage("DangerPanel", *game);
    engine::RectTransform::Of(danger.GetGameObject()).SetAnchors({0, 0}, {1, 1});
    engine::RectTransform::Of(danger.GetGameObject()).SetSizeDelta({0, 0});
    // The starting alpha equals the indicator's MaxAlpha, so the flash begins at its strongest and
    // pulses between 0.6 and 0.1.
    danger.color = {1, 0, 0, 0.6f};
    danger.raycastTarget = false;
    engine::UiFactory::CreateText("DangerText", danger.GetGameObject(), "Danger!", {0, 300}, {500, 80}).raycastTarget =
        false;
    // The indicator sits on the Game object so that it can work while its panel is switched off.
    game->AddComponentWith<game::interface::DangerIndicator>([&](game::interface::DangerIndicator& d) {
        d.Panel.Reset(&danger.GetGameObject());
        d.MaxAlpha = 0.6f;
        d.MinAlpha = 0.1f;
        d.Duration = 0.5f;
    });

    // The upgrade screen: tabs of stat groups at the top, rows below, opened from the HUD.
    RegisterUpgradeTemplates(engine::World::Current());
    // The tabs' holder and the rows' holder start empty. The UpgradeManager is given both, along
    // with the two templates to fill them from.
    engine::GameObject& screen = FullPanel("UpgradePanel", *game, {0, 0, 0, 0.85f});
    engine::GameObject& tabs =
        engine::UiFactory::CreateRect("UpgradeTabs", screen, {0, 400}, {1200, 100}).GetGameObject();
    engine::GameObject& rows =
        engine::UiFactory::CreateRect("UpgradeRows", screen, {0, -50}, {1100, 700}).GetGameObject();
    engine::Text& title = engine::UiFactory::CreateText("UpgradeTitle", screen, "Body", {0, 480}, {600, 60});
    engine::Button& info = engine::UiFactory::CreateButton("UpgradeInfoButton", screen, {700, 480}, {120, 80});
    engine::Button& close = engine::UiFactory::CreateButton("CloseUpgradeButton", screen, {860, 480}, {120, 80});
    auto& tabBar = tabs.AddComponentWith<game::interface::TabViewController>(
        [](game::interface::TabViewController& t) { t.m_AutoControlTabs = false; });
    // Switched off before the UpgradeManager is added, so the manager joins a hidden screen and
    // has its fields filled before the player first opens it.
    screen.SetActive(false);
    auto& upgrades = screen.AddComponentWith<game::player::UpgradeManager>([&](game::player::UpgradeManager& m) {
        m.unlockedSprite = "pip_on";
        m.m_StatGroups = UpgradeGroups();
        m.m_StatDefenition = StatDefinitions();
        m.m_StatList = UpgradeTable(engine::World::Current());
        m.m_TabController.Reset(&tabBar);
        m.m_StatGroupButtonObject = engine::Prefab{kTabTemplate};
        m.m_TabButtonHolder.Reset(&tabs.GetTransform());
        m.m_StatItemViewObject = engine::Prefab{kRowTemplate};
        m.m_ContentHolder.Reset(&rows.GetTransform());
        m.m_Title.Reset(&title);
    });
    engine::Ref<game::player::UpgradeManager> screenRef(&upgrades);
    // Opening and closing need only the screen's object, so those two buttons hold a Ref to it and
    // not to the manager.
    engine::Ref<engine::GameObject> screenObject(&screen);
    info.onClick.AddListener([screenRef] {
        if (screenRef) screenRef->HideOrShowSkillInfo();
    });
    close.onClick.AddListener([screenObject] {
        if (engine::GameObject* s = screenObject.Get()) s->SetActive(false);
    });
    // This button is on the HUD and not on the screen, because a button inside the hidden screen
    // could not be pressed to open it.
    engine::UiFactory::CreateButton("UpgradeButton", *game, {-860, 380}, {160, 80}).onClick.AddListener([screenObject] {
        if (engine::GameObject* s = screenObject.Get()) s->SetActive(true);
    });
}

void BuildDeathScreen(engine::Scene&) {
    engine::GameObject* game = engine::GameObject::Find(kHudGame);
    engine::GameObject* controls = HudObject("Controls");
    auto* deaths = engine::FindObjectOfType<game::player::PlayerDieManager>(true);
    if (game == nullptr || controls == nullptr || deaths == nullptr) {
        // The three lookups are checked together, before anything is changed, so the death manager
        // is not left with only some of its links set.
        engine::Log::Error("player: no HUD controls or death manager for the death screen");
        return;
    }
    // The death panel goes through the controls' panel switcher; the dark cover and the typed
    // message lie over the whole HUD and let touches through.
    engine::GameObject& deadPanel = engine::UiFactory::CreateRect("DeadPanel", *controls).GetGameObject();
    engine::Animator& deadAnimator = deadPanel.AddComponent<engine::Animator>();
    deadPanel.SetActive(false);
    engine::GameObject& black = FullPanel("DeathBlackScreen", *game, {0, 0, 0, 0});
    // The cover starts at alpha 0 but spans the whole HUD. As a raycast target it would swallow
    // every touch during play without being seen.
    black.GetComponent<engine::Image>()->raycastTarget = false;
    // Made after the black cover so that it lies over it and stays readable when the screen is
    // dark.
    engine::Text& message = engine::UiFactory::CreateText("DeadMessage", *game, "", {0, 0}, {900, 140});
    message.raycastTarget = false;

    // The switcher is expected on the controls object itself, so the Controls panel has to have
    // its MenuPanelManager before this runs.
    deaths->Links.MenuManager.Reset(controls->GetComponent<game::interface::MenuPanelManager>());
    deaths->Links.DeadPanel.Reset(&deadAnimator);
    deaths->Links.BlackScreen.Reset(black.GetComponent<engine::Image>());
    deaths->Links.DeadMessageText.Reset(&message);
    // The cover fades towards this alpha from 0, so 1 means the screen ends up fully black.
    deaths->BlackScreenLevel = 1;
    deaths->DeadMessage = "WASTED";
    // A new event replaces whatever the death manager held, so anything that wants to listen has
    // to fetch it after this step.
    deaths->OnPlayerDieEvent = std::make_shared<game::core::GameEvent>();

    // The hospital and the police station stand in streets south of the start; the ports line
    // the quay of the northern street, by the water.
    deaths->HospitalRessurectPoint.Reset(&Point("HospitalRessurectPoint", {StreetCentre(2), 0, StreetCentre(2)}));
    deaths->PoliceRessurectPoint.Reset(&Point("PoliceRessurectPoint", {StreetCentre(4), 0, StreetCentre(1)}));
    // Emptied first, so that the list holds just the three ports made below even if it had entries
    // before.
    deaths->Ports.clear();
    int index = 1;
    for (int street : {1, 3, 5}) {
        // Streets 1, 3 and 5 give Port1, Port2 and Port3. Each stands 4 units beyond the centre
        // line of the northernmost street, on the side of the water.
        deaths->Ports.emplace_back(
            &Point("Port" + std::to_string(index++), {StreetCentre(street), 0, StreetCentre(CityBlocks) + 4}));
    }

    // The debug aids exist only in development builds.
    if (!engine::World::Current().DevelopmentBuild()) return;
    // From here on everything is for development builds only. Whatever a release build needs has
    // to go above the check, since the function returns there.
    engine::GameObject& debug = engine::GameObject::Create("DebugTools");
    engine::Button& kill = engine::UiFactory::CreateButton("KillButton", *game, {860, 380}, {160, 80});
    auto& killer = debug.AddComponentWith<game::player::PlayerKiller>(
        [&](game::player::PlayerKiller& k) { k.KillButton.Reset(&kill.GetGameObject()); });
    engine::Ref<game::player::PlayerKiller> killerRef(&killer);
    kill.onClick.AddListener([killerRef] {
        if (killerRef) killerRef->KillPlayer();
    });
    engine::GameObject& cheats =
        engine::UiFactory::CreateRect("CheatPanel", *game, {860, 0}, {200, 600}).GetGameObject();
    auto& manager = debug.AddComponentWith<game::player::CheatManager>(
        [&](game::player::CheatManager& c) { c.cheatPanel.Reset(&cheats); });
    engine::Ref<game::player::CheatManager> cheatRef(&manager);
    // The height of the next cheat button, which the lambda below lowers after each one. The
    // buttons appear in the order of the calls.
    float y = 250;
    auto cheat = [&](const char* name, void (game::player::CheatManager::*op)()) {
        // The click listener copies the Ref and the method pointer because it outlives this
        // function, while the outer lambda can use the local y and panel by reference, as it runs
        // only here.
        engine::UiFactory::CreateButton(name, cheats, {0, y}, {180, 60}).onClick.AddListener([cheatRef, op] {
            if (game::player::CheatManager* c = cheatRef.Get()) (c->*op)();
        });
        // A step of 70 leaves 10 between buttons that are 60 high. The six run from 250 down to
        // -100, and the panel, which ends at -300, has room for two more: the eighth would be at
        // -240.
        y -= 70;
    };
    cheat("CheatExperience", &game::player::CheatManager::AddExperience);
    cheat("CheatHealth", &game::player::CheatManager::AddHealth);
    cheat("CheatStamina", &game::player::CheatManager::ResetStamina);
    cheat("CheatMoney", &game::player::CheatManager::AddMoney);
    cheat("CheatGems", &game::player::CheatManager::AddGems);
    cheat("CheatTeleport", &game::player::CheatManager::Teleport);
}

}  // namespace content
