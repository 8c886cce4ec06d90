#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

/// Throws an error that names a place in a table's file. `column` counts from 0, the message from 1.
[[noreturn]] void failInFile(std::string_view file, int line, std::size_t column, std::string_view problem);

/// Cuts a CSV text into records, one after the other.
class CsvReader {
public:
    /// `file` is the name that errors give.
    CsvReader(std::string file, std::string content);

    /// Moves to the next record, skipping empty lines. False at the end.
    bool next();
    /// The record's fields, without their quoting. They last as long as the reader.
    std::span<const std::string_view> fields() const { return record; }
    /// The line on which the record begins, from 1.
    int line() const { return record_line; }
    /// No more records than this are still to come.
    std::size_t linesLeft() const;
    const std::string& file() const { return name; }

    [[noreturn]] void failAt(std::size_t column, std::string_view problem) const;

private:
    std::string_view plainField();
    std::string_view quotedField();
    bool skipLineEnd();

    std::string name;
    std::string content;
    std::size_t position = 0;
    int current_line = 1;
    int record_line = 1;
    std::vector<std::string_view> record;
};

}  // namespace korvane
