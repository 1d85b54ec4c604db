/*
 * Builds the quest side of the HUD for the game scene: a quest list panel, a reward and offer
 * panel, a countdown text, a time offer behind an ad, the spontaneous quests and the direction
 * arrow. BuildQuestInterface is the scene part that runs it all, first registering the row and
 * reward-line prefabs that the panels later name as templates. The builders share no state of
 * their own; they hang objects on the HUD root and hand references to managers found in the world.
 * Those managers therefore have to exist beforehand: a missing one costs its feature and logs a
 * warning, while a missing HUD stops the whole part.
 */
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "content/prefabs/city_car.h"
#include "content/scenes/core_scenes.h"
#include "content/scenes/scene_parts.h"
#include "core/scenes/constants.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/horizontal_or_vertical_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_factory.h"
#include "interface/helpful_ads/helpfull_ads_manager.h"
#include "interface/helpful_ads/time_ads.h"
#include "interface/quests/direction_arrow.h"
#include "interface/quests/qwest_arrow_toggle.h"
#include "interface/quests/qwest_complete_view_controller.h"
#include "interface/quests/qwest_panel_manager.h"
#include "interface/quests/qwest_ui_record.h"
#include "items_shop/items/game_item.h"
#include "items_shop/items/game_item_vehicle.h"
#include "items_shop/items/items_manager.h"
#include "items_shop/shop/bonus_info_primitive.h"
#include "missions/quests/quest_timer.h"
#include "missions/quests/qwest_node.h"
#include "missions/quests/qwest_profile.h"
#include "missions/quests/qwest_timer_manager.h"
#include "missions/quests/start_spontaious_quest.h"

