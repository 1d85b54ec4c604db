/*
 * Converts a quest list to and from JSON text in which quests and tasks may be shared and may
 * point back at each other. Reading makes objects as they are met, queues references, then fills
 * them in, drops nulls and checks ownership. Writing takes two passes: a Counter finds the objects
 * met more than once, and a Writer gives those an "$id" and later refers to it. Tasks expose their
 * fields through a visitor, so one VisitStoredFields serves reading, counting and writing.
 */
#include "missions/quests/qwest_text.h"

#include <map>
#include <set>
#include <utility>

#include "core/persistence/dorvel_serializier.h"
#include "core/persistence/dorvel_types.h"
#include "engine/core/log.h"
#include "items_shop/items/weapon_name_list.h"
#include "missions/quests/qwest_pickup_type.h"
#include "vocabulary/city/faction.h"
#include "vocabulary/vehicles/vehicle_list.h"
#include "vocabulary/vehicles/vehicle_type.h"

namespace game::missions {
namespace {

using core::DorvelType;
using core::Json;
namespace text = core::dorvel_text;

// Returning the base pointer gives the makers of all classes one function type, which lets them
// sit in a constexpr table. The pointer is created for T, so it still destroys the complete
// object.
template <class T>
std::shared_ptr<BaseTask> MakeTask() {
    return std::make_shared<T>();
}
template <class T>
std::shared_ptr<Qwest> MakeQwest() {
    return std::make_shared<T>();
}

// The only classes a text may name.
struct TaskClass {
    const char* name;
    std::shared_ptr<BaseTask> (*make)();
};
// A new task class needs an entry here, otherwise a text that names it in "$type" is refused.
constexpr TaskClass kTaskClasses[] = {
    {BaseTask::kTypeName, &MakeTask<BaseTask>},
    {MassacreTask::kTypeName, &MakeTask<MassacreTask>},
    {MassacreTaskBuyItem::kTypeName, &MakeTask<MassacreTaskBuyItem>},
    {CollectItemsTask::kTypeName, &MakeTask<CollectItemsTask>},
    {ComboTask::kTypeName, &MakeTask<ComboTask>},
    {CounterTask::kTypeName, &MakeTask<CounterTask>},
    {DefenseTask::kTypeName, &MakeTask<DefenseTask>},
    {DriveToPointTask::kTypeName, &MakeTask<DriveToPointTask>},
    {DriveToPointBuyCarTask::kTypeName, &MakeTask<DriveToPointBuyCarTask>},
    {LeaveACarAtPointTask::kTypeName, &MakeTask<LeaveACarAtPointTask>},
    {ReachPointTask::kTypeName, &MakeTask<ReachPointTask>},
    {ReachPointTaskBuyTask::kTypeName, &MakeTask<ReachPointTaskBuyTask>},
    {FinishDrivingBuyTask::kTypeName, &MakeTask<FinishDrivingBuyTask>},
    {StealAVehicleTask::kTypeName, &MakeTask<StealAVehicleTask>},
    {CheckAVehicleTast::kTypeName, &MakeTask<CheckAVehicleTast>},
    {BuyGameItemTask::kTypeName, &MakeTask<BuyGameItemTask>},
    {TeleportPlayerToPositionTask::kTypeName, &MakeTask<TeleportPlayerToPositionTask>},
};

struct QwestClass {
    const char* name;
    std::shared_ptr<Qwest> (*make)();
};
// A quest class with stored fields of its own needs more than an entry: ReadQwestFields and
// WriteQwest each handle such fields in a dynamic_cast branch.
constexpr QwestClass kQwestClasses[] = {
    {Qwest::kTypeName, &MakeQwest<Qwest>},
    {QuestForBuyItem::kTypeName, &MakeQwest<QuestForBuyItem>},
};

// The list tags a wrapped text may carry: the authoring tool's and the profile store's array form.
bool IsListTag(const std::string& tag) {
    return tag == QwestText::ListTag || tag == std::string(Qwest::kTypeName) + "[]";
}

// An identifier as text; a number is accepted as its decimal form.
std::optional<std::string> IdText(const Json& j) {
    if (j.is_string()) return j.get<std::string>();
    // The number 7 and the string "7" become the same key, so a numeric "$ref" finds an "$id"
    // written as a string. Fractions, booleans and null are refused.
    if (j.is_number_integer()) return std::to_string(j.get<int64_t>());
    return std::nullopt;
}

// Plain values hold no shared objects, so a reference inside one could never be restored.
bool HoldsReference(const Json& j) {
    // Searches to any depth and looks only for the key, whatever its value: [{"a":{"$ref":"3"}}]
    // is found through the array, the outer object and the member "a".
    if (j.is_object()) {
        if (j.contains("$ref")) return true;
        for (const auto& [name, member] : j.items()) {
            if (HoldsReference(member)) return true;
        }
    } else if (j.is_array()) {
        for (const Json& element : j) {
            if (HoldsReference(element)) return true;
        }
    }
    return false;
}

std::string ReferenceInValue(std::string_view name) {
    return "a \"$ref\" in the field \"" + std::string(name) + "\", which holds no shared object";
}

class Reader;

// Fills a task's stored fields from its JSON object.
class TaskFieldReader : public QwestFieldVisitor {
public:
    // Keeps references only, so the reader and the JSON object must outlive the visitor.
    // ReadTaskSlot makes one on its stack for a single task.
    TaskFieldReader(Reader& reader, const Json& source) : reader_(reader), source_(source) {}

