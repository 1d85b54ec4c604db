/*
 * Ties an object's lifetime to a handle slot: claimed on construction, freed on destruction.
 */
#include "engine/core/object.h"

#include "engine/core/world.h"

namespace engine {

Object::Object(World& world) : world_(&world) {
    handleIndex_ = world.handles_.Allocate(this, handleGeneration_);
}

Object::~Object() {
    world_->handles_.Free(handleIndex_);
}

}  // namespace engine
