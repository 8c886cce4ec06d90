#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A value of an XML property list. Every error, in reading or in use, names the file and the line.
class Plist {
public:
    /// The top value of a resource found through the search paths.
    static Plist load(std::string_view name);
    static Plist parse(std::string_view xml, std::string file_name);

    /// The values of a dictionary or an array, in the file's order.
    const std::vector<Plist>& items() const;
    /// The key under which this value stands in its dictionary.
    const std::string& key() const { return own_key; }
    /// Null when the dictionary has no such key.
    const Plist* find(std::string_view key) const;
    const Plist& at(std::string_view key) const;

    const std::string& text() const;
    /// Also of a string that spells a number, and of a boolean (0 or 1).
    double number() const;
    double number(std::string_view key, double fallback) const;
    /// The `count` numbers of a string such as "{{1,2},{3,4}}".
    std::vector<double> numbers(std::size_t count) const;

    /// Throws an error about this value.
    [[noreturn]] void reject(std::string_view problem) const;

private:
    friend class PlistReader;
    enum class Kind { Scalar, Array, Dictionary };

    Kind kind = Kind::Scalar;
    std::string own_key;
    std::string content;
    std::vector<Plist> children;
    std::shared_ptr<const std::string> file;
    int line = 1;
};

}  // namespace engine