    void Field(std::string_view name, std::string& value) override { Read(name, value); }
    void Field(std::string_view name, int32_t& value) override { Read(name, value); }
    void Field(std::string_view name, float& value) override { Read(name, value); }
    void Field(std::string_view name, bool& value) override { Read(name, value); }
    void Field(std::string_view name, engine::Vector3& value) override { Read(name, value); }
    void Field(std::string_view name, engine::Quaternion& value) override { Read(name, value); }
    void Field(std::string_view name, city::Faction& value) override { Read(name, value); }
    void Field(std::string_view name, vehicles::VehicleList& value) override { Read(name, value); }
    void Field(std::string_view name, vehicles::VehicleType& value) override { Read(name, value); }
    void Field(std::string_view name, items_shop::WeaponNameList& value) override { Read(name, value); }
    void Field(std::string_view name, QwestPickupType& value) override { Read(name, value); }
    // Defined below Reader, like Read, because both call members of a class that is only declared
    // at this point.
    void Field(std::string_view name, BaseTask*& value) override;

    bool Ok() const { return ok_; }

private:
    template <class T>
    void Read(std::string_view name, T& value);

    Reader& reader_;
    const Json& source_;
    // Goes false at the first field that fails. Field returns nothing that could stop the visit,
    // so the remaining calls check this and do nothing.
    bool ok_ = true;
};

// One pass over the text: objects are made as met, references to objects not met yet wait
// until the end.
class Reader {
public:
    bool ReadList(const Json& array, QwestList& out) {
        if (!array.is_array()) return Fail("the quest list is not an array");
        // Sized once, before any slot is read: a pending reference keeps the address of its slot
        // until Resolve, and growing the vector during the loop would move the slots away.
        out.resize(array.size());
        for (size_t i = 0; i < array.size(); ++i) {
            if (!ReadQwestSlot(array[i], &out[i], nullptr)) return false;
        }
        // The order matters. Before Resolve, a slot that waits for its reference is still null and
        // would be dropped as an empty entry; CheckOwned needs the final list without nulls, since
        // it dereferences what it finds.
        return Resolve() && DropNulls(out) && CheckOwned(out);
    }

