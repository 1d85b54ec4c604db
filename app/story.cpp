#include "app/story.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <utility>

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

enum class AppEvent { Pause, Resume, Quit };
enum class Leave { On, Off };

}  // namespace
}  // namespace app

// A specialisation has to be visible before FromName first uses it and cannot be declared inside
// namespace app, which is why that namespace closes here and opens again below.
template <>
struct engine::EnumNames<app::AppEvent> {
    static constexpr std::pair<app::AppEvent, const char*> kNames[] = {
        {app::AppEvent::Pause, "pause"}, {app::AppEvent::Resume, "resume"}, {app::AppEvent::Quit, "quit"}};
};

template <>
struct engine::EnumNames<app::Leave> {
    static constexpr std::pair<app::Leave, const char*> kNames[] = {{app::Leave::On, "on"}, {app::Leave::Off, "off"}};
};

namespace app {
namespace {

// A step as the story file gives it: what it does under the key naming the action, its time
// as "at" seconds or "frame" frames, its length as "for" seconds or "frames".
struct StepRow {
    std::string scene;
    std::optional<std::string> touch, drag, press, tap, app, leave;
    // Unset differs from zero here: "at": 0 is a given time, while a missing one leaves the step's
    // default. Frame counts are read as doubles so that a fraction can be refused rather than cut
    // off.
    std::optional<double> at, frame, seconds, frames, hold, holdFrames;
    std::optional<std::vector<float>> by;

    // Reads the fields and refuses what does not fit. The checks on a missing scene or action
    // apply only while reading. Step relies on all of these checks having passed.
    void Visit(engine::Fields& f) {
        f("scene", scene);
        if (f.IsReading() && scene.empty()) f.Reject("scene", "a step needs the \"scene\" it is timed from");
        int actions = 0;
        using Target = std::pair<const char*, std::optional<std::string>*>;
        for (auto [key, target] :
             {Target{"touch", &touch}, Target{"drag", &drag}, Target{"press", &press}, Target{"tap", &tap}}) {
            f(key, *target);
            if (!*target) continue;
            ++actions;
            if (target->value().empty()) f.Reject(key, std::string("\"") + key + "\" names a control or button");
        }
        f("app", app);
        AppEvent event{};
        if (app) {
            ++actions;
            if (!engine::FromName(*app, event)) f.Reject("app", "\"app\" is \"pause\", \"resume\" or \"quit\"");
        }
        // A row with both "touch" and "app" counts 2 and one with only "at" counts 0; both are
        // refused.
        if (f.IsReading() && actions != 1) f.Reject("", "a step does exactly one of touch, drag, press, tap or app");
        Time(f, "at", at, "frame", frame);
        Time(f, "for", seconds, "frames", frames);
        Time(f, "hold", hold, "holdFrames", holdFrames);
        f("leave", leave);
        Leave way{};
        if (leave && (!tap || !engine::FromName(*leave, way)))
            f.Reject("leave", "\"leave\" is \"on\" or \"off\", on a tap of a toggle");
        f("by", by);
        // Step takes by's two elements without looking, so this check is what keeps that access in
        // range.
        if (drag && (!by || by->size() != 2)) f.Reject("by", "a drag needs \"by\": [dx, dy] in screen pixels");
    }

    // A time in seconds from 0 to a day, or a whole number of frames up to ten million.
    static void Time(engine::Fields& f, const char* secondsKey, std::optional<double>& secondsValue,
                     const char* framesKey, std::optional<double>& framesValue) {
        f(secondsKey, secondsValue);
        // The range is tested as a negated "inside", so a value that is not a number fails too.
        if (secondsValue && !(*secondsValue >= 0 && *secondsValue <= 86400))
            f.Reject(secondsKey, std::string("\"") + secondsKey + "\" must be a number of seconds from 0");
        f(framesKey, framesValue);
        // 12 passes, since its floor is 12, and 12.5 is refused. The upper bound keeps the later
        // cast to int in range.
        if (framesValue &&
            !(*framesValue >= 0 && *framesValue <= 10'000'000 && std::floor(*framesValue) == *framesValue))
            f.Reject(framesKey, std::string("\"") + framesKey + "\" must be a whole number of frames from 0");
    }

