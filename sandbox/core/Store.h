#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Files.h"
#include "sandbox/core/Records.h"

namespace sandbox {

/// The saved state: a file for each account, and one for what all share. A damaged file, or one of whose records does
/// not decode, is set aside. Every write is synced to the disk.
class Store {
public:
    using Accounts = std::map<std::string, std::shared_ptr<const Saved>, std::less<>>;

    /// What one request changed: the records of some accounts, and perhaps what all share.
    struct Change {
        std::map<std::string, Saved, std::less<>> accounts;
        std::optional<Saved> shared;
    };

    explicit Store(Path folder);

    const Accounts& accounts() const { return roles; }
    const std::shared_ptr<const Saved>& shared() const { return world; }

    /// Keeps the change whole. A change to several files is first written to a journal, which a start after a crash
    /// finishes. When a file cannot be written, this throws and keeps the old state, on disk too; only when the old
    /// content cannot be put back either is the change kept, and finished by the next save or start.
    void save(Change change);

private:
    using Files = std::vector<std::pair<Path, std::string>>;

    Path accountFile(std::string_view account) const;
    Path journalFile() const;
    void replayJournal();
    /// Writes the files of the journal's change that are still to be written, then removes the journal.
    void settle();
    void removeJournal();

    Path folder;
    Accounts roles;
    std::shared_ptr<const Saved> world;
    Files unwritten;
};

}  // namespace sandbox
