#include "missions/invasion/blood_text.h"

#include <string>

#include "engine/render/text_mesh.h"

namespace game::missions {

void BloodText::SetText(int num) {
    if (engine::TextMesh* mesh = text.Get()) mesh->text = "-" + std::to_string(num);
}

}  // namespace game::missions
