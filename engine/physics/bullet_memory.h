#pragma once

#include <cstddef>

namespace engine::bullet {

// Bullet asks the heap for memory all the time in a steady world: broadphase nodes as bodies
// fall asleep and wake, pair algorithms as compound bodies meet, proxies as colliders are
// switched on and off. These route its allocations through pools of blocks by size that keep
// what is given back, so that the churn reuses memory instead of asking the heap each time.
// Bullet's hook is one for the process: it is put in before the first physics world makes
// anything and stays (blocks made through it must go back through it); the pools hold memory
// only, no state of any World. Sanitizer builds keep Bullet on the heap, where the address
// sanitizer watches every block.
void UsePooledMemory();

// The two functions Bullet is given, for tests.
void* AllocatePooled(std::size_t size, int alignment);
void FreePooled(void* block);

}  // namespace engine::bullet
