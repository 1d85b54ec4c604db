#pragma once

namespace game::missions {

class GameEventManager;

// One due attempt to start the chosen spontaneous branch's quests: true when the attempt is over
// for good (started, or nothing can ever start), false when it must be tried again later (a
// mission runs).
bool StartSpontaiousQuestMethod(GameEventManager& quests);

}  // namespace game::missions
