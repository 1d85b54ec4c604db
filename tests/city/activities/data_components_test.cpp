/*
 * Fills the activity components with telling values and checks that their queries still return
 * zero, null, false or empty results. A second test pins the numbers behind some enum values. Code
 * that calls these queries has to cope with the neutral answers, null pointers included.
 */
#include <gtest/gtest.h>

#include <memory>

#include "city/activities/atm_container.h"
#include "city/activities/base_source.h"
#include "city/activities/complex_atm_scheme.h"
#include "city/activities/fraction_type.h"
#include "city/activities/map_places_helper.h"
#include "city/activities/pdo_source.h"
#include "city/activities/simple_atm_scheme.h"
#include "city/activities/simple_jumper.h"
#include "city/activities/treadmill_container.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace game::city {
namespace {

// The scenes fill these components, but nothing plays them yet: every query stays neutral,
// whatever the fields hold.
TEST(ActivityDataComponents, QueriesAreNeutralWhateverTheFieldsHold) {
    engine::World world;
    engine::GameObject& g = engine::GameObject::Create("activities");
    // Both transforms sit away from the origin, so a zero position in the checks below cannot come
    // from a transform that was left at its default.
    g.GetTransform().SetPosition({5, 6, 7});
    engine::Transform& point = engine::GameObject::Create("point").GetTransform();
    point.SetPosition({1, 2, 3});

    auto& treadmill = g.AddComponent<TreadmillObject>();
    treadmill.runPosition = &point;
    treadmill.parameters = {4, 5, 6, {{1, 2}, {3, 4}}, 0.1f};
    EXPECT_EQ(treadmill.Position(), engine::Vector3(0));
    EXPECT_EQ(treadmill.RunPosition(), engine::Vector3(0));
    const engine::Quaternion rotation = treadmill.RunRotation();
    EXPECT_EQ(rotation.w, 0);  // all zero, not the identity
    EXPECT_EQ(rotation.x + rotation.y + rotation.z, 0);
    const TreadmillParameters& p = treadmill.parameters;
    EXPECT_EQ(p.ProfitTime() + p.TotalTime() + p.DelayBreakTime(), 0);
    EXPECT_FALSE(p.IsRun(100));
    EXPECT_EQ(p.GetMultiply(10), 0);
    EXPECT_EQ(p.GetCeilIndexMultiplay(3), 0);

    // One scheme is shared by the complex scheme and the ATM parameters. Its default size equals
    // the 2 by 2 asked for below, so the empty results are not due to a size that does not match.
    auto simple = std::make_shared<SimpleAtmScheme>();
    simple->defaultSize = {2, 2};
    simple->elements = {{0, 0}, {1, 1}};
    ComplexAtmScheme complex;
    complex.probableSchemes = {{simple, 1}};
    EXPECT_TRUE(simple->CalculateScheme(2, 2).empty());
    EXPECT_TRUE(complex.CalculateScheme(2, 2).empty());
    EXPECT_EQ(ComplexAtmScheme::GetProbability(complex.probableSchemes[0]), 0);
    auto& atm = g.AddComponent<AtmObject>();
    atm.parameters = {3, {{0, 1}, {1, 2}}, 4, simple};
    EXPECT_EQ(atm.Position(), engine::Vector3(0));
    EXPECT_EQ(atm.parameters.Time() + atm.parameters.CriticalDistance(), 0);
    EXPECT_EQ(atm.parameters.CalculateScore(0.5f), 0);
    EXPECT_EQ(atm.parameters.GetScheme(2, 2), nullptr);

    auto& jumper = g.AddComponent<SimpleJumper>();
    jumper.forceMultipler = 3;
    jumper.forceDirection = {0, 1, 0};
    jumper.jumpSound = "Jump";
    EXPECT_EQ(jumper.GetJumpSound(), "");
    EXPECT_EQ(jumper.GetForceMultipler(), 0);
    EXPECT_EQ(jumper.GetForceDirection(), engine::Vector3(0));

    auto& places = g.AddComponent<MapPlacesHelper>();
    places.places = {{PlaceType::Hospital, MapIconType::HospitalPlace, &point}};
    // The list does hold a Hospital entry with a valid point, so null here is the neutral answer
    // and not a failed search.
    EXPECT_EQ(places.GetMapPlacePoint(PlaceType::Hospital), nullptr);

    auto& source = g.AddComponent<PDOSource>();
    source.rootTransform = &point;
    source.SetRootTransform(&point);
    EXPECT_EQ(source.RootTransform(), nullptr);
}

// Data that stores these enums as numbers would change its meaning if an entry were inserted or
// reordered. The numbering has gaps that must stay: QuestLine7 is 76 and QuestLine8 is 78, where
// counting on would give 77.
TEST(ActivityDataComponents, StoredEnumValuesAreFixed) {
    EXPECT_EQ(static_cast<int>(PlaceType::Port), 5);
    EXPECT_EQ(static_cast<int>(FractionType::Transformer), 50);
    EXPECT_EQ(static_cast<int>(MapIconType::QuestLine7), 76);
    EXPECT_EQ(static_cast<int>(MapIconType::QuestLine8), 78);
    EXPECT_EQ(static_cast<int>(MapIconType::CasinoWheelOfFortune), 183);
}

}  // namespace
}  // namespace game::city
