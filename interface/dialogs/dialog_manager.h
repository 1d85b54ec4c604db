#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/instance.h"
#include "engine/json/json_fwd.h"

namespace game::interface {

// One line of a dialog and its speaker.
struct DialogReplica {
    std::string Actor;
    std::string Replica;

    void Visit(engine::Fields& f);
};

// A quest's short conversation.
struct Dialog {
    std::string DialogName;
    bool SaveDialog = false;
    std::vector<DialogReplica> Replics;

    void Visit(engine::Fields& f);
};

// Quests tell their story through it. (So far the queue of dialogs: the first one is showing;
// the typing panel and the pause come with the HUD.)
class DialogManager : public engine::Behaviour {
public:
    using Behaviour::Behaviour;

    static DialogManager* Instance() { return engine::Instance<DialogManager>::Get(); }
    static DialogManager* InstanceOrNull() { return engine::Instance<DialogManager>::Get(); }
    static bool InstanceExists() { return engine::Instance<DialogManager>::Exists(); }

    // Parses the dialog's JSON text and starts it; bad text (a member of the wrong kind, in any
    // line too) is logged and the dialog dropped; missing members keep their defaults.
    void StartDialog(const std::string& jsonFileText);
    // Queues the dialog unless one of its name already waits.
    void StartDialog(const Dialog& dialog);
    // Closes the showing dialog; the next one waiting shows.
    void ExitFromDialog();

    const std::deque<Dialog>& DialogsStash() const { return dialogsStash; }

protected:
    void Awake() override { engine::Instance<DialogManager>::Claim(*this); }

private:
    std::deque<Dialog> dialogsStash;
};

}  // namespace game::interface
