/*
 * Builds one sheet from a folder of CSV files in two phases. First each file's header adds its
 * codes to a shared list, and its rows become entries that hold their texts by code. The entries
 * are laid out as rows only after the last file, because any file may still add a language. Failed
 * checks throw with the place of the fault, and the separate guards around files and rows keep a
 * bad row from costing the rest of its file.
 */
#include "framework/localization/SheetReader.h"

#include "engine/assets/Content.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/localization/CsvReader.h"

namespace Drune {
namespace {

void Check(bool condition, const std::string& place, std::string_view problem) {
    if (!condition)
        throw RecordError(fmt::format("{}: {}", place, problem));
}

} // namespace

LocalizationSheet SheetReader::ReadFolder(const std::string& folder) {
    SheetReader reader;
    for (const std::string& path : Content::List(folder, ".csv"))
        Guarded([&] { reader.ReadFile(path); });
    LocalizationSheet sheet{folder, reader._languageCodes, {}};
    for (const Entry& entry : reader._entries)
        sheet.translationRows.push_back(reader.RowOf(entry));
    return sheet;
}

void SheetReader::ReadFile(const std::string& path) {
    const std::string text = Content::ReadText(path);
    CsvReader csv(text, "content/" + path);
    const Cells header = csv.NextRow();
    AddLanguages(header, csv.Place());
    for (Cells cells = csv.NextRow(); !cells.empty(); cells = csv.NextRow())
        Guarded([&] { AddRow(header, cells, csv.Place()); });
}

void SheetReader::AddLanguages(const Cells& header, const std::string& place) {
    // The count comes first: it is zero for an empty header, so front() is not reached for one.
    Check(std::ranges::count(header, DefaultLanguageCode) > 0 && header.front() == "Key", place,
          R"(the first row must begin with "Key" and name "EN")");
    for (const std::string& code : std::span(header).subspan(1)) {
        Check(!code.empty() && code == ToUpper(Trim(code)) && std::ranges::count(header, code) == 1, place,
              fmt::format("\"{}\" is not an upper-case language code that stands once", code));
        // Codes keep the order in which the files first name them, after the default language,
        // which is listed from the start.
        if (std::ranges::count(_languageCodes, code) == 0)
            _languageCodes.push_back(code);
    }
}

void SheetReader::AddRow(const Cells& header, const Cells& cells, const std::string& place) {
    Check(cells.size() == header.size(), place, fmt::format("{} cells where {} belong", cells.size(), header.size()));
    const std::string& key = cells.front();
    Check(!key.empty(), place, "the key is empty");
    // The map spans all files, so a key may stand only once in the folder. For a duplicate,
    // emplace changes nothing and first->second still names the earlier row, which wins.
    const auto [first, isNew] = _placeByKey.emplace(key, place);
    Check(isNew, place, fmt::format("the key \"{}\" is already at {}", key, first->second));

    Entry& entry = _entries.emplace_back(Entry{key, {}});
    for (std::size_t column = 1; column < cells.size(); ++column)
        entry.Texts[header[column]] = ReplaceAll(cells[column], "\\n", "\n");
}

LocalizationRow SheetReader::RowOf(const Entry& entry) const {
    LocalizationRow row{entry.Key, {}};
    // Texts line up with _languageCodes by index. With EN, FR and DE listed, a row from a
    // "Key,EN,FR" file gives its EN, FR and EN texts. The fallback is present because AddLanguages
    // demands an EN column; an empty cell stays empty.
    for (const std::string& code : _languageCodes)
        row.translations.push_back(entry.Texts.At(entry.Texts.Contains(code) ? code : DefaultLanguageCode));
    return row;
}

} // namespace Drune