    // Seconds win when both forms are given. With a frame step of 0.02, 1.5 seconds become 75
    // frames; with neither form the caller's default stays.
    static int Frames(const std::optional<double>& secondsValue, const std::optional<double>& framesValue,
                      double frameStep, int otherwise) {
        if (secondsValue) return static_cast<int>(std::lround(*secondsValue / frameStep));
        if (framesValue) return static_cast<int>(*framesValue);
        return otherwise;
    }

    // Converts a row that Visit has accepted. Since exactly one action is set there, only one of
    // the assignments to kind below takes effect.
    StoryStep Step(double frameStep) const {
        StoryStep step;
        step.scene = scene;
        using Target = std::pair<const std::optional<std::string>*, StoryStep::Kind>;
        for (auto [target, kind] : {Target{&touch, StoryStep::Kind::Touch}, Target{&drag, StoryStep::Kind::Drag},
                                    Target{&press, StoryStep::Kind::Press}, Target{&tap, StoryStep::Kind::Tap}}) {
            if (*target) {
                step.kind = kind;
                step.target = **target;
            }
        }
        AppEvent event{};
        if (app && engine::FromName(*app, event)) {
            step.kind = event == AppEvent::Pause    ? StoryStep::Kind::Pause
                        : event == AppEvent::Resume ? StoryStep::Kind::Resume
                                                    : StoryStep::Kind::Quit;
        }
        // The step's own defaults are passed as the fallback, so they are decided in StoryStep
        // alone.
        step.frame = Frames(at, frame, frameStep, step.frame);
        // An action lasts at least one frame: 0.004 seconds at a step of 0.02 round to 0 and are
        // raised to 1. The start and the hold may stay 0.
        step.frames = std::max(Frames(seconds, frames, frameStep, step.frames), 1);
        step.holdFrames = Frames(hold, holdFrames, frameStep, step.holdFrames);
        Leave way{};
        // leave has three states: unset taps regardless, while on and off make Play look at the
        // toggle first.
        if (leave && engine::FromName(*leave, way)) step.leave = way == Leave::On;
        if (drag) step.by = {(*by)[0], (*by)[1]};
        return step;
    }
};

}  // namespace

// Returns a story only if every known part is well formed. Nothing is applied to a world here, so
// a refusal has no effects beyond the log.
std::optional<Story> ParseStory(std::string_view text, const std::string& origin, double frameStep) {
    // Text nested too deep is refused by the parser before anything recurses over it, and the
    // parser logs that refusal itself: one error line, not two.
    std::string parseError;
    auto json = engine::TryParseJson(text, &parseError, origin);
    if (!json) {
        const std::string tooDeep = "nested deeper than " + std::to_string(engine::kMaxJsonDepth) + " levels";
        // This compares the message text, so tooDeep must keep the parser's exact wording or the
        // refusal would be logged twice.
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
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test. The value is kept as JSON text.
        if (key.rfind("standin_", 0) == 0) {
            story.standIns.emplace_back(key, value.dump());
        } else if (key == "profile") {
            if (!value.is_object()) {
                engine::Log::Error("story: " + origin + ": \"profile\" must map profile keys to stored values");
                return std::nullopt;
            }
            // A string is stored without its quotes and other values as their JSON text: "abc"
            // gives abc, and the number 5 gives the text 5.
            for (const auto& [profileKey, stored] : value.items())
                story.profile.emplace_back(profileKey, stored.is_string() ? stored.get<std::string>() : stored.dump());
        } else if (key == "settings") {
            if (!value.is_object()) {
                engine::Log::Error("story: " + origin + ": \"settings\" must map stored keys to integers");
                return std::nullopt;
            }
            for (const auto& [storedKey, stored] : value.items()) {
                // A number written as 2.0 is refused as well, since the parser reads it as a
                // floating-point value.
                if (!stored.is_number_integer()) {
                    engine::Log::Error("story: " + origin + ": setting \"" + storedKey + "\" is no integer");
                    return std::nullopt;
                }
                story.settings.emplace_back(storedKey, stored.get<int32_t>());
            }
        } else if (key == "input") {
            if (!value.is_array()) {
                engine::Log::Error("story: " + origin + ": \"input\" must be a list of steps");
                return std::nullopt;
            }
            // A story missing a step would play another story: one bad step refuses it.
            for (size_t i = 0; i < value.size(); ++i) {
                StepRow row;
                std::string refusal;
                // Steps are numbered from 1 in the message, so the first entry of the list is step
                // 1.
                if (!engine::ReadRow(value[i], row, "story: " + origin + ": input step " + std::to_string(i + 1),
                                     &refusal)) {
                    engine::Log::Error(refusal);
                    return std::nullopt;
                }
                story.steps.push_back(row.Step(frameStep));
            }
        } else {
            engine::Log::Warning("story: ignoring '" + key + "', neither a stand-in script, the profile nor the input");
        }
    }
    return story;
}

std::optional<Story> LoadStory(const std::string& path, double frameStep) {
    // Binary mode hands the parser the file's bytes without line-ending translation.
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
    if (story.profile.empty() && story.settings.empty()) return;
    // Seeding is all or nothing: a store with keys in it keeps its own progress, and none of the
    // story's values are mixed in.
    if (!world.Settings().KeysWithPrefix("").empty()) {
        engine::Log::Info("story: the data folder holds a profile already; the story's profile values are not applied");
        return;
    }
    // Profile keys get the prefix BaseProfile stores under; the settings' keys below are used as
    // written.
    for (const auto& [key, text] : story.profile)
        world.Settings().SetString(game::core::BaseProfile::SerializationPrefix + key, text);
    for (const auto& [key, value] : story.settings) world.Settings().SetInt(key, value);
    world.Settings().Save();
    engine::Log::Info("story: a new profile starts with the story's " +
                      std::to_string(story.profile.size() + story.settings.size()) + " stored values");
}

// steps_ and done_ run in parallel by index. The handler captures this, so the player must stay at
// its address while it is subscribed.
StoryPlayer::StoryPlayer(engine::World& world, const Story& story)
    : world_(world), steps_(story.steps), done_(story.steps.size(), false) {
    sceneLoaded_ =
        world.scenes.sceneLoaded.Join([this](engine::Scene& scene, engine::LoadSceneMode) { OnSceneLoaded(scene); });
}

// emplace keeps the first entry, so loading the same scene again does not restart its steps. A
// scene loaded while played_ is 10 gets 11, and its step with frame 5 plays in the call where
// played_ is 16.
void StoryPlayer::OnSceneLoaded(engine::Scene& scene) {
    // Steps count from the frame after their scene's first load.
    loadedAt_.emplace(scene.Name(), played_ + 1);
}

// Plays the steps that are due, in list order, and returns false once the story has quit. Steps
// whose scene has not loaded keep waiting.
bool StoryPlayer::BeforeFrame() {
    if (quit_) return false;
    for (size_t i = 0; i < steps_.size() && !quit_; ++i) {
        if (done_[i]) continue;
        auto loaded = loadedAt_.find(steps_[i].scene);
        if (loaded == loadedAt_.end() || played_ < loaded->second + steps_[i].frame) continue;
        // Marked before playing, so a step whose control is missing logs one error and is not
        // tried again.
        done_[i] = true;
        Play(steps_[i]);
    }
    // RunSession calls this for background frames too, so the count goes on during a pause and a
    // resume step can still fall due.
    ++played_;
    return !quit_;
}

void StoryPlayer::Play(const StoryStep& step) {
    engine::ScriptedInput& script = world_.Module<engine::ScriptedInput>();
    // Each step takes a new finger number, so touches that overlap in time do not release one
    // another.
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
            // The release waits for the 1 frame given to Drag as well as the movement and the
            // hold: 10 frames and a hold of 5 give 16.
            script.Release(finger, 1 + step.frames + step.holdFrames);
            break;
        }
        case StoryStep::Kind::Press:
            script.HoldButton(step.target, step.frames);
            break;
        case StoryStep::Kind::Tap:
            // A tap flips a toggle, so one already in the wanted state must be left alone or it
            // would end up the other way.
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
            // The world is told before onPaused runs, because the recorder uses that call to
            // compare the wallet with its stored values.
            world_.SetApplicationPaused(true);
            if (onPaused) onPaused();
            break;
        case StoryStep::Kind::Resume:
            engine::Log::Info("story: the application comes back");
            world_.SetApplicationPaused(false);
            break;
        case StoryStep::Kind::Quit:
            engine::Log::Info("story: the player quits");
            // This ends the loop in BeforeFrame, so later steps due in the same frame are dropped
            // and the frame itself is not played.
            quit_ = true;
            break;
    }
}

}  // namespace app
