#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/Files.h"
#include "tools/curves/Glossary.h"
#include "tools/curves/Sheet.h"

namespace curves {

/// Turns the sources in `tables/` of a resource folder into the plain files that the game reads.
class TableBaker {
public:
    explicit TableBaker(const engine::Path& resources);

    /// Writes the tables that changed and removes those whose source is gone. `english_file` gets the English of the
    /// texts that formulas made.
    void bake(const engine::Path& table_folder, const engine::Path& english_file);

    /// A table, or a list from `tables/lists/`.
    const Sheet& sheet(const std::string& name);

private:
    Sheet load(const std::string& name);

    engine::Path sources;
    Glossary glossary;
    /// An entry is empty while its sheet is being made.
    std::map<std::string, std::optional<Sheet>> sheets;
};

}  // namespace curves
