#pragma once

#include <map>
#include <string>
#include <string_view>

namespace curves {

/// Chinese texts and their English, in the form of an `english.tsv`.
class Glossary {
public:
    /// Adds the `Chinese<TAB>English` lines of one file.
    void read(std::string_view tsv);
    /// The first English given for a text holds.
    void add(const std::string& chinese, const std::string& english) { pairs.emplace(chinese, english); }

    bool has(const std::string& chinese) const { return pairs.contains(chinese); }
    /// The text itself when it has no English.
    std::string english(const std::string& chinese) const;
    std::string toTsv() const;

private:
    std::map<std::string, std::string> pairs;
};

}  // namespace curves
