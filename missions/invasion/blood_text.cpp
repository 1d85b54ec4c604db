#include "missions/invasion/blood_text.h"

#include <string>

#include "engine/render/text_mesh.h"

namespace game::missions {

void BloodText::SetText(int num) {
    if (engine::TextMesh* mesh = text.Get()) {
        // Appended piecewise: GCC 12 mistakes the concatenated temporary for an overlapping copy.
        std::string shown = std::to_string(num);
        shown.insert(shown.begin(), '-');
        mesh->text = std::move(shown);
    }
}

}  // namespace game::missions
