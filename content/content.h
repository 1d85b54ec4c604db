#pragma once

namespace engine {
class World;
}

namespace content {

// Path of the shipped data files (tables, texts) that Resources reads.
const char* DataDirectory();

// Registers the game's layers, scenes and prefabs with a World.
void Register(engine::World& world);

// The scene the program opens first.
const char* FirstScene();

}  // namespace content
