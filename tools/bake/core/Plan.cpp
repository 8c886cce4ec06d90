/*
 * Collects the jobs by name and rejects bad or repeated names as they are added; it runs none of
 * them.
 */
#include "tools/bake/core/Plan.h"

#include <algorithm>

#include "engine/base/Strings.h"

namespace bake {

void Plan::add(const std::string& name, Job job) {
    const bool leaves_tree = std::ranges::any_of(engine::split(name, '/'), [](std::string_view step) {
        // A leading dot covers ".." as well as the manifest's own file, and a tab or line break
        // would split a manifest line.
        return step.empty() || step.starts_with('.') || step.find_first_of("\t\n") != std::string_view::npos;
    });
    if (leaves_tree || name.starts_with("tables/")) job.origin.fail("'{}' cannot be the name of a resource", name);
    if (const auto earlier = by_name.find(name); earlier != by_name.end())
        job.origin.fail("'{}' is already made by {}", name, earlier->second.origin.text());
    by_name.emplace(name, std::move(job));
}

void Plan::addContent(const std::string& name, const Origin& origin, std::string content) {
    // The content serves as its own inputs, so the job counts as changed exactly when the text
    // does.
    add(name, {.origin = origin, .inputs = content, .make = [content] { return content; }});
}

}  // namespace bake
