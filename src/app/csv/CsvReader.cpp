/*
 * Reads comma-separated text one record at a time, with quoted fields that may hold commas, line
 * feeds and doubled quotes. next() moves a single position through the text, and the field readers
 * return views into it, so the fields are usable only while the reader's text stays in place. Two
 * line counters let a fault name the line where its record began.
 */
#include "app/csv/CsvReader.h"

#include "app/Prelude.h"

namespace korvane {

void failInFile(std::string_view file, int line, std::size_t column, std::string_view problem) {
    // Columns count from 0 in the code and from 1 in the message.
    fail("{}: line {}, column {}: {}", file, line, column + 1, problem);
}

CsvReader::CsvReader(std::string file, std::string text) : name(std::move(file)), content(std::move(text)) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (content.starts_with(kByteOrderMark)) position = kByteOrderMark.size();
    // With a line feed at the very end, the scans below need no other bound.
    if (!content.ends_with('\n')) content += '\n';
}

bool CsvReader::next() {
    record.clear();
    do {
        // Taken before skipLineEnd() counts on, so after any blank lines it holds the line of the
        // record itself.
        record_line = current_line;
        if (position == content.size()) return false;
    } while (skipLineEnd());

    while (true) {
        record.push_back(content[position] == '"' ? quotedField() : plainField());
        if (content[position] != ',') break;
        ++position;
    }
    if (!skipLineEnd()) failAt(record.size() - 1, "text follows the closing quote");
    return true;
}

// Blank lines and line feeds inside quotes count too, so this is an upper bound for the records
// left.
std::size_t CsvReader::linesLeft() const {
    std::size_t count = 0;
    for (auto feed = content.find('\n', position); feed != content.npos; feed = content.find('\n', feed + 1)) ++count;
    return count;
}

void CsvReader::failAt(std::size_t column, std::string_view problem) const {
    failInFile(name, record_line, column, problem);
}

std::string_view CsvReader::plainField() {
    const char* const start = &content[position];
    const char* end = start;
    while (*end != ',' && *end != '\n') ++end;
    // The carriage return of a line end is left for skipLineEnd().
    if (*end == '\n' && end != start && end[-1] == '\r') --end;
    position += end - start;
    return {start, end};
}

// Undoubles the quotes in place, so that no field needs a copy.
std::string_view CsvReader::quotedField() {
    char* const start = &content[++position];
    char* end = start;
    while (position < content.size()) {
        const char character = content[position++];
        if (character == '"') {
            // A quote followed by another stands for one quote character; otherwise it closes the
            // field.
            if (content[position] != '"') return {start, end};
            ++position;
        }
        // Keeps the line numbers of later records right.
        if (character == '\n') ++current_line;
        *end++ = character;
    }
    failAt(record.size(), "the quote is never closed");
}

bool CsvReader::skipLineEnd() {
    // Accepts "\n" and "\r\n". At anything else the position does not move.
    const std::size_t feed = position + (content[position] == '\r');
    if (content[feed] != '\n') return false;
    position = feed + 1;
    ++current_line;
    return true;
}

}  // namespace korvane
