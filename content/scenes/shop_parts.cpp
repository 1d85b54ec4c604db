/*
 * Builds the shop's share of the game scene in three parts. The catalogue part creates the items
 * and the managers over them. The HUD part adds the read-outs, wanted row, description tip,
 * power-up strip and exchange panel, and hands that panel to the ShopManager made by the first
 * part. The dressing part copies the catalogue's default clothes to the player's rig. The parts
 * share no variables and find each other's objects by name or type in the scene, so their ranks
 * matter: a part that runs too early finds nothing to link to.
 */
#include <string>

#include "content/scenes/core_scenes.h"
#include "content/scenes/item_catalogue.h"
#include "content/scenes/scene_parts.h"
#include "core/scenes/constants.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/aspect_ratio_fitter.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "interface/hud/current_relations_view.h"
#include "interface/hud/player_info_display.h"
#include "interface/hud/ui_descriptor.h"
#include "items_shop/exchange/extended_exchange_controller.h"
#include "items_shop/items/game_item_skin.h"
#include "items_shop/items/items_manager.h"
#include "items_shop/loadout/player_store_profile.h"
#include "items_shop/power_ups/power_up_time_status_item.h"
#include "items_shop/power_ups/power_up_time_status_panel.h"
#include "items_shop/sales/sales_manager.h"
#include "items_shop/shop/shop_manager.h"
#include "items_shop/stuff/stuff_helper.h"
#include "items_shop/stuff/stuff_manager.h"
#include "player/body/player.h"

