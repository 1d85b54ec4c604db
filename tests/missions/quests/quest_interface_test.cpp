/*
 * Runs the quest list panel, the direction arrow, the quest badge and the reward offer against
 * real components in a small engine world. Each fixture registers its prefabs, creates its objects
 * in the current world and steps it once, so that a test begins with started components. Quests
 * reach the interface through the quest hub: a test starts them there, then opens the panel or
 * reads the arrow and the badge. The offer tests set a shop price and the wallet, open the offer,
 * press its button and read back the lines, the money and the ownership.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/pools/pool_manager.h"
#include "core/utilities/gameplay_utils.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/sphere_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "interface/quests/direction_arrow.h"
#include "interface/quests/quest_count.h"
#include "interface/quests/qwest_complete_view_controller.h"
#include "interface/quests/qwest_panel_manager.h"
#include "interface/quests/qwest_ui_record.h"
#include "items_shop/items/game_item.h"
#include "items_shop/items/game_item_vehicle.h"
#include "items_shop/items/items_manager.h"
#include "items_shop/shop/bonus_info_primitive.h"
#include "items_shop/shop/shop_manager.h"
#include "missions/quests/game_event_manager.h"
#include "missions/quests/qwest.h"
#include "missions/quests/qwest_start.h"
#include "missions/quests/qwest_timer_manager.h"
#include "missions/quests/start_spontaious_quest.h"
#include "player/progress/player_info_manager.h"

namespace game::interface {
namespace {

using missions::GameEventManager;
using missions::Qwest;

// The quest hub, the countdown, and the panel with its row template ("QwestRow": a title, an
// info text and the three buttons).
struct PanelWorld {
    // Objects are created without naming a world, so this one has to exist before the constructor
    // body runs. The pointers below only observe objects made in it and own nothing.
    engine::World world;
    GameEventManager* quests = nullptr;
    missions::QwestTimerManager* timer = nullptr;
    engine::GameObject* noData = nullptr;
    engine::GameObject* rows = nullptr;
    QwestPanelManager* panel = nullptr;

    PanelWorld() {
        // The hub refers to this template by its string key alone, so the key here and the one
        // given to QwestStartPrefab have to stay equal.
        world.prefabs.Register("QwestStart", []() -> engine::GameObject& {
            engine::GameObject& g = engine::GameObject::Create("QwestStart");
            g.AddComponent<engine::SphereCollider>().SetIsTrigger(true);
            g.AddComponent<missions::QwestStart>();
            return g;
        });
        world.prefabs.Register("QwestRow", []() -> engine::GameObject& {
            engine::GameObject& g = engine::GameObject::Create("QwestRow");
            // Captures g by reference, which holds because the helper is used only while this
            // factory call is running.
            auto child = [&g](const char* name) -> engine::GameObject& {
                engine::GameObject& c = engine::GameObject::Create(name);
                c.GetTransform().SetParent(&g.GetTransform(), false);
                return c;
            };
            auto& row = g.AddComponent<QwestUIRecord>();
            row.m_Title.Reset(&child("Title").AddComponent<engine::Text>());
            row.m_Info.Reset(&child("Info").AddComponent<engine::Text>());
            row.m_CancelButton.Reset(&child("Cancel").AddComponent<engine::Button>());
            row.m_SelectButton.Reset(&child("Select").AddComponent<engine::Button>());
            row.m_ShowFullInfoButton.Reset(&child("Details").AddComponent<engine::Button>());
            return g;
        });
        engine::GameObject::Create("Pools").AddComponent<core::PoolManager>();
        quests = &engine::GameObject::Create("Quests").AddComponentWith<GameEventManager>(
            [](GameEventManager& q) { q.QwestStartPrefab = {"QwestStart"}; });
        timer = &engine::GameObject::Create("Timer").AddComponent<missions::QwestTimerManager>();
        noData = &engine::GameObject::Create("NoData");
        rows = &engine::GameObject::Create("Rows");
        engine::GameObject& panelObject = engine::GameObject::Create("QwestPanel");
        // Deactivated before the component is added, so the setup step runs with the panel closed
        // and Open() is its first activation.
        panelObject.SetActive(false);
        panel = &panelObject.AddComponentWith<QwestPanelManager>([this](QwestPanelManager& p) {
            p.m_NoDataMessage.Reset(noData);
            p.m_ContentHolder.Reset(&rows->GetTransform());
            p.m_QwestViewObject = {"QwestRow"};
        });
        // Lets the new components get through their start before a test relies on them.
        world.Step();
    }

    // Takes a quest along the hub's usual path: known to the hub, placed on the map, then started,
    // in that order. allQwests keeps shared ownership, which is why the returned reference stays
    // valid after the local pointer is gone. The single plain task supplies the row's info text
    // and the quest's currentTask.
    Qwest& Started(const std::string& title, float timer = 0) {
        auto qwest = std::make_shared<Qwest>();
        qwest->Name = qwest->QwestTitle = title;
        qwest->MMMarkId = -1;
        qwest->TimerValue = timer;
        auto task = std::make_shared<missions::BaseTask>();
        task->TaskText = "Look around";
        qwest->TasksList.push_back(task);
        quests->allQwests.push_back(qwest);
        quests->PlaceQuestOnMap(qwest.get());
        quests->StartQwest(qwest.get());
        return *qwest;
    }

    // The rows are read after the step that follows activation. To see quests started since the
    // last opening, a test deactivates the panel first and then calls this again.
    void Open() {
        panel->GetGameObject().SetActive(true);
        world.Step();
    }
};

TEST(QwestPanelTest, RowsShowTheActiveQuestsAndOnlyTheNoDataMessageWithoutThem) {
    PanelWorld w;
    w.Open();
    EXPECT_TRUE(w.noData->ActiveSelf());
    EXPECT_TRUE(w.panel->m_Records.empty());

    // Closed before the quests are started, so that the next Open() is a real activation and
    // builds the rows anew.
    w.panel->GetGameObject().SetActive(false);
    w.Started("Find the car");
    w.Started("Second");
    w.Open();
    EXPECT_FALSE(w.noData->ActiveSelf());
    ASSERT_EQ(w.panel->m_Records.size(), 2u);
    const QwestUIRecord& first = *w.panel->m_Records[0].QwestView;
    // The row shows upper case although the quest and its task were given mixed case text.
    EXPECT_EQ(first.m_Title->GetText(), "FIND THE CAR");
    EXPECT_EQ(first.m_Info->GetText(), "LOOK AROUND");
    // Only the marked quest's row offers the cancel.
    EXPECT_FALSE(first.m_CancelButton->GetGameObject().ActiveSelf());
    // Row 1 is "Second", which was started last and therefore holds the mark.
    EXPECT_TRUE(w.panel->m_Records[1].QwestView->m_CancelButton->GetGameObject().ActiveSelf());
}

TEST(QwestPanelTest, SelectingMarksTheRowsQuestExceptDuringAMassacre) {
    PanelWorld w;
    // Two quests are needed: the later one takes the mark, which leaves row 0 with a quest that
    // selecting can visibly mark.
    Qwest& first = w.Started("First");
    w.Started("Second");
    w.Open();
    // The same button is pressed with the flag on and then off. The second press proves that the
    // button is wired, so the first one failed because of the flag and not for lack of a listener.
    w.quests->MassacreTaskActive = true;
    w.panel->m_Records[0].QwestView->m_SelectButton->onClick.Invoke();
    EXPECT_NE(w.quests->MarkedQwest, &first);
    w.quests->MassacreTaskActive = false;
    w.panel->m_Records[0].QwestView->m_SelectButton->onClick.Invoke();
    EXPECT_EQ(w.quests->MarkedQwest, &first);
}

TEST(QwestPanelTest, CancellingTheTimedQuestStopsTheCountdownAndPutsItBackOnTheMap) {
    PanelWorld w;
    Qwest& timed = w.Started("Timed", 90);
    w.Open();
    // Without a running countdown here, the check after the cancel would pass without proving
    // anything.
    ASSERT_TRUE(w.timer->countdown);
    // The argument is the row's index in m_Records, not a quest.
    w.panel->CancelQwest(0);
    EXPECT_FALSE(w.timer->countdown);
    EXPECT_TRUE(w.quests->ActiveQwests.empty());
    ASSERT_EQ(w.quests->availableQwests.size(), 1u);
    EXPECT_EQ(w.quests->availableQwests[0], &timed);
    // The list is already up to date when the cancel returns; the panel is neither reopened nor
    // stepped.
    EXPECT_TRUE(w.panel->m_Records.empty());
    EXPECT_TRUE(w.noData->ActiveSelf());
}

TEST(DirectionArrowTest, ItTurnsToTheMarkedTargetAndSwitchesOffForGoodWithoutOne) {
    PanelWorld w;
    Qwest& quest = w.Started("Go");
    engine::GameObject& target = engine::GameObject::Create("Target");
    // The target lies along +x from an arrow left at its default position, so facing it means a
    // forward vector of about (1, 0, 0).
    target.GetTransform().SetPosition({10, 0, 0});
    quest.currentTask->Target.Reset(&target.GetTransform());
    auto& arrow = engine::GameObject::Create("Arrow").AddComponent<DirectionArrow>();
    w.world.Step(2);
    EXPECT_NEAR(arrow.GetTransform().Forward().x, 1, 1e-4f);
    EXPECT_GT(arrow.animValue, 0);

    // Clearing the mark makes the arrow deactivate its own object.
    w.quests->MarkedQwest = nullptr;
    w.world.Step(2);
    EXPECT_FALSE(arrow.GetGameObject().ActiveSelf());
    // Giving the mark back and waiting ten steps shows that the arrow does not wake up by itself.
    w.quests->MarkedQwest = &quest;
    w.world.Step(10);
    EXPECT_FALSE(arrow.GetGameObject().ActiveSelf());
}

TEST(QuestCountTest, TheBadgeCountsTheActiveQuestsAndShowsOnlyWithSome) {
    {
        // A world without a quest hub: the badge has to fall back to 0 instead of relying on one.
        // The inner scope ends this world before PanelWorld creates its own.
        engine::World world;
        QuestCount count;
        EXPECT_EQ(count.GetCount(), 0);
        EXPECT_FALSE(count.NeedShow());
    }
    PanelWorld w;
    // The same badge object is read before and after the quests start, so its value has to come
    // from the hub at each call and not from a stored copy.
    QuestCount count;
    EXPECT_EQ(count.GetValue(), "0");
    EXPECT_FALSE(count.NeedShow());
    w.Started("First");
    w.Started("Second");
    EXPECT_EQ(count.GetValue(), "2");
    EXPECT_TRUE(count.NeedShow());
}

// A wallet, a shop, a catalogue of a car (money price) and a gun (gem price), the spontaneous
// quest component that drew them, and the reward panel with its line template ("Line").
struct OfferWorld {
    engine::World world;
    items_shop::ShopManager* shop = nullptr;
    items_shop::GameItem* car = nullptr;
    items_shop::GameItem* gun = nullptr;
    engine::GameObject* view = nullptr;
    engine::GameObject* lines = nullptr;
    engine::GameObject* buy = nullptr;
    QwestCompleteViewController* offer = nullptr;

    OfferWorld() {
        world.prefabs.Register("Line", []() -> engine::GameObject& {
            engine::GameObject& g = engine::GameObject::Create("Line");
            engine::GameObject& label = engine::GameObject::Create("Label");
            label.GetTransform().SetParent(&g.GetTransform(), false);
            g.AddComponent<items_shop::BonusInfoPrimitive>().label.Reset(&label.AddComponent<engine::Text>());
            return g;
        });
        engine::GameObject::Create("Wallet").AddComponent<player::PlayerInfoManager>();
        engine::GameObject& catalogue = engine::GameObject::Create("Items");
        // Takes the base type, so the vehicle and the weapon go through the same steps: parented
        // under the catalogue, then given an ID.
        auto item = [&](items_shop::GameItem& made, int id) {
            made.GetTransform().SetParent(&catalogue.GetTransform(), false);
            made.ID = id;
            return &made;
        };
        car = item(engine::GameObject::Create("Car").AddComponent<items_shop::GameItemVehicle>(), 101);
        gun = item(engine::GameObject::Create("Gun").AddComponent<items_shop::GameItemWeapon>(), 201);
        gun->ShopVariables.gemPrice = true;
        // Init comes after both items are children of this object with their IDs set, since that
        // is the only way they are handed to the manager here.
        catalogue.AddComponent<items_shop::ItemsManager>().Init();
        shop = &engine::GameObject::Create("Shop").AddComponent<items_shop::ShopManager>();
        auto& spontaneous = engine::GameObject::Create("Spontaneous").AddComponent<missions::StartSpontaiousQuest>();
        view = &engine::GameObject::Create("RewardPanel");
        view->SetActive(false);
        lines = &engine::GameObject::Create("Lines");
        buy = &engine::GameObject::Create("BuyButton");
        buy->AddComponent<engine::Button>();
        buy->SetActive(false);
        offer = &engine::GameObject::Create("Offer").AddComponentWith<QwestCompleteViewController>(
            [this](QwestCompleteViewController& c) {
                c.m_ViewPanel.Reset(view);
                c.m_RewardContent.Reset(&lines->GetTransform());
                // All five line kinds share one template, which lets Lines() read every line
                // through the same component.
                c.m_InfoPrimitiveMessage = c.m_InfoPrimitiveItemObject = c.m_InfoPrimitiveMoneyObject = {"Line"};
                c.m_InfoPrimitiveGemObject = c.m_InfoPrimitiveEXPObject = {"Line"};
                c.buyButton.Reset(buy);
            });
        // The rewards are assigned after this step because the component draws its own when it
        // starts and would replace them.
        world.Step();
        // As drawn at the start.
        spontaneous.rewardItemCar.Reset(car);
        spontaneous.rewardItemWeapon.Reset(gun);
    }

    // The flag chooses between the drawn car and the drawn weapon. A default BuyItemReward stands
    // for the weapon, as the gun offer further down uses it.
    static missions::BuyItemReward CarOffer() {
        missions::BuyItemReward reward;
        reward.rewardIsACarNotAWeapon = true;
        return reward;
    }

    // The labels of the panel's lines, in order.
    std::vector<std::string> Lines() const {
        // Reads the children in display order. Each child must carry a BonusInfoPrimitive, because
        // the result of the lookup is used directly.
        std::vector<std::string> texts;
        for (int i = 0; i < lines->GetTransform().ChildCount(); ++i) {
            const auto* line =
                lines->GetTransform().GetChild(i)->GetGameObject().GetComponent<items_shop::BonusInfoPrimitive>();
            texts.push_back(line->label->GetText());
        }
        return texts;
    }
};

TEST(QwestOfferTest, TheOfferPriceIsTheDiscountedShopPriceHalfToEvenAndGemsBecomeMoney) {
    struct Case {
        const char* what;
        bool weapon;
        int shopPrice;
        int offered;
    };
    // The offer is three tenths of the price, with a gem counted as 2000 money: 10 gems are 20000,
    // offered at 6000. The ties 4.5 and 1.5 go to their even neighbours in opposite directions, so
    // rounding halves up would fail the first and cutting off the fraction would fail the second.
    const Case cases[] = {
        {"a gem weapon of 10 gems: 3 x 2000", true, 10, 6000},
        {"a car of 15: 4.5 goes to 4", false, 15, 4},
        {"a car of 5: 1.5 goes to 2", false, 5, 2},
        {"a car of 25: 7.5000005 in single precision goes to 8", false, 25, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each case keeps prices and rewards from carrying over.
        OfferWorld w;
        (c.weapon ? w.gun : w.car)->ShopVariables.price = c.shopPrice;
        missions::BuyItemReward reward;
        reward.rewardIsACarNotAWeapon = !c.weapon;
        // The reward comes in without a price; the result takes it from the shop price of the
        // drawn item.
        EXPECT_EQ(w.offer->ChangeBuyItemRewardPrice(reward).price, c.offered);
    }
}

TEST(QwestOfferTest, WithExactlyThePriceOnePressBuysOnceLeavesNoMoneyAndHidesTheButton) {
    OfferWorld w;
    w.car->ShopVariables.price = 100;  // offered at 30
    // Exactly the offered price, the lowest amount at which the button has to appear.
    player::PlayerInfoManager::SetMoney(30);
    // Opened twice: the second opening replaces the first one's purchase.
    w.offer->ShowBuyItemPanel("A car for you", OfferWorld::CarOffer());
    w.offer->ShowBuyItemPanel("A car for you", OfferWorld::CarOffer());
    EXPECT_TRUE(w.view->ActiveSelf());
    EXPECT_TRUE(core::GameplayUtils::OnPause());
    // Three lines and not six: the second opening also replaced the lines of the first.
    EXPECT_EQ(w.Lines(), (std::vector<std::string>{"A car for you", "", "The price is 30. Wanna buy it?"}));
    ASSERT_TRUE(w.buy->ActiveSelf());

    // Raised so that a doubled purchase would show. One purchase leaves 60 - 30 = 30, two would
    // leave 0; with only 30 in the wallet a second one could fail unnoticed.
    player::PlayerInfoManager::SetMoney(60);
    w.buy->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(player::PlayerInfoManager::Money(), 30);
    EXPECT_TRUE(w.shop->BoughtAlredy(w.car));
    EXPECT_FALSE(w.buy->ActiveSelf());

    // Confirm closes the panel and also ends the pause that opening it began.
    w.offer->Confirm();
    EXPECT_FALSE(w.view->ActiveSelf());
    EXPECT_FALSE(core::GameplayUtils::OnPause());
}

TEST(QwestOfferTest, ExactMoneyBuysAndLeavesNothingWhileTooLittleOrOwnedOnlySaysSo) {
    OfferWorld w;
    w.car->ShopVariables.price = 100;
    player::PlayerInfoManager::SetMoney(30);
    w.offer->ShowBuyItemPanel("Car", OfferWorld::CarOffer());
    w.buy->GetComponent<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(player::PlayerInfoManager::Money(), 0);
    EXPECT_TRUE(w.shop->BoughtAlredy(w.car));
    w.offer->Confirm();

    // The wallet is at 0 by now, yet the line speaks of ownership, so ownership is decided before
    // the money is compared.
    w.offer->ShowBuyItemPanel("Car", OfferWorld::CarOffer());
    EXPECT_EQ(w.Lines().back(), "Looks like you have bought it already");
    EXPECT_FALSE(w.buy->ActiveSelf());
    w.offer->Confirm();

    w.gun->ShopVariables.price = 10;  // 6000 in money
    // The default reward picks the gun. Its 6000 is compared with an empty wallet, which leads to
    // the refusal.
    w.offer->ShowBuyItemPanel("Gun", missions::BuyItemReward{});
    EXPECT_EQ(w.Lines().back(), "You have not enough money, man!");
}

}  // namespace
}  // namespace game::interface
