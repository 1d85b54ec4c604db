/*
 * Defines the shared skin colours as channels from 0 to 1, with byte values divided by 255: 215
 * becomes about 0.84.
 */
#include "missions/invasion/change_mat.h"

namespace game::missions {

const std::array<engine::Color, 5> ChangeMat::colors = {
    engine::Color(215 / 255.0f, 0, 0, 1), engine::Color(253 / 255.0f, 235 / 255.0f, 11 / 255.0f, 1),
    engine::Color(0, 221 / 255.0f, 13 / 255.0f, 1), engine::Color(0, 56 / 255.0f, 1, 1),
    engine::Color(1, 108 / 255.0f, 0, 1)};

}  // namespace game::missions