namespace content {
namespace {

namespace shop = game::items_shop;
namespace ui = game::interface;

constexpr const char* kStatusTile = "PowerUpStatusTile";
// What a gem buys in the shop's exchange.
constexpr int32_t kMoneyPerGem = 100;

// The accessories' models: one mesh each.
void RegisterAccessoryModels(engine::World& world) {
    for (const char* name : {"CapModel", "ShadesModel", "BracersModel"}) {
        // The prefab table belongs to the World, not to the scene, so a second build of the scene
        // can find these names already registered and must skip them.
        if (world.prefabs.Has(name)) continue;
        // Capturing the bare pointer is sound here because each name is a string literal, which
        // outlives both the loop and the stored builder.
        world.prefabs.Register(name, [name]() -> engine::GameObject& {
            engine::GameObject& model = engine::GameObject::Create(name);
            model.AddComponent<engine::MeshRenderer>().mesh = name;
            return model;
        });
    }
}

// The catalogue of every item kind from its table, then the managers that keep, equip, put on
// sale and sell them (the shop assembles the catalogue when it wakes).
void BuildCatalogue(engine::Scene&) {
    engine::World& world = engine::World::Current();
    RegisterAccessoryModels(world);
    engine::GameObject& catalogue = engine::GameObject::Create("Catalogue");
    BuildItemCatalogue(catalogue.GetTransform(), ShippedItemCatalogue(world));
    // Added after the rows are built, on the root object that DressPlayerRigs later finds by the
    // name "Catalogue".
    catalogue.AddComponent<shop::ItemsManager>();
    engine::GameObject::Create("StuffManager").AddComponent<shop::StuffManager>();
    engine::GameObject::Create("SalesManager").AddComponent<shop::SalesManager>();
    engine::GameObject& shopObject = engine::GameObject::Create("ShopManager");
    shopObject.AddComponent<shop::PlayerStoreProfile>();
    // Has to exist before the HUD part runs, because BuildExchangePanel looks the ShopManager up
    // by type to give it the money panel.
    shopObject.AddComponent<shop::ShopManager>();
}

// The rig's own clothes: the catalogue's default rows (its ragdoll takes them from it when the
// player manager wakes, after the scene is built).
void DressPlayerRigs(engine::Scene&) {
    auto* body = engine::FindObjectOfType<game::player::Player>(true);
    engine::GameObject* catalogue = engine::GameObject::Find("Catalogue");
    shop::StuffHelper* rig =
        body != nullptr ? body->GetGameObject().GetComponentInChildren<shop::StuffHelper>(true) : nullptr;
    // The rig is also null when there is a player but no StuffHelper among its children, so this
    // one error stands for three cases: no player, no helper, no catalogue.
    if (rig == nullptr || catalogue == nullptr) {
        engine::Log::Error("shop: no player rig or catalogue to dress");
        return;
    }
    // Matches table rows to built items by ID, so the rig's list follows the order of the table. A
    // default row without a matching clothes item adds nothing and logs nothing. The list is
    // appended to and not cleared first, so dressing the same rig twice would double its entries.
    for (const ItemRow& row : ShippedItemCatalogue(engine::World::Current())) {
        if (!row.defaultClothes) continue;
        for (auto* clothes : catalogue->GetComponentsInChildren<shop::GameItemClothes>(true)) {
            if (clothes->ID == row.id) rig->DefaultClotheses.emplace_back(clothes);
        }
    }
}

// A wallet read-out at a place on the HUD.
void ReadOut(engine::GameObject& game, const char* name, game::player::PlayerInfoType type, engine::Vector2 at,
             const char* prefix) {
    engine::Text& text = engine::UiFactory::CreateText(name, game, "", at, {260, 50});
    text.raycastTarget = false;
    // The callback captures the text and the arguments by reference, so it has to run within this
    // call; it must not be kept for later.
    text.GetGameObject().AddComponentWith<ui::PlayerIntInfoDisplay>([&](ui::PlayerIntInfoDisplay& d) {
        d.InfoType = type;
        d.TextLink.Reset(&text);
        d.m_Prefix = prefix;
    });
}

// The power-up strip's tile: the icon, its countdown and the ring that fills.
engine::GameObject& BuildStatusTile() {
    engine::GameObject& tile = engine::GameObject::Create(kStatusTile);
    auto& rect = tile.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta({90, 90});
    engine::Image& icon = engine::UiFactory::CreateImage("Icon", tile, {0, 0}, {80, 80});
    // The ring is 90 wide against the icon's 80, so it reaches 5 units past the icon on each side.
    engine::Image& filler = engine::UiFactory::CreateImage("Filler", tile, {0, 0}, {90, 90});
    filler.type = engine::Image::Type::Filled;
    // Raycasts are off here and on the timer, so neither of them takes a click meant for the
    // tile's button.
    filler.raycastTarget = false;
    engine::Text& timer = engine::UiFactory::CreateText("Timer", tile, "", {0, -55}, {90, 30});
    timer.raycastTarget = false;
    tile.AddComponentWith<shop::PowerUpTimeStatusItem>([&](shop::PowerUpTimeStatusItem& item) {
        item.ShowedImage.Reset(&icon);
        item.Filler.Reset(&filler);
        item.TimerText.Reset(&timer);
        item.ShowDescriptionOnClick = true;
        item.myRectTransform.Reset(&rect);
    });
    // The listener keeps a Ref and tests it on every click, so a click does nothing once the item
    // is gone.
    engine::Ref<shop::PowerUpTimeStatusItem> ref(tile.GetComponent<shop::PowerUpTimeStatusItem>());
    tile.AddComponent<engine::Button>().onClick.AddListener([ref] {
        if (ref) ref->ShowDescription();
    });
    return tile;
}

// The money exchange the shop offers when money is short: gems into money on a slider, with the
// exchange-and-buy button.
void BuildExchangePanel(engine::GameObject& game) {
    engine::Image& panelImage = engine::UiFactory::CreateImage("BuyMoneyPanel", game, {0, 0}, {900, 500});
    engine::GameObject& panel = panelImage.GetGameObject();
    // Switched off before the children and the controller are added, so the panel is put together
    // hidden. Nothing in this function switches it on; the way to it is the BuyMoneyPanel link set
    // at the end.
    panel.SetActive(false);
    engine::Text& balanceIn = engine::UiFactory::CreateText("GemsBalance", panel, "", {-300, 180}, {200, 40});
    engine::Text& balanceOut = engine::UiFactory::CreateText("MoneyBalance", panel, "", {300, 180}, {200, 40});
    engine::Text& in = engine::UiFactory::CreateText("GemsIn", panel, "", {-300, 60}, {200, 40});
    engine::Text& out = engine::UiFactory::CreateText("MoneyOut", panel, "", {300, 60}, {200, 40});
    engine::Text& bonus = engine::UiFactory::CreateText("VipBonus", panel, "", {300, 0}, {200, 40});
    // Holds the profit label as its child, so hiding or moving this rect takes the label with it.
    engine::GameObject& remaining =
        engine::UiFactory::CreateRect("Remaining", panel, {0, -60}, {600, 40}).GetGameObject();
    engine::Text& profit = engine::UiFactory::CreateText("Profit", remaining, "", {0, 0}, {600, 40});
    engine::GameObject& sliderObject =
        engine::UiFactory::CreateImage("ExchangeSlider", panel, {0, -120}, {600, 40}).GetGameObject();
    auto& slider = sliderObject.AddComponent<engine::Slider>();
    slider.SetWholeNumbers(true);
    engine::Button& minus = engine::UiFactory::CreateButton("Minus", panel, {-360, -120}, {60, 60});
    engine::Button& plus = engine::UiFactory::CreateButton("Plus", panel, {360, -120}, {60, 60});
    engine::Button& exchange = engine::UiFactory::CreateButton("Exchange", panel, {-150, -200}, {240, 70});
    engine::Button& extended = engine::UiFactory::CreateButton("ExchangeAndBuy", panel, {150, -200}, {240, 70});
    // Shares its centre with the GetVip button, 60 by 60 against 120 by 60, so the two overlap
    // whenever both are shown.
    engine::GameObject& vip = engine::UiFactory::CreateImage("VipObject", panel, {380, 200}, {60, 60}).GetGameObject();
    engine::Button& getVip = engine::UiFactory::CreateButton("GetVip", panel, {380, 200}, {120, 60});
    auto& controller =
        panel.AddComponentWith<shop::ExtendedExchangeController>([&](shop::ExtendedExchangeController& c) {
            // One gem in for kMoneyPerGem money out: 7 gems stand for 700 money.
            c.m_Processor.m_Config = {1, kMoneyPerGem};
            c.m_BalanceInCurrencyLabel.Reset(&balanceIn);
            c.m_BalanceOutCurrencyLabel.Reset(&balanceOut);
            c.m_InCurrencyLabel.Reset(&in);
            c.m_OutCurrencyLabel.Reset(&out);
            c.m_RemainigBalanceRect.Reset(&remaining);
            c.m_ProfitLabel.Reset(&profit);
            c.m_RemainigBonusOutCurrencyLabel.Reset(&bonus);
            c.m_ExchangeSlider.Reset(&slider);
            c.m_ExchangeButton.Reset(&exchange);
            c.m_PlusButton.Reset(&plus);
            c.m_MinusButton.Reset(&minus);
            c.m_VipObject.Reset(&vip);
            c.m_GetVipButton.Reset(&getVip.GetGameObject());
            c.m_ExtendedButton.Reset(&extended.GetGameObject());
        });
    // The controls hold no logic and only forward to the controller. Each listener copies this
    // Ref, because it runs long after this function's locals are gone.
    engine::Ref<shop::ExtendedExchangeController> ref(&controller);
    slider.onValueChanged.AddListener([ref](float value) {
        if (ref) ref->OnSliderValueChanged(value);
    });
    plus.onClick.AddListener([ref] {
        if (ref) ref->Increase();
    });
    minus.onClick.AddListener([ref] {
        if (ref) ref->Decrease();
    });
    exchange.onClick.AddListener([ref] {
        if (ref) ref->Exchange();
    });
    extended.onClick.AddListener([ref] {
        if (ref) ref->ExchangeAndComplete();
    });
    // Finds the manager only if the catalogue part has run, which rank Managers (100) before
    // Interface (150) ensures. Without one the panel is still built, but stays unlinked and no
    // error is logged.
    if (auto* shopManager = engine::FindObjectOfType<shop::ShopManager>(true))
        shopManager->BuyMoneyPanel.Reset(&controller);
}

// On the HUD: the wallet and experience read-outs, the wanted row, the
// description tip, the power-up strip and the shop's money exchange.
void BuildShopHud(engine::Scene&) {
    // The Game area must be there already. If the part that makes it shares the Interface rank, it
    // also has to be added earlier, since ties go by order of adding. When it is missing the whole
    // shop HUD is skipped, the exchange panel included.
    engine::GameObject* game = engine::GameObject::Find("Game");
    if (game == nullptr) {
        engine::Log::Error("shop: the HUD has no Game area");
        return;
    }
    ReadOut(*game, "MoneyDisplay", game::player::PlayerInfoType::Money, {760, 330}, "$ ");
    ReadOut(*game, "GemsDisplay", game::player::PlayerInfoType::Gems, {760, 280}, "Gems ");
    // Made without ReadOut because that attaches the integer display, and experience has its own
    // component. It continues the column in steps of 50: 330, 280, 230.
    engine::Text& exp = engine::UiFactory::CreateText("ExperienceDisplay", *game, "", {760, 230}, {260, 50});
    exp.raycastTarget = false;
    exp.GetGameObject().AddComponentWith<ui::PlayerExperienceDisplay>(
        [&](ui::PlayerExperienceDisplay& d) { d.TextLink.Reset(&exp); });

    engine::GameObject& wanted = engine::UiFactory::CreateRect("WantedRow", *game, {0, 420}, {300, 50}).GetGameObject();
    auto& row = wanted.AddComponent<ui::CurrentRelationsView>();
    row.m_NormalColor = {1, 1, 1, 0.25f};
    for (int star = 0; star < 5; ++star) {
        // The centres fall at -120, -60, 0, 60 and 120. With stars 50 wide that leaves gaps of 10,
        // and the row fits its 300 units.
        engine::Image& image = engine::UiFactory::CreateImage(
            "Star" + std::to_string(star + 1), wanted, {-120.0f + 60.0f * static_cast<float>(star), 0}, {50, 50});
        // The thresholds below come to -1.5, -3.5, -5.5, -7.5 and -9.5. The half point keeps them
        // off the even standings, so a standing of exactly -2 is already past the first one and
        // does not hang on an equal comparison.
        image.raycastTarget = false;
        // A star lights at each two points of the police standing below zero.
        row.m_RelationViews.push_back({engine::Ref<engine::Image>(&image), -2.0f * static_cast<float>(star + 1) + 0.5f,
                                       engine::Color{1, 0.85f, 0, 1}});
    }

    engine::Image& tipBack = engine::UiFactory::CreateImage("Descriptor", *game, {0, 0}, {360, 120});
    tipBack.raycastTarget = false;
    engine::Text& tipText =
        engine::UiFactory::CreateText("DescriptionText", tipBack.GetGameObject(), "", {0, 0}, {340, 100});
    // The component lives on an object of its own, apart from the box it shows, so hiding the box
    // at the end leaves UIDescriptor itself active.
    engine::GameObject& descriptor = engine::GameObject::Create("UIDescriptor");
    descriptor.AddComponent<engine::RectTransform>();
    descriptor.GetTransform().SetParent(&game->GetTransform(), false);
    tipBack.GetTransform().SetParent(&descriptor.GetTransform(), false);
    descriptor.AddComponentWith<ui::UIDescriptor>([&](ui::UIDescriptor& d) {
        d.Container.Reset(&tipBack.GetGameObject());
        d.DescriptionText.Reset(&tipText);
        // Relies on the RectTransform added to the descriptor above, before this component.
        d.myRectTransform.Reset(&engine::RectTransform::Of(descriptor));
    });
    tipBack.GetGameObject().SetActive(false);

    engine::World& world = engine::World::Current();
    // Guarded like the accessory models, as the registration outlasts the scene. The tile is not
    // built here but when the prefab is asked for.
    if (!world.prefabs.Has(kStatusTile))
        world.prefabs.Register(kStatusTile, []() -> engine::GameObject& { return BuildStatusTile(); });
    engine::Image& strip = engine::UiFactory::CreateImage("PowerUpStrip", *game, {-760, 230}, {300, 100});
    strip.raycastTarget = false;
    auto& fitter = strip.GetGameObject().AddComponent<engine::AspectRatioFitter>();
    auto& grid = strip.GetGameObject().AddComponent<engine::GridLayoutGroup>();
    strip.GetGameObject().AddComponentWith<shop::PowerUpTimeStatusPanel>([&](shop::PowerUpTimeStatusPanel& p) {
        // The strip is its own content container, so the grid added to it arranges the tiles
        // placed there.
        p.ContentContainer.Reset(&strip.GetGameObject());
        p.StatusItemPrefab = engine::Prefab{kStatusTile};
        p.RatioFitter.Reset(&fitter);
        p.GridLayoutGroup.Reset(&grid);
    });

    BuildExchangePanel(*game);
}

}  // namespace

// The ranks decide the build order, not the order of these calls: catalogue at 100, HUD at 150,
// clothes at 550, which leaves room for lower-ranked parts to make the rig first. Calling this
// twice builds nothing twice, as Add refuses a repeated name and logs an error.
void RegisterShopParts(SceneParts& parts) {
    const std::string game = game::core::Constants::SceneName(game::core::Constants::Scenes::Game);
    parts.Add(game, PartOrder::Managers, "item catalogue", BuildCatalogue);
    parts.Add(game, PartOrder::Interface, "shop hud", BuildShopHud);
    parts.Add(game, PartOrder::Dressing, "player rigs' clothes", DressPlayerRigs);
}

}  // namespace content
