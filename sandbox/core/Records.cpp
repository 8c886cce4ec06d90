/*
 * Keeps a request's changes apart from the saved bytes. `open` decodes a record into a working
 * copy once, and later calls return that same copy; comparing its bytes with the saved ones shows
 * a change, and `snapshot` lays the copies over the old records.
 */
#include "sandbox/core/Records.h"

namespace sandbox {
namespace {

using Kinds = std::map<std::string, const Message& (*)(), std::less<>>;

// Records are declared before `main`, in any order, so the table is made on first use.
Kinds& kinds() {
    static Kinds table;
    return table;
}

}  // namespace

void noteRecordKind(std::string_view name, const Message& (*prototype)()) {
    // A repeated name keeps its first prototype.
    kinds().try_emplace(std::string(name), prototype);
}

const std::string* undecodableRecord(const Saved& saved) {
    // The pointer returned is to a key of `saved`, so it is good only as long as that map.
    for (const auto& [name, bytes] : saved) {
        const auto kind = kinds().find(name);
        if (kind == kinds().end()) continue;
        const std::unique_ptr<Message> content(kind->second().New());
        if (!content->ParseFromString(bytes)) return &name;
    }
    return nullptr;
}

bool Records::changed() const {
    return std::any_of(copies.begin(), copies.end(),
                       [&](const auto& copy) { return copy.second->SerializeAsString() != savedBytes(copy.first); });
}

Saved Records::snapshot() const {
    Saved result = saved ? *saved : Saved();
    for (const auto& [name, copy] : copies) result[name] = copy->SerializeAsString();
    return result;
}

Message& Records::open(std::string_view name, const Message& prototype) {
    auto found = copies.find(name);
    if (found == copies.end()) {
        std::unique_ptr<Message> copy(prototype.New());
        helper::msg::parse(*copy, savedBytes(name));
        found = copies.emplace(name, std::move(copy)).first;
    }
    // `get` casts the result without a check, so a copy of another message type has to be stopped
    // here.
    if (found->second->GetDescriptor() != prototype.GetDescriptor()) fail("two records are named {}", name);
    return *found->second;
}

std::string_view Records::savedBytes(std::string_view name) const {
    if (!saved) return {};
    const auto found = saved->find(name);
    return found == saved->end() ? std::string_view() : found->second;
}

}  // namespace sandbox
