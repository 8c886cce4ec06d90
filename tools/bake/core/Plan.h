#pragma once

#include <functional>
#include <map>
#include <string>

#include "tools/bake/core/Sources.h"

namespace bake {

/// How one file of the baked tree is made.
struct Job {
    Origin origin;
    /// Everything that the content depends on. The job runs again only when this changes.
    std::string inputs;
    /// Gives the content. Runs on any thread, beside other jobs.
    std::function<std::string()> make;
    /// Runs after all the jobs that are not late, so that it may read their files.
    bool late = false;
    /// In place of `make`: the file is a link to this one.
    Path link;
};

/// Every file that the sources call for, by its name in the baked tree.
class Plan {
public:
    /// Throws when the name is taken or leads out of the tree.
    void add(const std::string& name, Job job);
    /// For content that costs nothing to work out.
    void addContent(const std::string& name, const Origin& origin, std::string content);

    const std::map<std::string, Job>& jobs() const { return by_name; }

private:
    std::map<std::string, Job> by_name;
};

}  // namespace bake
