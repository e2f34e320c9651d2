#pragma once

#include "framework/localization/LocalizationData.h"

namespace Drune {

/// Merges CSV files that begin with a row such as `Key,EN,FR` into one sheet. "\n" in a cell is a line break, and a
/// file without some language's column gives its English texts for it. A faulty row or file is logged as an error, by
/// file and line, and left out.
class SheetReader {
public:
    static LocalizationSheet ReadFolder(const std::string& folder);

private:
    using Cells = std::vector<std::string>;

    struct Entry {
        std::string Key;
        OrderedMap<std::string, std::string> Texts;
    };

    void ReadFile(const std::string& path);
    void AddLanguages(const Cells& header, const std::string& place);
    void AddRow(const Cells& header, const Cells& cells, const std::string& place);
    LocalizationRow RowOf(const Entry& entry) const;

    std::vector<std::string> _languageCodes{DefaultLanguageCode};
    std::vector<Entry> _entries;
    std::map<std::string, std::string> _placeByKey;
};

} // namespace Drune
