#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Drune {

/// Reads comma-separated rows. A cell in double quotes may hold commas, line breaks and doubled quotes.
class CsvReader {
public:
    /// The text must outlive the reader.
    CsvReader(std::string_view text, std::string source);

    /// Passes over blank lines; empty at the end of the text. Throws `RecordError`.
    std::vector<std::string> NextRow();
    /// "source:line" of the latest row.
    std::string Place() const;

private:
    std::string ReadCell();
    std::string ReadQuoted();
    std::string_view TakeUntil(std::string_view stops);
    bool Skip(std::string_view expected);
    bool SkipLineBreak();

    std::string_view _text;
    std::string _source;
    std::size_t _position = 0;
    int _line = 1;
    int _rowLine = 1;
};

} // namespace Drune