    // Fills one place that holds a quest: owner is a shared pointer in the list, link a raw
    // pointer in another quest, and the caller passes null for the one it does not use. A JSON
    // null succeeds and leaves the place untouched. A reference succeeds as well, even to an
    // unknown id, which only Resolve finds out.
    bool ReadQwestSlot(const Json& j, std::shared_ptr<Qwest>* owner, Qwest** link) {
        if (j.is_null()) return true;
        if (!j.is_object()) return Fail("a quest is not an object");
        // Tested first, so an object with a "$ref" is purely a reference and its other members are
        // ignored.
        if (auto ref = j.find("$ref"); ref != j.end()) {
            std::optional<std::string> id = IdText(*ref);
            if (!id) return Fail("a \"$ref\" is not an identifier");
            pendingQwests_.push_back({*id, owner, link});
            return true;
        }
        std::shared_ptr<Qwest> quest;
        if (auto type = j.find("$type"); type != j.end()) {
            if (!type->is_string()) return Fail("a \"$type\" is not a name");
            const std::string& name = type->get_ref<const std::string&>();
            for (const QwestClass& known : kQwestClasses) {
                if (name == known.name) quest = known.make();
            }
            if (!quest) return Fail("unknown quest type \"" + name + "\"");
        } else {
            // No "$type" means the declared class; Open leaves the name out in just that case.
            quest = std::make_shared<Qwest>();
        }
        if (!Register(j, quest, nullptr)) return false;
        // A quest met through a link has no owner yet. This keeps it alive until a "$ref" in the
        // list can supply one and CheckOwned has looked at it, also when it has no "$id".
        madeQwests_.push_back(quest);
        if (owner != nullptr) *owner = quest;
        if (link != nullptr) *link = quest.get();
        return ReadQwestFields(j, *quest);
    }

    // Works like ReadQwestSlot for tasks: owner is an entry of a "TasksList", link a pointer field
    // inside another task.
    bool ReadTaskSlot(const Json& j, std::shared_ptr<BaseTask>* owner, BaseTask** link) {
        if (j.is_null()) return true;
        if (!j.is_object()) return Fail("a task is not an object");
        if (auto ref = j.find("$ref"); ref != j.end()) {
            std::optional<std::string> id = IdText(*ref);
            if (!id) return Fail("a \"$ref\" is not an identifier");
            pendingTasks_.push_back({*id, owner, link});
            return true;
        }
        std::shared_ptr<BaseTask> task;
        if (auto type = j.find("$type"); type != j.end()) {
            if (!type->is_string()) return Fail("a \"$type\" is not a name");
            const std::string& name = type->get_ref<const std::string&>();
            for (const TaskClass& known : kTaskClasses) {
                if (name == known.name) task = known.make();
            }
            if (!task) return Fail("unknown task type \"" + name + "\"");
        } else {
            task = std::make_shared<BaseTask>();
        }
        if (!Register(j, nullptr, task)) return false;
        madeTasks_.push_back(task);
        if (owner != nullptr) *owner = task;
        if (link != nullptr) *link = task.get();
        TaskFieldReader fields(*this, j);
        // The task names its own fields and only those are looked up, so unknown members of the
        // JSON object are ignored. A field that links to a task comes back into ReadTaskSlot.
        task->VisitStoredFields(fields);
        return fields.Ok();
    }

    template <class T>
    bool ReadValue(const Json& j, const char* name, T& value) {
        // A missing field succeeds and keeps the value the object was made with; a field that is
        // present but malformed fails the whole read.
        auto it = j.find(name);
        if (it == j.end()) return true;
        // Checked before the conversion, so the error names the reference instead of a wrong form.
        if (HoldsReference(*it)) return Fail(ReferenceInValue(name));
        if (DorvelType<T>::Read(*it, value)) return true;
        return Fail(std::string("the field \"") + name + "\" has the wrong form");
    }

