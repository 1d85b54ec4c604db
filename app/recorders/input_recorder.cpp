/*
 * Samples the input manager once per frame and keeps running totals of stick, look and button use.
 * Write puts those totals under the summary's "input" key, and Lines prints from that summary
 * rather than from the members, so it needs the section Write made.
 */
#include "app/recorders/input_recorder.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <utility>

#include "camera_controls/input/input_manager.h"
#include "engine/json/fields.h"

namespace app {
namespace {

using game::camera_controls::InputType;

constexpr std::pair<const char*, InputType> kButtons[] = {
    {"Aim", InputType::Aim},   {"Fire", InputType::Fire},     {"Sprint", InputType::Sprint},
    {"Jump", InputType::Jump}, {"Crouch", InputType::Crouch}, {"ShootRope", InputType::ShootRope}};

}  // namespace

InputRecorder::InputRecorder() {
    // Each button starts with an entry of 0, so one that is never pressed still shows up in the
    // summary.
    for (const auto& [name, type] : kButtons) heldFrames_[name] = 0;
}

void InputRecorder::AfterFrame(RecorderContext&) {
    using game::camera_controls::InputManager;
    InputManager* input = InputManager::InstanceOrNull();
    if (input == nullptr) return;
    const engine::Vector2 move = input->GetInput(InputType::Move, engine::Vector2{0, 0});
    const float length = std::sqrt(move.x * move.x + move.y * move.y);
    // Tiny stick values are not counted as movement: (0.006, 0.006) has a length of about 0.0085
    // and adds no frame, though it can still raise moveMax_.
    if (length > 0.01f) ++moveFrames_;
    moveMax_ = std::max(moveMax_, length);
    const engine::Vector2 look = input->GetInput(InputType::Rotate, engine::Vector2{0, 0});
    if (look.x != 0 || look.y != 0) ++lookFrames_;
    for (const auto& [name, type] : kButtons) {
        if (input->GetInput(type, false)) ++heldFrames_[name];
    }
}

void InputRecorder::Write(const RecorderContext&, engine::Json& s) const {
    engine::Json held = engine::Json::object();
    for (const auto& [name, frames] : heldFrames_) held[name] = frames;
    // The reach is rounded to three decimals, so 0.70711 is written as 0.707.
    s["input"] = {{"moveFrames", moveFrames_},
                  {"moveMax", std::round(moveMax_ * 1000) / 1000},
                  {"lookFrames", lookFrames_},
                  {"heldFrames", held}};
}

void InputRecorder::Lines(const engine::Json& s, std::ostream& out) const {
    const auto& in = s["input"];
    out << "  input slots: move in " << in["moveFrames"] << " frames (up to " << in["moveMax"] << "), look in "
        << in["lookFrames"] << ", held " << in["heldFrames"].dump() << "\n";
}

}  // namespace app
