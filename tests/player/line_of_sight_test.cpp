/*
 * Puts a player at the origin and a target at x = 10, both with their shoot vectors raised by 1,
 * and asks PlayerManager::OnPlayerSignline whether the way between them is open. Each case moves
 * or leaves out one wall and sets the reach passed to the query.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"

namespace game::player {
namespace {

struct Case {
    const char* name;
    float wallX;  // where a wall stands between the player (x = 0) and the target (x = 10)
    float maxDistance;
    bool inSight;
};

// Cases show by their names in test listings, not as the bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class LineOfSight : public ::testing::TestWithParam<Case> {};

TEST_P(LineOfSight, BlockedByCollidersOfTheMaskWithinReach) {
    const Case& c = GetParam();
    engine::World world;
    Player& body = engine::GameObject::Create("Player").AddComponent<Player>();
    body.SetNPCShootVectorOffset({0, 1, 0});
    HitEntity& target = engine::GameObject::Create("Npc").AddComponent<HitEntity>();
    target.GetTransform().SetPosition({10, 0, 0});
    target.SetNPCShootVectorOffset({0, 1, 0});
    PlayerManager& manager = engine::GameObject::Create("Players").AddComponentWith<PlayerManager>(
        [&](PlayerManager& m) { m.Player = &body; });
    // A wallX of 0 means no wall is built. Otherwise the wall is centred at height 1, on the line
    // between the two raised points.
    if (c.wallX > 0) {
        engine::GameObject& wall = engine::GameObject::Create("Wall");
        wall.GetTransform().SetPosition({c.wallX, 1, 0});
        wall.AddComponent<engine::BoxCollider>().SetSize({0.5f, 4, 4});
        // No world step runs between placing the wall and the query, so its new position is handed
        // to physics here.
        engine::Physics::SyncTransforms();
    }
    EXPECT_EQ(manager.OnPlayerSignline(target, c.maxDistance), c.inSight) << c.name;
}

// In the last case the wall at 8 lies past the reach of 6, and so does the target at 10, yet the
// answer is still true.
INSTANTIATE_TEST_SUITE_P(Cases, LineOfSight,
                         ::testing::Values(Case{"open ground", 0, 50, true}, Case{"wall between", 5, 50, false},
                                           Case{"wall beyond the reach", 8, 6, true}));

}  // namespace
}  // namespace game::player