    // Returns false so that a caller can report and leave in one statement. Only the first reason
    // is kept, and a later failure does not replace it.
    bool Fail(std::string reason) {
        if (error_.empty()) error_ = std::move(reason);
        return false;
    }
    const std::string& Error() const { return error_; }

private:
    // Quests and tasks share one set of ids, and each entry has just one of the two pointers set.
    // A reference to the wrong kind therefore finds a null pointer, and Resolve refuses it.
    struct Shared {
        std::shared_ptr<Qwest> quest;
        std::shared_ptr<BaseTask> task;
    };
    // A place to fill later. The owner or link address must stay valid until Resolve, so the
    // vectors that contain such places may not be resized in between.
    struct PendingQwest {
        std::string id;
        std::shared_ptr<Qwest>* owner;
        Qwest** link;
    };
    struct PendingTask {
        std::string id;
        std::shared_ptr<BaseTask>* owner;
        BaseTask** link;
    };

    // The "$id" is known before the fields are read, so links back to an object being read resolve.
    bool Register(const Json& j, std::shared_ptr<Qwest> quest, std::shared_ptr<BaseTask> task) {
        auto idIt = j.find("$id");
        // An object without an "$id" is fine; it just cannot be referred to.
        if (idIt == j.end()) return true;
        std::optional<std::string> id = IdText(*idIt);
        if (!id) return Fail("an \"$id\" is not an identifier");
        // emplace leaves an existing entry alone and reports false, so a repeated id is an error
        // and does not replace the first object. The id is copied, not moved, because the message
        // still needs it.
        if (!ids_.emplace(*id, Shared{std::move(quest), std::move(task)}).second) {
            return Fail("the \"$id\" " + *id + " is given twice");
        }
        return true;
    }

    bool ReadQwestFields(const Json& j, Qwest& quest) {
        // Members are found by name, so their order in the text is free. The chain stops at the
        // first field that fails.
        if (!ReadValue(j, "Name", quest.Name) || !ReadValue(j, "QwestTitle", quest.QwestTitle) ||
            !ReadValue(j, "Rewards", quest.Rewards) ||
            !ReadValue(j, "ShowQwestCompletePanel", quest.ShowQwestCompletePanel) ||
            !ReadValue(j, "TimerValue", quest.TimerValue) || !ReadValue(j, "RepeatableQuest", quest.RepeatableQuest) ||
            !ReadValue(j, "MMMarkId", quest.MMMarkId)) {
            return false;
        }
        // MarkForMiniMap is a scene object: whatever the text holds there is not read.
        if (auto tasks = j.find("TasksList"); tasks != j.end() && !tasks->is_null()) {
            if (!tasks->is_array()) return Fail("a \"TasksList\" is not an array");
            // Sized before the loop for the same reason as the quest list: pending references keep
            // the addresses of these entries.
            quest.TasksList.resize(tasks->size());
            for (size_t i = 0; i < tasks->size(); ++i) {
                if (!ReadTaskSlot((*tasks)[i], &quest.TasksList[i], nullptr)) return false;
            }
        }
        if (auto parent = j.find("ParentQwest"); parent != j.end()) {
            // The parent is often the quest being read further up. Its id is already registered,
            // so a "$ref" to it resolves; a parent given in full here is made without an owner.
            if (!ReadQwestSlot(*parent, nullptr, &quest.ParentQwest)) return false;
        }
        if (auto tree = j.find("QwestTree"); tree != j.end() && !tree->is_null()) {
            if (!tree->is_array()) return Fail("a \"QwestTree\" is not an array");
            quest.QwestTree.resize(tree->size());
            for (size_t i = 0; i < tree->size(); ++i) {
                // A child given in full gets only a link, so the list must name it too. In
                // [{"QwestTree":[{"$id":"2"}]},{"$ref":"2"}] the child is made while the first
                // quest is read, and Resolve then puts it in the second slot, which owns it.
                // Without that second entry CheckOwned refuses the text.
                if (!ReadQwestSlot((*tree)[i], nullptr, &quest.QwestTree[i])) return false;
            }
        }
        if (!ReadValue(j, "StartPosition", quest.StartPosition) ||
            !ReadValue(j, "AdditionalStartPointRadius", quest.AdditionalStartPointRadius) ||
            !ReadValue(j, "StartDialog", quest.StartDialog) || !ReadValue(j, "EndDialog", quest.EndDialog)) {
            return false;
        }
        // The extra field is read only into a quest made as this class; in a plain quest the same
        // member is ignored.
        if (auto* buyItem = dynamic_cast<QuestForBuyItem*>(&quest)) {
            return ReadValue(j, "buyItemReward", buyItem->buyItemReward);
        }
        return true;
    }

