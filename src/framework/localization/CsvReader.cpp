/*
 * Moves one position forward through the text and splits it into rows of cells on demand. Small
 * helpers either take text up to a stop character or skip an expected piece, and malformed quoting
 * throws an error that names the row's first line.
 */
#include "framework/localization/CsvReader.h"

#include "engine/core/Record.h"

namespace Drune {
using namespace Engine;

CsvReader::CsvReader(std::string_view text, std::string source) : _text(text), _source(std::move(source)) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    Skip(ByteOrderMark);
}

std::vector<std::string> CsvReader::NextRow() {
    // Also passes the break that ended the previous row, which that read left in place.
    while (SkipLineBreak())
        ++_line;
    _rowLine = _line;
    if (_position == _text.size())
        return {};
    std::vector<std::string> cells{ReadCell()};
    while (Skip(","))
        cells.push_back(ReadCell());
    return cells;
}

std::string CsvReader::Place() const {
    return _source + ':' + std::to_string(_rowLine);
}

std::string CsvReader::ReadCell() {
    constexpr std::string_view CellEnds = ",\r\n";
    if (!Skip("\""))
        return std::string(TakeUntil(CellEnds));
    std::string cell = ReadQuoted();
    if (!TakeUntil(CellEnds).empty())
        throw RecordError(Place() + ": there is text after a closing quote");
    // Line feeds inside a quoted cell are added here, as `SkipLineBreak` does not see them.
    _line += int(std::ranges::count(cell, '\n'));
    return cell;
}

std::string CsvReader::ReadQuoted() {
    std::string cell(TakeUntil("\""));
    // For "a""b" the text so far is a; the doubled quote becomes one quote and b follows.
    while (Skip("\"\""))
        cell.append("\"").append(TakeUntil("\""));
    if (!Skip("\""))
        throw RecordError(Place() + ": a quote is never closed");
    return cell;
}

std::string_view CsvReader::TakeUntil(std::string_view stops) {
    // Without a stop character the count is huge, and `substr` cuts it at the end of the text.
    const std::string_view taken = _text.substr(_position, _text.find_first_of(stops, _position) - _position);
    _position += taken.size();
    return taken;
}

bool CsvReader::Skip(std::string_view expected) {
    const bool isThere = _text.substr(_position).starts_with(expected);
    _position += isThere ? expected.size() : 0;
    return isThere;
}

bool CsvReader::SkipLineBreak() {
    return Skip("\r\n") || Skip("\n") || Skip("\r");
}

} // namespace Drune
