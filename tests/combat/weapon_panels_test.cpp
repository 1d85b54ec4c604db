/*
 * Drives the weapon choice panel, its slot buttons and the slot buttons of the shop dialog.
 * Opening the panel stops the game by setting the time scale to 0, and closing it or choosing a
 * weapon sets it back to 1, so the tests check the scale along with the panel's active state. A
 * click on a UIWeaponHelper goes to the weapon controller, or to the purchase offer if the slot is
 * locked. A DialogSlotHelper passes itself to its dialog instead, and RecordingDialog notes which
 * of the two ways it took.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/mediation/ads_helper.h"
#include "combat/weapons/choose_weapon_panel.h"
#include "combat/weapons/dialog_slot_helper.h"
#include "combat/weapons/quick_change_weapon.h"
#include "combat/weapons/ui_weapon_helper.h"
#include "combat/weapons/weapon_controller.h"
#include "combat/weapons/weapon_manager.h"
#include "content/prefabs/weapon_prefabs.h"
#include "engine/core/log.h"
#include "engine/settings/settings.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "interface/hud/ui_game.h"
#include "interface/panels/shop_dialog_panel.h"
#include "interface/panels/universal_yes_no_panel.h"
#include "items_shop/items/game_item.h"
#include "items_shop/shop/shop_manager.h"
#include "player/interactions/player_interactions_manager.h"
#include "tests/player/hero_world.h"

namespace game::combat {
namespace {

// The interstitial requests the facade has had at the weapon choice.
int InterstitialsAsked() {
    const auto& counts = ads::AdsHelper::Instance()->PlacementCounts();
    const auto found = counts.find("full:choose_weapon");
    // A placement that has not been asked for yet has no entry, which counts as 0 requests.
    return found == counts.end() ? 0 : found->second.requests;
}

// The hero with a pistol in slot 3 and a locked slot 4, the HUD, the weapon manager with its
// choice panel and one slot button per slot.
struct PanelWorld {
    // Declared first, so the engine world exists before the constructor creates objects in it and
    // is destroyed after the other members. The pointers below own nothing.
    player::testing::HeroWorld hero;
    ChooseWeaponPanel* panel = nullptr;
    WeaponController* weapons = nullptr;
    interface::UniversalYesNoPanel* offer = nullptr;
    items_shop::GameItem* slotItem = nullptr;

    PanelWorld() {
        engine::GameObject::Create("HUD").AddComponent<interface::UIGame>();
        engine::GameObject::Create("Ads").AddComponent<ads::AdsHelper>();
        engine::GameObject::Create("Shop").AddComponent<items_shop::ShopManager>();
        engine::GameObject& content = engine::GameObject::Create("OfferContent");
        content.SetActive(false);
        offer = &engine::GameObject::Create("YesNo").AddComponentWith<interface::UniversalYesNoPanel>(
            [&](interface::UniversalYesNoPanel& p) { p.Content.Reset(&content); });
        engine::GameObject& panelObject = engine::GameObject::Create("ChooseWeapon");
        panel = &panelObject.AddComponent<ChooseWeaponPanel>();
        // Panel and offer content both start switched off, so a test that finds them active knows
        // its own action showed them.
        panelObject.SetActive(false);
        engine::GameObject::Create("Weapons").AddComponentWith<WeaponManager>(
            [&](WeaponManager& m) { m.chooseWeaponPanel.Reset(&panelObject); });
        weapons = hero.body->WeaponController();
        // The controller already exists when the prefab is set, so slot 3 has to be refreshed by
        // hand before it holds the pistol.
        weapons->WeaponSet.Slots[3].WeaponPrefab = engine::Prefab{content::kGlockPrefab};
        weapons->UpdateWeaponSlotPlaceholder(3);
        slotItem = &engine::GameObject::Create("SlotItem")
                        .AddComponentWith<items_shop::GameItem>([](items_shop::GameItem& item) {
                            item.ID = 9001;
                            item.ShopVariables.Name = "Slot";
                            item.ShopVariables.price = 100;
                        });
        // An item in BuyToUnlock that the player has not bought is what locks the slot.
        weapons->WeaponSet.Slots[4].BuyToUnlock.Reset(slotItem);
        hero.world.Step();
    }

    // Makes the button for one slot. The object stays inactive until its Button, its Image and the
    // helper's fields are all in place, so the helper does not wake half set up. WeaponIcon is an
    // image on a separate object, while ButtonIcon shows whether the slot is selected. Callers
    // step the world once before they read the pictures.
    UIWeaponHelper& Helper(int slot) {
        engine::GameObject& g = engine::GameObject::Create("Slot" + std::to_string(slot));
        g.SetActive(false);
        g.AddComponent<engine::Button>();
        g.AddComponent<engine::Image>();
        engine::Image& icon = engine::GameObject::Create("Icon").AddComponent<engine::Image>();
        auto& helper = g.AddComponentWith<UIWeaponHelper>([&](UIWeaponHelper& h) {
            h.RelatedSlotIndex = slot;
            h.WeaponIcon.Reset(&icon);
            h.EmptySlotIcon = "empty";
            h.selectedIcon = "selected";
            h.unSelectedIcon = "plain";
        });
        g.SetActive(true);
        return helper;
    }
};

TEST(WeaponPanels, TheFifthAndLaterOpeningsAskForTheInterstitialAndEveryOpeningPauses) {
    PanelWorld w;
    engine::LogCapture log;
    for (int opening = 1; opening <= 6; ++opening) {
        SCOPED_TRACE(opening);
        log.Clear();
        const int askedBefore = InterstitialsAsked();
        w.panel->OpenPanel();
        EXPECT_TRUE(w.panel->GetGameObject().ActiveSelf());
        EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
        // The request total keeps growing, so each opening is judged by its own increase: 0 for
        // openings 1 to 4, then 1 each for 5 and 6.
        EXPECT_EQ(InterstitialsAsked() - askedBefore, opening >= 5 ? 1 : 0);
        EXPECT_TRUE(log.Contains("click_gun"));
        w.panel->ClosePanel();
        EXPECT_FALSE(w.panel->GetGameObject().ActiveSelf());
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    }
}

TEST(WeaponPanels, ThePanelStaysShutInAVehicleOrWhileKnockedDown) {
    for (bool inVehicle : {true, false}) {
        SCOPED_TRACE(inVehicle ? "in a vehicle" : "knocked down");
        PanelWorld w;
        if (inVehicle) {
            player::PlayerInteractionsManager::Instance()->inVehicle = true;
        } else {
            // The qualified name calls Human's own version directly, past an override in a derived
            // class.
            w.hero.body->Human::ReplaceOnRagdoll(true, false);
        }
        w.panel->OpenPanel();
        EXPECT_FALSE(w.panel->GetGameObject().ActiveSelf());
        // A refused opening does not count towards the fifth one that asks for the interstitial.
        EXPECT_EQ(w.panel->counter, 0);
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    }
}

TEST(WeaponPanels, ASlotButtonShowsItsWeaponAndTakesItInHand) {
    PanelWorld w;
    UIWeaponHelper& pistol = w.Helper(3);
    UIWeaponHelper& empty = w.Helper(5);
    w.hero.world.Step();
    EXPECT_EQ(pistol.WeaponIcon->Sprite(), "icon_glock");
    EXPECT_TRUE(pistol.Button->Interactable());
    EXPECT_EQ(empty.WeaponIcon->Sprite(), "empty");
    EXPECT_FALSE(empty.Button->Interactable());
    // Slot 3 is filled but not in hand yet, so its button has the plain frame.
    EXPECT_EQ(pistol.ButtonIcon->Sprite(), "plain");

    w.panel->OpenPanel();
    engine::LogCapture log;
    pistol.OnClick();
    EXPECT_EQ(w.weapons->GetCurrentSlotIndex(), 3);
    EXPECT_FALSE(w.panel->GetGameObject().ActiveSelf());
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(log.Contains("click_choose_gun_3"));
    // The world is not stepped after the click, so the frame is brought up to date by hand.
    pistol.UpdateImage();
    EXPECT_EQ(pistol.ButtonIcon->Sprite(), "selected");
}

TEST(WeaponPanels, ALockedSlotIsOfferedForSaleUnlessWeaponsAreFree) {
    for (bool free : {false, true}) {
        SCOPED_TRACE(free ? "free weapons" : "paid weapons");
        PanelWorld w;
        // Written in both passes, so neither depends on a value left in the settings.
        engine::Settings::SetInt("free_weapons", free ? 1 : 0);
        UIWeaponHelper& locked = w.Helper(4);
        w.hero.world.Step();
        EXPECT_EQ(locked.WeaponIcon->Sprite(), items_shop::ShopManager::Instance()->ShopIcons.LockedSlotSprite);
        // A locked slot stays clickable although it has no weapon to give, because the click leads
        // to the offer.
        EXPECT_TRUE(locked.Button->Interactable());
        locked.OnClick();
        EXPECT_EQ(w.offer->IsShown(), !free);
        // The two outcomes exclude each other: paid weapons show the offer and leave the slot
        // alone, free ones take slot 4 in hand with no offer.
        EXPECT_EQ(w.weapons->GetCurrentSlotIndex() == 4, free);
    }
}

// A dialog that notes which way a slot button went.
class RecordingDialog : public interface::ShopDialogPanel {
public:
    using ShopDialogPanel::ShopDialogPanel;
    // Both overrides only note the slot index, so a click has no shop effects and the two lists
    // show which way it went.
    void ProceedSlot(DialogSlotHelper& slot) override { proceeded.push_back(slot.SlotIndex); }
    void BuySlot(DialogSlotHelper& slot) override { bought.push_back(slot.SlotIndex); }
    std::vector<int> proceeded, bought;
};

TEST(WeaponPanels, AShopDialogSlotShowsItsStateAndGoesToTheDialog) {
    struct Case {
        const char* name;
        bool available, highlighted;
        const char* picture;
        bool interactable;
        engine::Color frame;
        bool iconShown;
    };
    engine::World world;
    // The expected colours are read from an untouched helper, so the table follows a change of the
    // defaults.
    const DialogSlotHelper& defaults = engine::GameObject::Create("Defaults").AddComponent<DialogSlotHelper>();
    const Case cases[] = {
        {"available", true, false, "icon_glock", true, defaults.AvailavleColor, true},
        {"not available", false, false, "", false, defaults.NotAvailavleColor, false},
        {"highlighted", true, true, "icon_glock", true, defaults.HighlightedColor, true},
    };
    auto& dialog = engine::GameObject::Create("Dialog").AddComponent<RecordingDialog>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject& g = engine::GameObject::Create("Slot");
        g.AddComponent<engine::Button>();
        g.AddComponent<engine::Image>();
        engine::Image& item = engine::GameObject::Create("Item").AddComponent<engine::Image>();
        auto& slot = g.AddComponentWith<DialogWeaponSlotHelper>([&](DialogWeaponSlotHelper& h) {
            h.ItemIcon.Reset(&item);
            h.DialogPanel.Reset(&dialog);
            h.SlotIndex = 3;
        });
        world.Step();
        slot.UpdateSlot(c.available, c.picture, c.highlighted);
        EXPECT_EQ(slot.Button->Interactable(), c.interactable);
        EXPECT_EQ(slot.ButtonIcon->color.r, c.frame.r);
        EXPECT_EQ(slot.ButtonIcon->color.g, c.frame.g);
        // Without an available slot the item's whole object is switched off, not just its picture.
        EXPECT_EQ(item.GetGameObject().ActiveSelf(), c.iconShown);
    }
    // A plain slot without button or images is enough here, since the click needs only the dialog
    // and the index.
    auto& slot = engine::GameObject::Create("Slot").AddComponentWith<DialogSlotHelper>([&](DialogSlotHelper& h) {
        h.DialogPanel.Reset(&dialog);
        h.SlotIndex = 5;
    });
    slot.OnClick();
    // BuyFirst sends the second click to BuySlot, so each list ends with a single 5. The braces in
    // the checks make a vector holding the value 5, not one of five elements.
    slot.BuyFirst = true;
    slot.OnClick();
    EXPECT_EQ(dialog.proceeded, std::vector<int>{5});
    EXPECT_EQ(dialog.bought, std::vector<int>{5});
}

}  // namespace
}  // namespace game::combat
