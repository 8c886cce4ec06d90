#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "sandbox/Prelude.h"

namespace sandbox {

/// Serialised records by name.
using Saved = std::map<std::string, std::string, std::less<>>;

/// Notes the message that a record's name is read as; `Record` does it.
void noteRecordKind(std::string_view name, const Message& (*prototype)());
/// The name of the first record that does not decode as the message it is read as, or null. Records that no part of
/// the program reads are left as they are.
const std::string* undecodableRecord(const Saved& saved);

/// The name under which a message is kept. A feature declares its own, which a saved file is then checked against
/// when it is loaded: `const Record<TowerState> kTower{"tower"};`
template <class Content>
struct Record {
    explicit Record(std::string_view name) : name(name) {
        noteRecordKind(name, []() -> const Message& { return Content::default_instance(); });
    }

    std::string_view name;
};

/// Working copies of saved records, each made on first use. A record that was never saved is empty.
class Records {
public:
    explicit Records(std::shared_ptr<const Saved> saved) : saved(std::move(saved)) {}

    template <class Content>
    Content& get(Record<Content> record) {
        return static_cast<Content&>(open(record.name, Content::default_instance()));
    }

    /// The record as it was when the request began.
    template <class Content>
    Content before(Record<Content> record) const {
        return RESP<Content>(savedBytes(record.name));
    }

    template <class Content>
    bool changed(Record<Content> record) const {
        const auto copy = copies.find(record.name);
        return copy != copies.end() && copy->second->SerializeAsString() != savedBytes(record.name);
    }

    bool changed() const;
    /// All records as they are now.
    Saved snapshot() const;

private:
    Message& open(std::string_view name, const Message& prototype);
    std::string_view savedBytes(std::string_view name) const;

    std::shared_ptr<const Saved> saved;
    std::map<std::string, std::unique_ptr<Message>, std::less<>> copies;
};

/// The first entry of a list whose field has that value, or null: `findBy(guns, &GunInfo::gun_id, 5000)`.
template <class List, class Entry, class Field, class Value>
auto* findBy(List& list, Field (Entry::*field)() const, const Value& value) {
    const auto found = std::find_if(list.begin(), list.end(), [&](auto& entry) { return (entry.*field)() == value; });
    return found == list.end() ? nullptr : &*found;
}

/// Removes the entries of a message's list that `unwanted` picks; references to the others stay good.
template <class Entry, class Predicate>
void removeIf(google::protobuf::RepeatedPtrField<Entry>& list, Predicate unwanted) {
    for (int i = list.size() - 1; i >= 0; --i) {
        if (unwanted(list[i])) list.DeleteSubrange(i, 1);
    }
}

}  // namespace sandbox