namespace content {
namespace {

using game::interface::QwestUIRecord;
using game::items_shop::BonusInfoPrimitive;

// Serves as both the registry key and the name of each object built from it. The quest panel asks
// for its rows by this same constant, so the two sides cannot drift apart.
constexpr const char* kQwestRowPrefab = "QwestRow";
constexpr const char* kRewardLinePrefab = "QwestRewardLine";
// A spontaneous attempt is due this often.
constexpr float kSpontaneousPeriod = 300;

// A bare rect with no graphic, used here as a container for rows, lines, details or the toggle.
engine::GameObject& Child(const char* name, engine::GameObject& parent, engine::Vector2 at, engine::Vector2 size) {
    return engine::UiFactory::CreateRect(name, parent, at, size).GetGameObject();
}

// The row's name stands for both prefabs in the guard: they are registered together, so finding
// one means the other is there too. A later scene build in the same world returns at once. A
// prefab added here must go below the guard and be registered in the same call.
void RegisterQuestInterfacePrefabs(engine::World& world) {
    if (world.prefabs.Has(kQwestRowPrefab)) return;
    // A row: the title bar with its buttons, and the unfoldable details below it.
    world.prefabs.Register(kQwestRowPrefab, []() -> engine::GameObject& {
        engine::GameObject& row = engine::GameObject::Create(kQwestRowPrefab);
        engine::RectTransform& rect = row.AddComponent<engine::RectTransform>();
        // The row's height is the sum of its two parts: a 60 high title bar centred at 45 and 90
        // high details centred at -30. Taken as centre offsets, the bar covers 15 to 75 and the
        // details -75 to 15, so they meet without a gap. Change one height and the other offsets
        // must follow.
        rect.SetSizeDelta({900, 150});
        auto& record = row.AddComponent<QwestUIRecord>();
        record.m_LayoutElement.Reset(&row.AddComponent<engine::LayoutElement>());
        engine::Image& titleImage = engine::UiFactory::CreateImage("TitleImage", row, {0, 45}, {900, 60});
        record.m_TitleImage.Reset(&titleImage);
        // The title is shifted left to leave room for the buttons. At -80 and 600 wide it spans
        // -380 to 220, between the select button, which ends at -395, and the details button,
        // which starts at 270.
        record.m_Title.Reset(
            &engine::UiFactory::CreateText("Title", titleImage.GetGameObject(), "", {-80, 0}, {600, 50}));
        engine::Button& details =
            engine::UiFactory::CreateButton("DetailsButton", titleImage.GetGameObject(), {300, 0}, {60, 50});
        record.m_ShowFullInfoButton.Reset(&details);
        record.m_FullInfoArrow.Reset(
            &engine::UiFactory::CreateImage("Arrow", details.GetGameObject(), {0, 0}, {40, 40}).GetTransform());
        record.m_SelectButton.Reset(
            &engine::UiFactory::CreateButton("SelectButton", titleImage.GetGameObject(), {-420, 0}, {50, 50}));
        record.m_CancelButton.Reset(
            &engine::UiFactory::CreateButton("CancelButton", titleImage.GetGameObject(), {400, 0}, {60, 50}));
        // The canvas group goes on this child and not on the row, so it covers the info text while
        // the title bar and its buttons stay outside it.
        engine::GameObject& info = Child("Details", row, {0, -30}, {900, 90});
        record.m_CanvasGroup.Reset(&info.AddComponent<engine::CanvasGroup>());
        record.m_Info.Reset(&engine::UiFactory::CreateText("Info", info, "", {0, 0}, {860, 80}));
        return row;
    });
    // A reward line: an icon and a label.
    world.prefabs.Register(kRewardLinePrefab, []() -> engine::GameObject& {
        // Icon and label share the 700 wide line without touching: the icon spans -335 to -265 and
        // the label -240 to 340. The text starts empty and is filled by whoever uses the line.
        engine::GameObject& line = engine::GameObject::Create(kRewardLinePrefab);
        line.AddComponent<engine::RectTransform>().SetSizeDelta({700, 80});
        auto& bonus = line.AddComponent<BonusInfoPrimitive>();
        bonus.icon.Reset(&engine::UiFactory::CreateImage("Icon", line, {-300, 0}, {70, 70}));
        bonus.label.Reset(&engine::UiFactory::CreateText("Label", line, "", {50, 0}, {580, 70}));
        return line;
    });
}

// A full-screen panel over the HUD, shut until opened.
engine::GameObject& Panel(const char* name, engine::GameObject& parent) {
    // Anchors at opposite corners with a zero size delta make the rect follow its parent's size,
    // whatever the resolution. The object is returned already inactive, so callers add their
    // children and components to a panel that is still shut.
    engine::Image& image = engine::UiFactory::CreateImage(name, parent);
    engine::RectTransform& rect = engine::RectTransform::Of(image.GetGameObject());
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    image.color = {0, 0, 0, 0.7f};
    image.GetGameObject().SetActive(false);
    return image.GetGameObject();
}

// The countdown's text at the top of the HUD, shown while a timed quest runs.
void BuildTimerText(engine::GameObject& game) {
    engine::Text& text = engine::UiFactory::CreateText("QwestTimerText", game, "", {0, 380}, {240, 70});
    text.fontSize = 48;
    text.GetGameObject().SetActive(false);
    // The search includes inactive objects. The timer manager is created by BuildQuests, so that
    // part has to run before this one; otherwise the text stays hidden with nothing to drive it,
    // and the warning is logged.
    if (auto* timer = engine::FindObjectOfType<game::missions::QwestTimerManager>(true)) {
        timer->TimerText.Reset(&text);
    } else {
        engine::Log::Warning("quests: no countdown for the timer text");
    }
}

// The quest panel, opened by its HUD button; rows list the active quests. The arrow setting sits
// on it.
void BuildQwestPanel(engine::GameObject& game) {
    engine::GameObject& panel = Panel("QwestPanel", game);
    engine::GameObject& noData =
        engine::UiFactory::CreateText("NoDataMessage", panel, "No quests yet", {0, 0}, {600, 80}).GetGameObject();
    engine::GameObject& rows = Child("Content", panel, {0, 60}, {900, 700});
    rows.AddComponent<engine::VerticalLayoutGroup>();
    panel.AddComponentWith<game::interface::QwestPanelManager>([&](game::interface::QwestPanelManager& p) {
        // The manager gets the layout group's transform as the parent for its rows and the
        // prefab's name as their template. No rows are made here.
        p.m_NoDataMessage.Reset(&noData);
        p.m_ContentHolder.Reset(&rows.GetTransform());
        p.m_QwestViewObject = {kQwestRowPrefab};
    });
    // The click handlers outlive this function, so they hold a reference handle by value and test
    // it on each click. A click after the panel is gone then does nothing.
    engine::Ref<engine::GameObject> panelRef(&panel);
    engine::UiFactory::CreateButton("QwestPanelButton", game, {860, 300}, {140, 80}).onClick.AddListener([panelRef] {
        if (engine::GameObject* p = panelRef.Get()) p->SetActive(true);
    });
    engine::UiFactory::CreateButton("QwestPanelCloseButton", panel, {820, 460}, {140, 80})
        .onClick.AddListener([panelRef] {
            if (engine::GameObject* p = panelRef.Get()) p->SetActive(false);
        });
    engine::GameObject& setting = Child("QwestArrowToggle", panel, {0, -420}, {300, 60});
    auto& toggle = setting.AddComponent<engine::Toggle>();
    // The stored arrow setting is loaded into the toggle silently, so building the panel does not
    // count as the player changing it. The listener that passes on real changes is attached
    // afterwards.
    toggle.SetIsOnWithoutNotify(game::missions::QwestProfile::QwestArrow());
    engine::Ref<game::interface::QwestArrowToggle> arrowSetting(
        &setting.AddComponent<game::interface::QwestArrowToggle>());
    toggle.onValueChanged.AddListener([arrowSetting](bool on) {
        if (arrowSetting) arrowSetting->Toggle(on);
    });
}

// The reward and offer panel: its lines, the confirm button and the offer's buy button.
void BuildRewardPanel(engine::GameObject& game) {
    engine::GameObject& panel = Panel("QwestCompletePanel", game);
    engine::GameObject& lines = Child("RewardContent", panel, {0, 80}, {800, 500});
    lines.AddComponent<engine::VerticalLayoutGroup>();
    engine::Button& buy = engine::UiFactory::CreateButton("BuyButton", panel, {-200, -360}, {300, 110});
    // The buy button starts hidden and is handed to the controller below as an object, so that it
    // can be switched on for an offer.
    buy.GetGameObject().SetActive(false);
    engine::Button& confirm = engine::UiFactory::CreateButton("ConfirmButton", panel, {200, -360}, {300, 110});
    // The controller sits on the HUD object and not on the panel it shows, so shutting the panel
    // does not switch off the controller with it.
    auto& view = game.AddComponentWith<game::interface::QwestCompleteViewController>(
        [&](game::interface::QwestCompleteViewController& c) {
            c.m_ViewPanel.Reset(&panel);
            c.m_RewardContent.Reset(&lines.GetTransform());
            // Money, gem, item, experience and message lines all use the one reward-line prefab.
            // To give a kind its own look, register another prefab and name it in that field
            // alone.
            c.m_InfoPrimitiveMoneyObject = c.m_InfoPrimitiveGemObject =
                c.m_InfoPrimitiveItemObject = {kRewardLinePrefab};
            c.m_InfoPrimitiveEXPObject = c.m_InfoPrimitiveMessage = {kRewardLinePrefab};
            c.buyButton.Reset(&buy.GetGameObject());
        });
    engine::Ref<game::interface::QwestCompleteViewController> viewRef(&view);
    confirm.onClick.AddListener([viewRef] {
        if (viewRef) viewRef->Confirm();
    });
}

// The Time help for an ad, beside the offers the helpful-ads manager already holds.
void AddTimeHelp() {
    auto* helps = engine::FindObjectOfType<game::interface::HelpfullAdsManager>(true);
    if (helps == nullptr) {
        engine::Log::Warning("quests: no helpful-ads manager for the time help");
        return;
    }
    // The offer is made a child of the manager in either case. It is also appended to the list by
    // hand when the manager is already the live instance; before that point the list is left
    // alone, so the offer is not entered twice.
    engine::GameObject& time = engine::GameObject::Create("TimeAds");
    time.GetTransform().SetParent(&helps->GetTransform(), false);
    auto& help = time.AddComponent<game::interface::TimeAds>();
    help.Message = "Watch a video for more time?";
    // A manager already awake has gathered its offers.
    if (game::interface::HelpfullAdsManager::InstanceOrNull() == helps) helps->helps.emplace_back(&help);
}

// The spontaneous quests: the car and gun branches (named as their quests), the rewards they
// draw from, and the timer that tries them.
void BuildSpontaneousQuests() {
    // The reward cars are the catalogue's.
    std::vector<engine::Ref<game::items_shop::GameItem>> cars;
    // Names are looked up among objects already in the world, and one that is missing or lacks the
    // vehicle component is skipped. If Pickup is absent, the list holds SportsCar alone and no
    // warning appears; the warning needs both to fail.
    for (const char* name : {"SportsCar", "Pickup"}) {
        engine::GameObject* found = engine::GameObject::Find(name);
        if (auto* car = found != nullptr ? found->GetComponent<game::items_shop::GameItemVehicle>() : nullptr) {
            cars.emplace_back(car);
        }
    }
    if (cars.empty()) engine::Log::Warning("quests: no catalogue cars for the spontaneous rewards");
    std::vector<engine::Ref<game::items_shop::GameItem>> weapons;
    for (const char* name : {"Glock", "Launcher"}) {
        // The same lookup as for the cars, but matching on the weapon component, so an object with
        // the right name and another kind of item is left out.
        engine::GameObject* found = engine::GameObject::Find(name);
        if (auto* weapon = found != nullptr ? found->GetComponent<game::items_shop::GameItemWeapon>() : nullptr) {
            weapons.emplace_back(weapon);
        }
    }
    engine::GameObject& holder = engine::GameObject::Create("SpontaneousQuests");
    std::vector<engine::Ref<engine::GameObject>> branches;
    // The flag travels with the branch name and decides what the branch rewards: true gives
    // SpontaneousCar a car, false gives SpontaneousGun a weapon. A new branch needs a matching
    // pool of rewards below.
    for (auto [name, car] : {std::pair{"SpontaneousCar", true}, std::pair{"SpontaneousGun", false}}) {
        engine::GameObject& branch = engine::GameObject::Create(name);
        branch.GetTransform().SetParent(&holder.GetTransform(), false);
        branch.AddComponent<game::missions::QuestNodeBuyItem>().BuyItemReward.rewardIsACarNotAWeapon = car;
        branches.emplace_back(&branch);
    }
    // The branches and both reward lists must be complete by now, since they are assigned here as
    // they stand.
    holder.AddComponentWith<game::missions::StartSpontaiousQuest>([&](game::missions::StartSpontaiousQuest& s) {
        s.timeBeforQuestRun = kSpontaneousPeriod;
        s.spontaneousQuestBranches = branches;
        s.bunchOfVehicleRewards = cars;
        s.bunchOfWeaponRewards = weapons;
    });
    engine::GameObject::Create("QuestTimer").AddComponent<game::missions::questTimer>();
}

// Prefabs come first because the panels refer to them by name. Without the HUD root the function
// stops there, which also leaves out the time offer, the spontaneous quests and the arrow,
// although these do not hang on the HUD.
void BuildQuestInterface(engine::Scene&) {
    engine::World& world = engine::World::Current();
    RegisterQuestInterfacePrefabs(world);
    engine::GameObject* game = engine::GameObject::Find(kHudGame);
    if (game == nullptr) {
        engine::Log::Error("quests: no HUD for the quest interface");
        return;
    }
    BuildTimerText(*game);
    BuildQwestPanel(*game);
    BuildRewardPanel(*game);
    AddTimeHelp();
    BuildSpontaneousQuests();
    // The arrow over the hero's head, leaning toward the marked quest's target.
    engine::GameObject::Create("DirectionArrow")
        .AddComponentWith<game::interface::DirectionArrow>([](game::interface::DirectionArrow& a) {
            a.Shift = {0, 2.4f, 0};
        });
}

}  // namespace

// Adds the part to the game scene alone, in the dressing stage, the same stage as the quests part
// whose timer manager it looks for.
void RegisterQuestInterfaceParts(SceneParts& parts) {
    parts.Add(game::core::Constants::SceneName(game::core::Constants::Scenes::Game), PartOrder::Dressing,
              "quest interface", BuildQuestInterface);
}

}  // namespace content
