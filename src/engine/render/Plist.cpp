/*
 * Parses an XML property list into a tree of values that remember their file and line, so that
 * later misuse can be reported where it stands in the text. The reader walks the elements depth
 * first and copies what it needs into the values. The accessors then check the kind of a value and
 * convert its text only when asked, and what does not fit ends in `reject`.
 */
#include "engine/render/Plist.h"

#include <algorithm>

#include <pugixml.hpp>

#include "engine/base/Runtime.h"
#include "engine/base/Strings.h"

namespace engine {

/// Turns the elements into values in the order of the text, counting lines on the way.
class PlistReader {
public:
    PlistReader(std::string_view xml, std::string file_name)
        : xml(xml), file(std::make_shared<const std::string>(std::move(file_name))) {}

    Plist read() {
        pugi::xml_document document;
        if (const auto result = document.load_buffer(xml.data(), xml.size()); !result) {
            valueAt(result.offset).reject(result.description());
        }
        // A missing <plist> gives a null node, whose first child is null too, so one test covers
        // both cases.
        const auto top = document.child("plist").first_child();
        if (!top) valueAt(0).reject("this is not a property list");
        return readValue(top, 0);
    }

private:
    static constexpr int kMaxDepth = 32;

    Plist valueAt(std::ptrdiff_t offset) {
        // The position only moves forward, so the newlines are counted once for the whole text.
        // Offsets must therefore be asked for in the order of the text; an earlier one would get
        // the line already reached.
        for (; position < std::min(offset, std::ssize(xml)); ++position) line += xml[position] == '\n';
        Plist value;
        value.file = file;
        value.line = line;
        return value;
    }

    Plist readValue(pugi::xml_node element, int depth) {
        // Taken before the children are read, which move the line counter on.
        auto value = valueAt(element.offset_debug());
        const std::string_view tag = element.name();
        // Bounds the recursion; the top value has depth 0, so depth 32 still passes.
        if (depth > kMaxDepth) value.reject("the values are nested too deeply");
        if (tag == "dict" || tag == "array") {
            value.kind = tag == "dict" ? Plist::Kind::Dictionary : Plist::Kind::Array;
            readChildren(value, element, depth);
        } else if (tag == "true" || tag == "false") {
            // Stored as digits so that `number` can read a boolean.
            value.content = tag == "true" ? "1" : "0";
        } else if (tag == "string" || tag == "integer" || tag == "real" || tag == "data" || tag == "date") {
            value.content = element.child_value();
        } else {
            value.reject(fmt::format("<{}> is not a value", tag));
        }
        return value;
    }

    void readChildren(Plist& parent, pugi::xml_node element, int depth) {
        for (auto child = element.first_child(); child; child = child.next_sibling()) {
            std::string key;
            if (parent.kind == Plist::Kind::Dictionary) {
                // The second test catches a last key that has no value after it.
                if (std::string_view(child.name()) != "key" || !child.next_sibling()) {
                    valueAt(child.offset_debug()).reject("a <key> and its value are expected");
                }
                key = child.child_value();
                // Steps from the key to its value; the loop then steps on to the next key.
                child = child.next_sibling();
            }
            parent.children.push_back(readValue(child, depth + 1));
            parent.children.back().own_key = std::move(key);
        }
    }

    std::string_view xml;
    // Shared by the values, which outlive the reader.
    std::shared_ptr<const std::string> file;
    std::ptrdiff_t position = 0;
    int line = 1;
};

Plist Plist::load(std::string_view name) {
    return parse(runtime().files.read(name), std::string(name));
}

Plist Plist::parse(std::string_view xml, std::string file_name) {
    return PlistReader(xml, std::move(file_name)).read();
}

const std::vector<Plist>& Plist::items() const {
    if (kind == Kind::Scalar) reject("a dictionary or an array is expected");
    return children;
}

const Plist* Plist::find(std::string_view key) const {
    if (kind != Kind::Dictionary) reject("a dictionary is expected");
    // Of duplicate keys, the first in the file is found.
    const auto found = std::ranges::find(children, key, &Plist::own_key);
    return found == children.end() ? nullptr : &*found;
}

const Plist& Plist::at(std::string_view key) const {
    const auto* value = find(key);
    if (!value) reject(fmt::format("the key \"{}\" is missing", key));
    return *value;
}

const std::string& Plist::text() const {
    if (kind != Kind::Scalar) reject("a single value is expected");
    return content;
}

double Plist::number() const {
    const auto number = parseNumber<double>(trim(text()));
    if (!number) reject(fmt::format("\"{}\" is not a number", content));
    return *number;
}

double Plist::number(std::string_view key, double fallback) const {
    const auto* value = find(key);
    return value ? value->number() : fallback;
}

std::vector<double> Plist::numbers(std::size_t count) const {
    // A copy, since the braces are erased from it: "{{1,2},{3,4}}" becomes "1,2,3,4".
    auto list = text();
    std::erase_if(list, [](char letter) { return letter == '{' || letter == '}'; });
    const auto pieces = split(list, ',');
    std::vector<double> numbers;
    for (const auto piece : pieces) {
        if (const auto number = parseNumber<double>(trim(piece))) numbers.push_back(*number);
    }
    // Both counts matter: "1,x,3" has two numbers but three pieces, so it is refused when two are
    // wanted.
    if (pieces.size() != count || numbers.size() != count) {
        reject(fmt::format("\"{}\" is not a list of {} numbers", content, count));
    }
    return numbers;
}

void Plist::reject(std::string_view problem) const {
    // The key is left out for values that have none, such as the top one or an array's items.
    fail("{}:{}: {}{}{}", *file, line, own_key, own_key.empty() ? "" : ": ", problem);
}

}  // namespace engine
