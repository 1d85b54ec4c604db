#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/json_fwd.h"

namespace game::services {

// The fetched remote values by key, each in its text reading.
using RemoteValues = std::map<std::string, std::string>;

// A remote value without the shape its key needs; it ends the parse.
class RemoteValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How the parse reads remote values. Each reading throws RemoteValueError, naming the key and
// never more than the start of the value, when the value does not have the shape asked for.
class RemoteValueReader {
public:
    // The text of a key; empty when the key is absent.
    static std::string Text(const RemoteValues& values, const std::string& key);
    // The whole part of a number that a stored 32-bit integer holds.
    static int32_t Int(std::string_view key, const std::string& text);
    // A finite number.
    static double Number(std::string_view key, const std::string& text);
    // JSON text whose top level is an object.
    static engine::Json Object(std::string_view key, const std::string& text);

    // Inside structured values: an integer number, or text that is a whole integer, that fits
    // 32 bits.
    static int32_t JsonInt(const engine::Json& value, std::string_view what);
    // Text; null reads as empty.
    static std::string JsonText(const engine::Json& value, std::string_view what);
    // An object.
    static const engine::Json& JsonObject(const engine::Json& value, std::string_view what);
};

// What a section of the parse writes, held back until the whole section has been read, so a
// bad value leaves nothing of its section written.
class StagedWrites {
public:
    void Add(std::function<void()> write) { writes_.push_back(std::move(write)); }
    void Commit() {
        for (const std::function<void()>& write : writes_) write();
        writes_.clear();
    }

private:
    std::vector<std::function<void()>> writes_;
};

}  // namespace game::services
