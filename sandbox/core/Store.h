#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/Files.h"
#include "sandbox/core/Records.h"

namespace sandbox {

/// The saved state: a file for each account, and one for what all share. A damaged file is set aside.
class Store {
public:
    using Accounts = std::map<std::string, std::shared_ptr<const Saved>, std::less<>>;

    explicit Store(Path folder);

    const Accounts& accounts() const { return roles; }
    const std::shared_ptr<const Saved>& shared() const { return world; }

    // When the file cannot be written, these throw and keep the old state.
    void saveAccount(const std::string& account, Saved records);
    void saveShared(Saved records);

private:
    Path accountFile(std::string_view account) const;

    Path folder;
    Accounts roles;
    std::shared_ptr<const Saved> world;
};

}  // namespace sandbox
