#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace app {

// A frame's place in a run: the World's frame count after it, and the hash folded so far.
struct FrameHashEntry {
    int64_t frame = 0;
    uint64_t hash = 0;
};

// A running hash of what decides the play, folded after every frame: the frame count and game
// time, the World's random numbers, how many objects it holds, the poses of the bodies that
// take part in the simulation, the hero's and the camera's poses, and the wallet. Two runs of
// one story and seed give the same line for every frame; the first line where they part names
// the frame where they first played differently (later lines differ too, as each folds in the
// one before). It reads the game and never changes it.
class FrameHash {
public:
    // Folds the state after a frame the World played; the hash so far.
    uint64_t Fold(engine::World& world);

private:
    void Mix(uint64_t word);
    void Mix(float value);

    uint64_t hash_ = 0x6A09E667F3BCC908ull;
};

// The lines of a frame hashes file, "frame hash" with the hash in 16 hexadecimal digits.
std::string FrameHashLines(const std::vector<FrameHashEntry>& entries);

}  // namespace app
