/*
 * Lets tests compare the order of life-cycle calls, across several objects too, because recorders
 * can append to one vector, which the test owns and must keep alive as long as they run.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace testing_support {

// A behaviour that writes each life-cycle call it gets as "name:Hook" into a shared journal.
class Recorder : public engine::Behaviour {
public:
    Recorder(engine::GameObject& owner, std::vector<std::string>* journal) : Behaviour(owner), journal_(journal) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    int fieldSetBeforeAwake = 0;
    // Note copies fieldSetBeforeAwake here during Awake. A value set in time shows up, 0 means it
    // was still unset, and -1 means Awake has not run.
    int seenInAwake = -1;

private:
    void Note(const char* hook) {
        if (std::string(hook) == "Awake") seenInAwake = fieldSetBeforeAwake;
        journal_->push_back(Name() + ":" + hook);
    }
    std::vector<std::string>* journal_;
};

}  // namespace testing_support
