#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "tests/support/player/Player.h"

namespace support {

/// Has a player follow a script: one command to a line, words in double quotes where they hold blanks,
/// and "#" before a line of comment.
class Script {
public:
    using Arguments = std::vector<std::string>;

    /// `out` gets what the commands print.
    Script(Player& player, std::ostream& out);

    /// Adds a command. `usage` is its name and a word for each argument, such as "drag TARGET DX DY".
    void define(const std::string& usage, std::function<void(const Arguments&)> command);
    /// The usage of every command, one to a line.
    std::string help() const;

    /// Stops at the first line that fails, and throws with `name` and the line's number.
    void run(std::istream& lines, std::string_view name);
    void runLine(const std::string& line);

    /// Throws when the argument is no number.
    static double number(const std::string& argument);

private:
    struct Command {
        std::string usage;
        std::function<void(const Arguments&)> run;
    };

    std::multimap<std::string, Command> commands;
};

}  // namespace support