    // Runs after the last object has been made, so a reference may stand before its target in the
    // text.
    bool Resolve() {
        for (const PendingQwest& pending : pendingQwests_) {
            auto it = ids_.find(pending.id);
            if (it == ids_.end() || !it->second.quest) return Fail("a \"$ref\" to no quest: " + pending.id);
            if (pending.owner != nullptr) *pending.owner = it->second.quest;
            if (pending.link != nullptr) *pending.link = it->second.quest.get();
        }
        for (const PendingTask& pending : pendingTasks_) {
            auto it = ids_.find(pending.id);
            if (it == ids_.end() || !it->second.task) return Fail("a \"$ref\" to no task: " + pending.id);
            if (pending.owner != nullptr) *pending.owner = it->second.task;
            if (pending.link != nullptr) *pending.link = it->second.task.get();
        }
        return true;
    }

    // A null in a list holds no quest or task: it is left out, with a line.
    static bool DropNulls(QwestList& quests) {
        // The outer list goes first, because the loop dereferences each quest that is left.
        size_t dropped = std::erase(quests, nullptr);
        for (const std::shared_ptr<Qwest>& quest : quests) {
            dropped += std::erase(quest->TasksList, nullptr);
            dropped += std::erase(quest->QwestTree, nullptr);
        }
        if (dropped > 0) engine::Log::Warningf("Quest text: {} null list entries left out", dropped);
        // Cannot fail; the result only lets ReadList chain it with the other steps.
        return true;
    }

    // Links do not own: an object reached only through them would die with the text.
    bool CheckOwned(const QwestList& quests) {
        // Walking just the listed quests is enough to find the owned tasks, since a quest outside
        // the list is refused anyway.
        std::set<const Qwest*> listed;
        std::set<const BaseTask*> owned;
        for (const std::shared_ptr<Qwest>& quest : quests) {
            listed.insert(quest.get());
            for (const std::shared_ptr<BaseTask>& task : quest->TasksList) owned.insert(task.get());
        }
        for (const std::shared_ptr<Qwest>& quest : madeQwests_) {
            if (!listed.contains(quest.get())) return Fail("the quest \"" + quest->Name + "\" is not in the list");
        }
        for (const std::shared_ptr<BaseTask>& task : madeTasks_) {
            // One entry in any quest's list is enough, so a task may link to a task that another
            // quest owns.
            if (!owned.contains(task.get())) {
                return Fail("the task \"" + task->TaskText + "\" is in no quest's \"TasksList\"");
            }
        }
        return true;
    }

