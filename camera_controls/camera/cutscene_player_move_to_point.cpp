/*
 * Walks the hero to a point by letting a navigation agent choose the way and feeding its steering
 * to the animation controller. StartScene caches the hero and starts the MoveToPoint routine,
 * which waits, swaps the Player component for the agent and then checks for arrival every quarter
 * second. Update does the steering each frame, but idles until the routine has set agent. EndScene
 * undoes the swap, whether the routine or an outside caller ends the step.
 */
#include "camera_controls/camera/cutscene_player_move_to_point.h"

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "player/body/attack_state.h"
#include "player/body/player.h"
#include "player/body/player_manager.h"
#include "player/interactions/player_interactions_manager.h"
#include "player/movement/animation_controller.h"

namespace game::camera_controls {

namespace {
// Lengths up to 1e-5 give zero instead of a division by almost nothing; (3, 0, 4) has length 5 and
// gives (0.6, 0, 0.8).
engine::Vector3 NormalizedOrZero(engine::Vector3 v) {
    const float length = engine::Magnitude(v);
    return length > 1e-5f ? v / length : engine::Vector3(0);
}
}  // namespace

void CutscenePlayerMoveToPoint::StartScene() {
    IsPlaying = true;
    velocityFilter = InputFilter(10, 1);
    player::PlayerInteractionsManager* interactions = player::PlayerInteractionsManager::Instance();
    player::Player* hero = interactions != nullptr ? interactions->Player() : nullptr;
    player.Reset(hero);
    playerTransform.Reset(hero != nullptr ? &hero->GetTransform() : nullptr);
    // Cleared so that Update does not steer by the agent of an earlier run while the routine still
    // waits.
    agent.Reset();
    moveRoutine = StartRoutine(MoveToPoint());
}

engine::Routine CutscenePlayerMoveToPoint::MoveToPoint() {
    // Polled every 0.25 s, so the walk can start up to about that long after the hero has left the
    // vehicle.
    auto busy = [] {
        const player::PlayerInteractionsManager* interactions = player::PlayerInteractionsManager::Instance();
        const player::PlayerManager* players = player::PlayerManager::Instance();
        return (interactions != nullptr && interactions->inVehicle) ||
               (players != nullptr && players->IsGettingInOrOut());
    };
    while (busy()) co_await engine::WaitForSeconds{0.25f};

    player::Player* hero = player.Get();
    if (hero == nullptr) co_return;
    hero->SetEnabled(false);
    agent = hero->agent;
    if (engine::NavMeshAgent* a = agent.Get()) a->SetEnabled(true);

    while (true) {
        const engine::Transform* at = playerTransform.Get();
        // The limit is inclusive: at 0.5, a hero exactly 0.5 away has arrived. Without an
        // EndPosition this stays false and the loop runs until IsPlaying is cleared.
        const bool arrived = at != nullptr && EndPosition &&
                             engine::Distance(at->Position(), EndPosition->Position()) <= DistanceToPoint;
        if (arrived || !IsPlaying) {
            // Tells EndScene that the routine itself is calling, so it does not stop the routine
            // it is running in. It is cleared afterwards for later calls from outside.
            endingFromRoutine = true;
            EndScene(true);
            endingFromRoutine = false;
            co_return;
        }
        if (engine::NavMeshAgent* a = agent.Get(); a != nullptr && a->Enabled() && EndPosition) {
            // Set again on every pass, so the walk follows an EndPosition that moves.
            a->SetDestination(EndPosition->Position());
        }
        co_await engine::WaitForSeconds{0.25f};
    }
}

void CutscenePlayerMoveToPoint::Update() {
    if (!IsPlaying || !agent) return;
    player::Player* hero = player.Get();
    const engine::Transform* at = playerTransform.Get();
    if (hero == nullptr || at == nullptr || !EndPosition) return;
    const engine::Vector3 d = NormalizedOrZero(agent->SteeringTarget() - at->Position());
    // Only x and z are filtered, so height differences on the way do not reach the direction.
    velocityFilter.AddSample({d.x, d.z});
    const engine::Vector2 smoothed = velocityFilter.GetValue();
    // Normalized again after smoothing, so camMove has the length MoveSpeed, or zero when the
    // filter gives almost nothing.
    const engine::Vector3 direction = NormalizedOrZero({smoothed.x, 0, smoothed.y});
    player::AnimationController* controller = hero->animController.Get();
    if (controller == nullptr) return;
    player::AttackState attack;
    player::AnimationController::Input input;
    input.camMove = direction * MoveSpeed;
    input.lookPos = EndPosition->Position() + engine::Vector3(0, 1, 0);
    // Points at a local, so it is valid only during this Move call.
    input.AttackState = &attack;
    controller->Move(input);
}

void CutscenePlayerMoveToPoint::EndScene(bool isCheck) {
    Cutscene::EndScene(isCheck);
    // The agent goes off before the Player comes on, the reverse of the routine's order, so this
    // step does not have both enabled at once.
    if (engine::NavMeshAgent* a = agent.Get()) a->SetEnabled(false);
    if (player::Player* hero = player.Get()) hero->SetEnabled(true);
    if (!endingFromRoutine) StopRoutine(moveRoutine);
}

}  // namespace game::camera_controls
