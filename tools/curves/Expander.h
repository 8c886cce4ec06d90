#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/base/Error.h"
#include "tools/curves/Glossary.h"
#include "tools/curves/Sheet.h"
#include "tools/curves/Source.h"

namespace curves {

/// A mistake whose message already begins with its file and line.
class SourceError : public engine::Error {
public:
    using Error::Error;
};

struct Surroundings {
    /// The source's name in errors.
    std::string file;
    const Glossary& glossary;
    /// Another table or list by its name.
    std::function<const Sheet&(const std::string&)> sheet;
};

/// Runs the statements that follow a source's header, and adds the rows that they make to `sheet`.
void expand(std::span<const Statement> statements, Sheet& sheet, const Surroundings& surroundings);

}  // namespace curves