    std::map<std::string, Shared> ids_;
    std::vector<PendingQwest> pendingQwests_;
    std::vector<PendingTask> pendingTasks_;
    // Hold the objects made in this pass, with or without an "$id", so that CheckOwned can find
    // those no list took over.
    std::vector<std::shared_ptr<Qwest>> madeQwests_;
    std::vector<std::shared_ptr<BaseTask>> madeTasks_;
    // Empty means that nothing has failed yet, which is what Fail tests.
    std::string error_;
};

// Follows the same rules as ReadValue, but leaves its result in ok_ because a visitor's Field
// cannot return one.
template <class T>
void TaskFieldReader::Read(std::string_view name, T& value) {
    if (!ok_) return;
    auto it = source_.find(std::string(name));
    if (it == source_.end()) return;
    if (HoldsReference(*it)) {
        ok_ = reader_.Fail(ReferenceInValue(name));
        return;
    }
    if (DorvelType<T>::Read(*it, value)) return;
    ok_ = reader_.Fail("the field \"" + std::string(name) + "\" has the wrong form");
}

void TaskFieldReader::Field(std::string_view name, BaseTask*& value) {
    if (!ok_) return;
    auto it = source_.find(std::string(name));
    if (it == source_.end()) return;
    // No owner is passed, so a task written out in full here must also be referred to from some
    // "TasksList". A JSON null leaves the link as it was.
    ok_ = reader_.ReadTaskSlot(*it, nullptr, &value);
}

// Counts how often each object is met, so that only shared ones get an "$id".
class Counter : public QwestFieldVisitor {
public:
    void Count(const Qwest* quest) {
        // Only the first meeting goes deeper, which also ends cycles. For a list of A and its
        // child B, whose parent is A: A counts 1, B 1, then A 2 through the parent link, which
        // stops there; the list entry makes B 2. Both are shared.
        if (quest == nullptr || ++met_[quest] > 1) return;
        for (const std::shared_ptr<BaseTask>& task : quest->TasksList) Count(task.get());
        Count(quest->ParentQwest);
        for (const Qwest* child : quest->QwestTree) Count(child);
    }
    void Count(const BaseTask* task) {
        if (task == nullptr || ++met_[task] > 1) return;
        // Visiting only reads the fields.
        const_cast<BaseTask*>(task)->VisitStoredFields(*this);
    }
    // An object that was never counted is reported as not shared.
    bool Shared(const void* object) const {
        auto it = met_.find(object);
        return it != met_.end() && it->second > 1;
    }

    // Plain values cannot be shared between objects, so of the fields only task pointers are
    // followed.
    void Field(std::string_view, std::string&) override {}
    void Field(std::string_view, int32_t&) override {}
    void Field(std::string_view, float&) override {}
    void Field(std::string_view, bool&) override {}
    void Field(std::string_view, engine::Vector3&) override {}
    void Field(std::string_view, engine::Quaternion&) override {}
    void Field(std::string_view, city::Faction&) override {}
    void Field(std::string_view, vehicles::VehicleList&) override {}
    void Field(std::string_view, vehicles::VehicleType&) override {}
    void Field(std::string_view, items_shop::WeaponNameList&) override {}
    void Field(std::string_view, QwestPickupType&) override {}
    void Field(std::string_view, BaseTask*& value) override { Count(value); }

private:
    // Keyed by the address of the Qwest or BaseTask part. Writer looks objects up through the same
    // pointer types, so the addresses agree.
    std::map<const void*, int> met_;
};

// Declared early because the two need each other: Writer makes a TaskFieldWriter for each task,
// which calls back into Writer for a linked task.
class Writer;

// Appends the members of one JSON object.
class Members {
public:
    // The braces are left to the caller, and each object needs a Members of its own, as the comma
    // state belongs to one object.
    explicit Members(std::string& out) : out_(out) {}
    // Appends a comma if needed, the quoted name and a colon, then returns the buffer. The caller
    // must append exactly one value to it before the next name, or the JSON breaks.
    std::string& Name(std::string_view name) {
        if (!first_) out_ += ',';
        first_ = false;
        text::AppendString(out_, name);
        out_ += ':';
        return out_;
    }
    template <class T>
    void Value(std::string_view name, const T& value) {
        DorvelType<T>::Write(Name(name), value);
    }

private:
    std::string& out_;
    bool first_ = true;
};

class TaskFieldWriter : public QwestFieldVisitor {
public:
    TaskFieldWriter(Writer& writer, Members& members) : writer_(writer), members_(members) {}

