#pragma once

#include "app/recorders/recorder_table.h"

namespace engine {
class World;
}

namespace app {

// Adds every subsystem's recorder to the table, in the summary's order, each with the rank of its
// lines in the text. Recorders that join game events do it here, so the World must be current.
void RegisterRecorders(RecorderTable& table, engine::World& world);

}  // namespace app
