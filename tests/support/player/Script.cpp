/*
 * Text lines become calls on a player. The constructor fills a multimap that leads from a
 * command's first word to its usage and its action, and `run` feeds a stream line by line to
 * `runLine`, which cuts a line into arguments and picks the action by name and number of
 * arguments. The actions keep references to the player and the output stream, so both must outlive
 * the script. Errors travel as exceptions, and `run` adds the place to them.
 */
#include "tests/support/player/Script.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "engine/base/Strings.h"
#include "engine/scene/Director.h"
#include "tests/support/player/Screen.h"

namespace support {

using namespace engine;

namespace {

/// A jab leaves the screen two frames before the next act, in which little has finished.
constexpr double kAfterJab = 2 * Player::kFrame;

// Works on a bare point and looks for no target, so it presses whatever lies there, or nothing.
void touch(Player& player, Vec2 point, double seconds_down, double seconds_after) {
    director().input.press(point);
    player.wait(seconds_down);
    director().input.release(point);
    player.wait(seconds_after);
}

/// Replaces the text of the field that has the focus, and presses Return.
void typeIntoFocus(Player& player, const std::string& text) {
    auto& input = director().input;
    if (!input.focus()) fail("no field has the focus");
    input.type({TextInput::Kind::End});
    // Backspace takes what stands before the cursor, hence End first. The count is in bytes and
    // read once, before the first key: a character of three UTF-8 bytes gets three presses, so
    // there are never fewer presses than characters.
    for (auto left = screen::textOf(input.focus()).size(); left > 0; --left) input.type({TextInput::Kind::Backspace});
    input.type({TextInput::Kind::Insert, text});
    input.type({TextInput::Kind::Return});
    player.wait(kAfterJab);
}

}  // namespace

Script::Script(Player& player, std::ostream& out) {
    // Reads two neighbouring arguments: with `at` 1, "drag TARGET DX DY" takes DX and DY from 1
    // and 2. The actions copy this lambda, since it is a local that ends with the constructor. No
    // index is checked here, because `runLine` has matched the count before an action runs.
    const auto point = [](const Arguments& args, int at) { return Vec2(number(args[at]), number(args[at + 1])); };
    define("tap TARGET", [&](const Arguments& args) { player.tap(args[0]); });
    // For what chance decides, such as the prize of a lucky draw: nothing when the target is not shown.
    define("tap-if TARGET", [&](const Arguments& args) {
        if (player.sees(args[0])) player.tap(args[0]);
    });
    define("tap X Y", [&, point](const Arguments& args) { player.tapAt(point(args, 0)); });
    define("hold TARGET SECONDS", [&](const Arguments& args) { player.hold(args[0], number(args[1])); });
    define("hold X Y SECONDS",
           [&, point](const Arguments& args) { touch(player, point(args, 0), number(args[2]), kAfterJab); });
    define("jab X Y", [&, point](const Arguments& args) { touch(player, point(args, 0), 0, kAfterJab); });
    define("keys TEXT", [&](const Arguments& args) { typeIntoFocus(player, args[0]); });
    define("drag TARGET DX DY", [&, point](const Arguments& args) { player.drag(args[0], point(args, 1)); });
    define("drag X Y DX DY", [&, point](const Arguments& args) { player.dragAt(point(args, 0), point(args, 2)); });
    define("wheel TARGET NOTCHES", [&](const Arguments& args) { player.wheel(args[0], number(args[1])); });
    define("type TARGET TEXT", [&](const Arguments& args) { player.type(args[0], args[1]); });
    define("back", [&](const Arguments&) { player.back(); });
    define("wait SECONDS", [&](const Arguments& args) { player.wait(number(args[0])); });
    define("expect TARGET", [&](const Arguments& args) { player.expectShown(args[0]); });
    define("expect TARGET TEXT", [&](const Arguments& args) { player.expectText(args[0], args[1]); });
    define("gone TARGET", [&](const Arguments& args) { player.expectGone(args[0]); });
    define("snapshot NAME", [&](const Arguments& args) { player.snapshot(args[0]); });
    define("accept TEXT", [&](const Arguments& args) { player.accept(args[0]); });
    define("accept NODE OTHER WHY", [&](const Arguments& args) { player.accept(args[0], args[1], args[2]); });
    define("help", [&](const Arguments&) { out << "Commands:" << help() << std::endl; });
    define("tree", [&](const Arguments&) { out << player.tree() << std::flush; });
}

void Script::define(const std::string& usage, std::function<void(const Arguments&)> command) {
    // A name may be defined again with another number of arguments, as "tap" is. If the number is
    // the same too, the earlier definition wins, because equal keys keep the order of their
    // insertion.
    commands.emplace(split(usage, ' ').front(), Command{usage, std::move(command)});
}

std::string Script::help() const {
    std::string text;
    // The break comes before each usage, so callers put their heading right in front.
    for (const auto& [name, command] : commands) text += "\n  " + command.usage;
    return text;
}

void Script::run(std::istream& lines, std::string_view name) {
    int line_number = 1;
    // Blank lines and comments count too, so the number in an error is the one an editor shows.
    for (std::string line; std::getline(lines, line); ++line_number) {
        try {
            runLine(line);
        } catch (const std::exception& error) {
            fail("{}:{}: {}", name, line_number, error.what());
        }
    }
}

double Script::number(const std::string& argument) {
    const auto value = parseNumber<double>(argument);
    if (!value) fail("\"{}\" is no number", argument);
    return *value;
}

void Script::runLine(const std::string& line) {
    std::istringstream words(line);
    std::string name;
    // "#" opens a comment only at the start of the first word; later, as in "tap #2", it belongs
    // to a target.
    if (!(words >> name) || name.starts_with('#')) return;
    Arguments arguments;
    // Blanks are skipped before the test for the end, or those at the end of a line would count as
    // one more argument.
    while (!(words >> std::ws).eof()) {
        if (!(words >> std::quoted(arguments.emplace_back()))) fail("a quotation does not end");
    }

    const auto [first, last] = commands.equal_range(name);
    if (first == last) fail("unknown command {}; there are{}", name, help());
    std::string usages;
    for (auto command = first; command != last; ++command) {
        const auto& [usage, action] = command->second;
        // The blanks in a usage are its number of arguments: "drag TARGET DX DY" has three. So a
        // usage needs exactly one blank between its words.
        if (std::ranges::count(usage, ' ') == std::ssize(arguments)) return action(arguments);
        usages += (usages.empty() ? "" : " or ") + usage;
    }
    fail("expected {}", usages);
}

}  // namespace support