    void Field(std::string_view name, std::string& value) override { members_.Value(name, value); }
    void Field(std::string_view name, int32_t& value) override { members_.Value(name, value); }
    void Field(std::string_view name, float& value) override { members_.Value(name, value); }
    void Field(std::string_view name, bool& value) override { members_.Value(name, value); }
    void Field(std::string_view name, engine::Vector3& value) override { members_.Value(name, value); }
    void Field(std::string_view name, engine::Quaternion& value) override { members_.Value(name, value); }
    void Field(std::string_view name, city::Faction& value) override { members_.Value(name, value); }
    void Field(std::string_view name, vehicles::VehicleList& value) override { members_.Value(name, value); }
    void Field(std::string_view name, vehicles::VehicleType& value) override { members_.Value(name, value); }
    void Field(std::string_view name, items_shop::WeaponNameList& value) override { members_.Value(name, value); }
    void Field(std::string_view name, QwestPickupType& value) override { members_.Value(name, value); }
    void Field(std::string_view name, BaseTask*& value) override;

private:
    Writer& writer_;
    Members& members_;
};

// Writes each object in full where it is first met and as {"$ref"} after.
class Writer {
public:
    // The counter is kept by reference and must have counted the same quests before the first
    // write.
    explicit Writer(const Counter& counter) : counter_(counter) {}

    void WriteQwest(std::string& out, const Qwest* quest) {
        if (WroteReference(out, quest)) return;
        out += '{';
        Members members(out);
        // Must come before the other members: it records the id, so a child's link back to this
        // quest becomes a "$ref" instead of writing the quest again without end.
        Open(members, quest, quest->StoredTypeName(), Qwest::kTypeName);
        members.Value("Name", quest->Name);
        members.Value("QwestTitle", quest->QwestTitle);
        members.Value("Rewards", quest->Rewards);
        members.Value("ShowQwestCompletePanel", quest->ShowQwestCompletePanel);
        members.Value("TimerValue", quest->TimerValue);
        members.Value("RepeatableQuest", quest->RepeatableQuest);
        members.Value("MMMarkId", quest->MMMarkId);
        // Written as null whatever the quest holds; the reader skips this member.
        members.Name("MarkForMiniMap") += "null";
        // Name returns the one output buffer, so tasks, and tree further down, are other names for
        // out, and nested objects land in the right place.
        std::string& tasks = members.Name("TasksList");
        tasks += '[';
        for (size_t i = 0; i < quest->TasksList.size(); ++i) {
            if (i > 0) tasks += ',';
            WriteTask(tasks, quest->TasksList[i].get());
        }
        tasks += ']';
        // A parent met here first is written in full at this spot. For a list of B and its parent
        // A, B gets id 1 and A id 2 inside it; A's tree then refers to 1, and the second list
        // entry is just a reference to 2.
        WriteQwest(members.Name("ParentQwest"), quest->ParentQwest);
        std::string& tree = members.Name("QwestTree");
        tree += '[';
        for (size_t i = 0; i < quest->QwestTree.size(); ++i) {
            if (i > 0) tree += ',';
            WriteQwest(tree, quest->QwestTree[i]);
        }
        tree += ']';
        members.Value("StartPosition", quest->StartPosition);
        members.Value("AdditionalStartPointRadius", quest->AdditionalStartPointRadius);
        members.Value("StartDialog", quest->StartDialog);
        members.Value("EndDialog", quest->EndDialog);
        // Mirrors the branch in ReadQwestFields; a field added to one must be added to the other.
        if (const auto* buyItem = dynamic_cast<const QuestForBuyItem*>(quest)) {
            members.Value("buyItemReward", buyItem->buyItemReward);
        }
        out += '}';
    }

