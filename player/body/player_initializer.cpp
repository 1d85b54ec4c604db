/*
 * Fills the empty references of a hero body from its own object, then runs the set-up of each part
 * it has. References already set are kept, and a part that is not found is skipped. Both lookups
 * and set-ups tolerate gaps, so a body without skills, for example, still gets its other parts
 * ready.
 */
#include "player/body/player_initializer.h"

#include "combat/skills/player_skill_controller.h"
#include "combat/weapons/weapon_controller.h"
#include "engine/core/game_object.h"
#include "player/body/player.h"
#include "player/movement/animation_controller.h"
#include "player/movement/surface_sensor.h"

namespace game::player {

void PlayerInitializer::Initialize() {
    engine::GameObject& body = GetGameObject();
    if (!PlayerAm) PlayerAm.Reset(body.GetComponent<AnimationController>());
    if (!PlayerWc) PlayerWc.Reset(body.GetComponent<combat::WeaponController>());
    if (!PlayerStatus) PlayerStatus.Reset(body.GetComponent<Player>());
    // The sensor is looked up through the children, unlike the other four parts.
    if (!WaterSensor) WaterSensor.Reset(body.GetComponentInChildren<player::SurfaceSensor>(true));
    if (!SkillController) SkillController.Reset(body.GetComponent<combat::PlayerSkillController>());
    if (AnimationController* controller = PlayerAm.Get()) controller->Initialization();
    if (combat::WeaponController* weapons = PlayerWc.Get()) weapons->Initialization();
    if (combat::PlayerSkillController* skills = SkillController.Get()) skills->Initialization();
    if (Player* status = PlayerStatus.Get()) status->Initialization(true, true);
    if (player::SurfaceSensor* sensor = WaterSensor.Get()) sensor->Init();
}

}  // namespace game::player
