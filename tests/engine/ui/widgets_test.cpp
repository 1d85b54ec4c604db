#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scripted_input.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "engine/ui/ui_factory.h"

namespace engine {
namespace {

TEST(Slider, NotifiesOnlyRealChangesAndClampsInTheOrderLimitsAreSet) {
    World world;
    Canvas& hud = UiFactory::CreateCanvas("HUD");
    Slider& slider = UiFactory::CreateRect("volume", hud.GetGameObject()).GetGameObject().AddComponent<Slider>();
    std::vector<float> heard;
    slider.onValueChanged.AddListener([&](float v) { heard.push_back(v); });

    slider.SetValue(0.5f);
    slider.SetValue(0.5f);  // equal: nothing
    slider.SetValue(7);     // clamped to the maximum
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 1}));

    // Value before limits: the old maximum already clamped it.
    heard.clear();
    slider.SetValue(400);
    slider.SetMinValue(180);  // raising the minimum pulls the value up at once
    slider.SetMaxValue(650);
    slider.SetValue(400);
    EXPECT_EQ(heard, (std::vector<float>{180, 400}));
    slider.SetMinValue(100);  // the value stays inside: no notification
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_NEAR(slider.NormalizedValue(), 300.0f / 550.0f, 1e-5f);

    slider.SetWholeNumbers(true);
    slider.SetValueWithoutNotify(3.6f);  // below min: min
    EXPECT_EQ(slider.Value(), 100);
    slider.SetValue(250.4f);
    EXPECT_EQ(slider.Value(), 250);
    EXPECT_EQ(heard.back(), 250);
}

TEST(Slider, PressingAlongTheBarSetsTheValueAndMovesTheFill) {
    World world;
    Canvas& hud = UiFactory::CreateCanvas("HUD");
    RectTransform& bar = UiFactory::CreateRect("bar", hud.GetGameObject(), {0, 0}, {400, 40});
    bar.GetGameObject().AddComponent<Image>();
    Slider& slider = bar.GetGameObject().AddComponent<Slider>();
    RectTransform& fill = UiFactory::CreateRect("fill", bar.GetGameObject());
    slider.fillRect = Ref<RectTransform>(&fill);
    slider.SetMaxValue(10);
    world.Module<ScriptedInput>().Tap({960 - 200 + 300, 540});
    world.Step(3);
    EXPECT_NEAR(slider.Value(), 7.5f, 1e-4f);
    EXPECT_NEAR(fill.AnchorMax().x, 0.75f, 1e-5f);
    // Dragged from the middle a quarter of the bar to the left.
    EXPECT_TRUE(world.Module<ScriptedInput>().DragWidget("bar", {-100, 0}, 2));
    world.Step(4);
    EXPECT_NEAR(slider.Value(), 2.5f, 1e-4f);
    slider.SetInteractable(false);
    world.Module<ScriptedInput>().Tap({960 - 200 + 100, 540});
    world.Step(3);
    EXPECT_NEAR(slider.Value(), 2.5f, 1e-4f);
}

TEST(Toggle, GroupKeepsOneOnAndTapsFlip) {
    World world;
    Canvas& hud = UiFactory::CreateCanvas("HUD");
    ToggleGroup& group = hud.GetGameObject().AddComponent<ToggleGroup>();
    std::vector<Toggle*> toggles;
    std::vector<int> changes(3, 0);
    for (int i = 0; i < 3; ++i) {
        Image& img = UiFactory::CreateImage("t" + std::to_string(i), hud.GetGameObject(),
                                            {-300.0f + 300.0f * static_cast<float>(i), 0});
        Toggle& t = img.GetGameObject().AddComponent<Toggle>();
        t.SetGroup(&group);
        t.onValueChanged.AddListener([&changes, i](bool) { ++changes[static_cast<size_t>(i)]; });
        toggles.push_back(&t);
    }
    toggles[0]->SetIsOn(true);
    toggles[2]->SetIsOn(true);
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[2]->IsOn());
    EXPECT_EQ(changes, (std::vector<int>{2, 0, 1}));
    toggles[2]->SetIsOn(false);  // the last one on stays on
    EXPECT_TRUE(toggles[2]->IsOn());
    group.allowSwitchOff = true;
    toggles[2]->SetIsOn(false);
    EXPECT_FALSE(group.AnyTogglesOn());

    // A tap flips a toggle outside any group.
    toggles[1]->SetGroup(nullptr);
    EXPECT_TRUE(world.Module<ScriptedInput>().TapWidget("t1"));
    world.Step(3);
    EXPECT_TRUE(toggles[1]->IsOn());
    toggles[1]->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(toggles[1]->IsOn());
}

TEST(Button, JoinedListenersLeaveAndWiredOnesStay) {
    World world;
    Canvas& hud = UiFactory::CreateCanvas("HUD");
    Button& button = UiFactory::CreateButton("shop", hud.GetGameObject());
    std::vector<int> calls;
    Subscription a = button.onClick.Join([&] { calls.push_back(1); });
    button.onClick.AddListener([&] { calls.push_back(2); });
    button.onClick.Invoke();
    a.Leave();
    button.onClick.Invoke();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
    {
        Subscription screen = button.onClick.Join([&] { calls.push_back(3); });
    }
    EXPECT_EQ(button.onClick.ListenerCount(), 1);
    button.onClick.RemoveAllListeners();
    button.onClick.Invoke();
    EXPECT_EQ(calls.size(), 3u);
}

TEST(Image, FillStaysInRange) {
    World world;
    Canvas& hud = UiFactory::CreateCanvas("HUD");
    Image& bar = UiFactory::CreateImage("health", hud.GetGameObject());
    bar.type = Image::Type::Filled;
    bar.fillMethod = Image::FillMethod::Horizontal;
    for (auto [in, out] : {std::pair{0.3f, 0.3f}, {1.7f, 1.0f}, {-2.0f, 0.0f}}) {
        bar.SetFillAmount(in);
        EXPECT_EQ(bar.FillAmount(), out);
    }
    bar.SetSprite("icon_gem", {64, 48});
    bar.SetNativeSize();
    EXPECT_EQ(bar.GetRectTransform().SizeDelta(), Vector2(64, 48));
}

TEST(Text, RichTextPassesThroughAndMeasuringSkipsTags) {
    World world;
    Canvas& hud = UiFactory::CreateCanvas("HUD");
    Text& label =
        UiFactory::CreateText("label", hud.GetGameObject(), "<color=#ff0000>EXP</color>: 5%", {0, 0}, {100, 30});
    label.fontSize = 20;  // 10 units a character, so 10 characters a line
    EXPECT_EQ(label.GetText(), "<color=#ff0000>EXP</color>: 5%");
    EXPECT_EQ(label.PlainText(), "EXP: 5%");
    EXPECT_FLOAT_EQ(label.PreferredWidth(), 70);
    EXPECT_FLOAT_EQ(label.PreferredHeight(), 20);
    label.SetText("one two three four\nfive");  // "one two" / "three four" / "five"
    EXPECT_FLOAT_EQ(label.PreferredHeight(), 60);
    label.SetText("a < b");
    EXPECT_EQ(label.PlainText(), "a < b");
}

}  // namespace
}  // namespace engine