    void WriteTask(std::string& out, const BaseTask* task) {
        if (WroteReference(out, task)) return;
        out += '{';
        Members members(out);
        Open(members, task, task->StoredTypeName(), BaseTask::kTypeName);
        TaskFieldWriter fields(*this, members);
        // Visiting only reads the fields.
        const_cast<BaseTask*>(task)->VisitStoredFields(fields);
        out += '}';
    }

private:
    // Null, or a reference to an object written before.
    bool WroteReference(std::string& out, const void* object) {
        if (object == nullptr) {
            out += "null";
            return true;
        }
        auto it = ids_.find(object);
        // An object has an id only once Open has run for it and found it shared, so no entry means
        // that it is written in full.
        if (it == ids_.end()) return false;
        out += "{\"$ref\":";
        text::AppendString(out, it->second);
        out += '}';
        return true;
    }

    void Open(Members& members, const void* object, const char* type, const char* declared) {
        if (counter_.Shared(object)) {
            // Ids run 1, 2, 3 in the order in which shared objects are first written, with quests
            // and tasks in one sequence as the reader expects.
            std::string id = std::to_string(nextId_++);
            ids_[object] = id;
            text::AppendString(members.Name("$id"), id);
        }
        // The name is left out for the declared class, which the reader assumes by default. The
        // string_view makes this a comparison of characters, not of pointers.
        if (std::string_view(type) != declared) text::AppendString(members.Name("$type"), type);
    }

    const Counter& counter_;
    std::map<const void*, std::string> ids_;
    int nextId_ = 1;
};

void TaskFieldWriter::Field(std::string_view name, BaseTask*& value) {
    // The name goes into the buffer first, then WriteTask adds the task in full, a reference or
    // null as its value.
    writer_.WriteTask(members_.Name(name), value);
}

}  // namespace

// Takes either a bare array or an object that holds the array in "$content". The result is all or
// nothing: a failure is logged and gives nullopt, never the part read so far, while an empty array
// is a success with no quests.
std::optional<QwestList> QwestText::Read(std::string_view text) {
    Reader reader;
    QwestList quests;
    bool ok = false;
    // Broken JSON arrives as an exception and a wrong structure as false; both end in the same log
    // line.
    try {
        Json json = core::DorvelSerializier::Parse(text);
        if (json.is_object()) {
            auto type = json.find("$type");
            auto content = json.find("$content");
            // A missing "$type" is accepted, but one that is present must be a known list tag.
            if (content == json.end()) {
                reader.Fail("no \"$content\"");
            } else if (type != json.end() && !(type->is_string() && IsListTag(type->get<std::string>()))) {
                reader.Fail("unknown list type " + type->dump());
            } else {
                ok = reader.ReadList(*content, quests);
            }
        } else {
            ok = reader.ReadList(json, quests);
        }
    } catch (const core::DorvelParseError& error) {
        reader.Fail(std::string("not JSON: ") + error.what());
    }
    if (!ok) {
        engine::Log::Errorf("Quest text unreadable, no quests: {}", reader.Error());
        return std::nullopt;
    }
    return quests;
}

// For callers that need not tell an unreadable text from an empty one: both give an empty list,
// and Read has already logged the failure.
QwestList QwestText::Load(std::string_view text) {
    std::optional<QwestList> quests = Read(text);
    return quests ? std::move(*quests) : QwestList{};
}

std::string QwestText::Write(const QwestList& quests) {
    Counter counter;
    // The whole list is counted before anything is written, because an "$id" belongs at an
    // object's first appearance, when the writer alone could not know whether the object comes up
    // again.
    for (const std::shared_ptr<Qwest>& quest : quests) counter.Count(quest.get());
    Writer writer(counter);
    std::string out = "{\"$content\":[";
    for (size_t i = 0; i < quests.size(); ++i) {
        if (i > 0) out += ',';
        // A null entry is written as null, and DropNulls leaves it out when the text is read back.
        writer.WriteQwest(out, quests[i].get());
    }
    out += "],\"$type\":";
    text::AppendString(out, ListTag);
    out += '}';
    return out;
}

}  // namespace game::missions
