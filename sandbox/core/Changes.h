#pragma once

#include "sandbox/core/Records.h"

// The differences between two states of a record, for pushes.

namespace sandbox {

bool sameContent(const Message& one, const Message& other);

/// Sets in `changes` each singular field that is new or whose value differs, also when it has become 0.
void copyChangedFields(const Message& before, const Message& after, Message& changes);

template <class Content>
Content changedFields(const Content& before, const Content& after) {
    Content changes;
    copyChangedFields(before, after, changes);
    return changes;
}

/// The entries of `after` that `before` lacks or holds differently.
template <class List, class Entry, class Key>
List changedEntries(const List& before, const List& after, Key (Entry::*key)() const) {
    List changed;
    for (const auto& entry : after.list()) {
        const auto* old = findBy(before.list(), key, (entry.*key)());
        if (!old || !sameContent(*old, entry)) *changed.add_list() = entry;
    }
    return changed;
}

}  // namespace sandbox
