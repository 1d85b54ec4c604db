#include "app/story.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "core/persistence/base_profile.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/json/fields.h"
#include "engine/scenes/scene_system.h"
#include "engine/settings/settings_store.h"
#include "engine/ui/scripted_input.h"
#include "engine/ui/toggle.h"

namespace app {

namespace {

// A step's time: "at" seconds or "frame" frames; a length: "for" seconds or "frames".
bool ReadFrames(const engine::Json& step, const char* seconds, const char* frames, double frameStep, int& out,
                std::string& error) {
    if (step.contains(seconds)) {
        const engine::Json& v = step[seconds];
        if (!v.is_number() || !(v.get<double>() >= 0) || v.get<double>() > 86400) {
            error = std::string("\"") + seconds + "\" must be a number of seconds from 0";
            return false;
        }
        out = static_cast<int>(std::lround(v.get<double>() / frameStep));
    } else if (step.contains(frames)) {
        const engine::Json& v = step[frames];
        if (!v.is_number_integer() || v.get<int64_t>() < 0 || v.get<int64_t>() > 10'000'000) {
            error = std::string("\"") + frames + "\" must be a whole number of frames from 0";
            return false;
        }
        out = static_cast<int>(v.get<int64_t>());
    }
    return true;
}

std::optional<StoryStep> ReadStep(const engine::Json& json, double frameStep, std::string& error) {
    if (!json.is_object()) {
        error = "a step must be an object";
        return std::nullopt;
    }
    StoryStep step;
    const engine::Json scene = json.value("scene", engine::Json());
    if (!scene.is_string() || scene.get<std::string>().empty()) {
        error = "a step needs the \"scene\" it is timed from";
        return std::nullopt;
    }
    step.scene = scene.get<std::string>();
    static constexpr std::pair<const char*, StoryStep::Kind> kinds[] = {{"touch", StoryStep::Kind::Touch},
                                                                        {"drag", StoryStep::Kind::Drag},
                                                                        {"press", StoryStep::Kind::Press},
                                                                        {"tap", StoryStep::Kind::Tap}};
    int found = 0;
    for (const auto& [key, kind] : kinds) {
        if (!json.contains(key)) continue;
        ++found;
        step.kind = kind;
        if (!json[key].is_string() || json[key].get<std::string>().empty()) {
            error = std::string("\"") + key + "\" names a control or button";
            return std::nullopt;
        }
        step.target = json[key].get<std::string>();
    }
    if (json.contains("app")) {
        ++found;
        const std::string what = json["app"].is_string() ? json["app"].get<std::string>() : std::string();
        if (what == "pause")
            step.kind = StoryStep::Kind::Pause;
        else if (what == "resume")
            step.kind = StoryStep::Kind::Resume;
        else if (what == "quit")
            step.kind = StoryStep::Kind::Quit;
        else {
            error = "\"app\" is \"pause\", \"resume\" or \"quit\"";
            return std::nullopt;
        }
    }
    if (found != 1) {
        error = "a step does exactly one of touch, drag, press, tap or app";
        return std::nullopt;
    }
    if (!ReadFrames(json, "at", "frame", frameStep, step.frame, error)) return std::nullopt;
    if (!ReadFrames(json, "for", "frames", frameStep, step.frames, error)) return std::nullopt;
    if (!ReadFrames(json, "hold", "holdFrames", frameStep, step.holdFrames, error)) return std::nullopt;
    step.frames = std::max(step.frames, 1);
    if (json.contains("leave")) {
        const engine::Json leave = json["leave"];
        const std::string what = leave.is_string() ? leave.get<std::string>() : std::string();
        if (step.kind != StoryStep::Kind::Tap || (what != "on" && what != "off")) {
            error = "\"leave\" is \"on\" or \"off\", on a tap of a toggle";
            return std::nullopt;
        }
        step.leave = what == "on";
    }
    if (step.kind == StoryStep::Kind::Drag) {
        const engine::Json by = json.value("by", engine::Json());
        if (!by.is_array() || by.size() != 2 || !by[0].is_number() || !by[1].is_number() ||
            !std::isfinite(by[0].get<double>()) || !std::isfinite(by[1].get<double>())) {
            error = "a drag needs \"by\": [dx, dy] in screen pixels";
            return std::nullopt;
        }
        step.by = {by[0].get<float>(), by[1].get<float>()};
    }
    return step;
}

}  // namespace

std::optional<Story> ParseStory(std::string_view text, const std::string& origin, double frameStep) {
    // Text nested too deep is refused by the parser before anything recurses over it, and the
    // parser logs that refusal itself: one error line, not two.
    std::string parseError;
    auto json = engine::TryParseJson(text, &parseError, origin);
    if (!json) {
        const std::string tooDeep = "nested deeper than " + std::to_string(engine::kMaxJsonDepth) + " levels";
        if (parseError != tooDeep) engine::Log::Error("story: " + origin + " is not JSON: " + parseError);
        return std::nullopt;
    }
    if (!json->is_object()) {
        engine::Log::Error("story: " + origin + " is not a JSON object");
        return std::nullopt;
    }
    Story story;
    story.origin = origin;
    for (const auto& [key, value] : json->items()) {
        if (key.rfind("standin_", 0) == 0) {
            story.standIns.emplace_back(key, value.dump());
        } else if (key == "profile") {
            if (!value.is_object()) {
                engine::Log::Error("story: " + origin + ": \"profile\" must map profile keys to stored values");
                return std::nullopt;
            }
            for (const auto& [profileKey, stored] : value.items())
                story.profile.emplace_back(profileKey, stored.is_string() ? stored.get<std::string>() : stored.dump());
        } else if (key == "input") {
            if (!value.is_array()) {
                engine::Log::Error("story: " + origin + ": \"input\" must be a list of steps");
                return std::nullopt;
            }
            for (size_t i = 0; i < value.size(); ++i) {
                std::string error;
                auto step = ReadStep(value[i], frameStep, error);
                if (!step) {
                    engine::Log::Error("story: " + origin + ": input step " + std::to_string(i + 1) + ": " + error);
                    return std::nullopt;
                }
                story.steps.push_back(std::move(*step));
            }
        } else {
            engine::Log::Warning("story: ignoring '" + key + "', neither a stand-in script, the profile nor the input");
        }
    }
    return story;
}

std::optional<Story> LoadStory(const std::string& path, double frameStep) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Error("story: cannot read the story file " + path);
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return ParseStory(text.str(), path, frameStep);
}

