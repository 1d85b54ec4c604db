#pragma once

namespace game::missions {

// The stored keys of the quest system.
enum class QwestProfileList { QwestStatus = 0, QwestArrow = 1 };

}  // namespace game::missions
