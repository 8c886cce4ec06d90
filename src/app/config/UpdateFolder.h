#pragma once

#include <functional>
#include <optional>

#include "app/Prelude.h"
#include "engine/base/Files.h"

namespace korvane {

/// The resources that updates have brought. Each update makes a new, complete generation of them, which comes into
/// being with one rename: an interrupted one changes nothing, and a running client keeps the files that it began with.
class UpdateFolder {
public:
    explicit UpdateFolder(const Path& download_dir);

    /// The newest generation. Those made for another build of the application do not count.
    std::optional<Path> current() const;
    /// Where a package lies while it is being installed.
    Path packageFile() const { return root / "package.zip"; }

    /// `fill` writes the changed files into an empty folder. When it throws, or anything else fails, nothing changes.
    void addGeneration(const std::function<void(const Path& folder)>& fill) const;
    /// Deletes all but the current generation. For the client's start, when nothing else is in use.
    void tidy() const;

private:
    Path generation(int number) const;
    int newestNumber() const;

    Path root;
};

}  // namespace korvane