void ApplyStandIns(engine::World& world, const Story& story) {
    for (const auto& [key, script] : story.standIns) {
        world.Settings().SetString(key, script);
        engine::Log::Info("story: " + key + " set");
    }
}

void ApplyProfileSeed(engine::World& world, const Story& story) {
    if (story.profile.empty()) return;
    if (!world.Settings().KeysWithPrefix("").empty()) {
        engine::Log::Info("story: the data folder holds a profile already; the story's profile values are not applied");
        return;
    }
    for (const auto& [key, text] : story.profile)
        world.Settings().SetString(game::core::BaseProfile::SerializationPrefix + key, text);
    world.Settings().Save();
    engine::Log::Info("story: a new profile starts with the story's " + std::to_string(story.profile.size()) +
                      " stored values");
}

StoryPlayer::StoryPlayer(engine::World& world, const Story& story)
    : world_(world), steps_(story.steps), done_(story.steps.size(), false) {
    sceneLoaded_ =
        world.scenes.sceneLoaded.Join([this](engine::Scene& scene, engine::LoadSceneMode) { OnSceneLoaded(scene); });
}

void StoryPlayer::OnSceneLoaded(engine::Scene& scene) {
    // Steps count from the frame after their scene's first load.
    loadedAt_.emplace(scene.Name(), played_ + 1);
}

bool StoryPlayer::BeforeFrame() {
    if (quit_) return false;
    for (size_t i = 0; i < steps_.size() && !quit_; ++i) {
        if (done_[i]) continue;
        auto loaded = loadedAt_.find(steps_[i].scene);
        if (loaded == loadedAt_.end() || played_ < loaded->second + steps_[i].frame) continue;
        done_[i] = true;
        Play(steps_[i]);
    }
    ++played_;
    return !quit_;
}

void StoryPlayer::Play(const StoryStep& step) {
    engine::ScriptedInput& script = world_.Module<engine::ScriptedInput>();
    const int finger = nextFinger_++;
    auto missing = [&] { engine::Log::Error("story: no control named '" + step.target + "' to touch"); };
    switch (step.kind) {
        case StoryStep::Kind::Touch:
            if (!script.PressWidget(step.target, finger)) return missing();
            script.Release(finger, step.frames);
            break;
        case StoryStep::Kind::Drag: {
            engine::Vector2 from;
            if (!engine::ScriptedInput::WidgetCenter(step.target, from)) return missing();
            script.Press(from, finger);
            script.Drag(from, from + step.by, step.frames, finger, 1);
            script.Release(finger, 1 + step.frames + step.holdFrames);
            break;
        }
        case StoryStep::Kind::Press:
            script.HoldButton(step.target, step.frames);
            break;
        case StoryStep::Kind::Tap:
            if (step.leave) {
                engine::GameObject* object = engine::GameObject::Find(step.target);
                engine::Toggle* toggle = object == nullptr ? nullptr : object->GetComponent<engine::Toggle>();
                if (toggle == nullptr) {
                    engine::Log::Error("story: '" + step.target + "' is no toggle to leave on or off");
                    return;
                }
                if (toggle->IsOn() == *step.leave) {
                    engine::Log::Info("story: '" + step.target + "' is already " + (*step.leave ? "on" : "off"));
                    return;
                }
            }
            if (!script.TapWidget(step.target, finger)) return missing();
            break;
        case StoryStep::Kind::Pause:
            engine::Log::Info("story: the application goes to the background");
            world_.SetApplicationPaused(true);
            if (onPaused) onPaused();
            break;
        case StoryStep::Kind::Resume:
            engine::Log::Info("story: the application comes back");
            world_.SetApplicationPaused(false);
            break;
        case StoryStep::Kind::Quit:
            engine::Log::Info("story: the player quits");
            quit_ = true;
            break;
    }
}

}  // namespace app
