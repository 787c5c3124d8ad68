#pragma once

#include <map>
#include <optional>
#include <variant>

#include "kit/namespaces.h"
#include "platform/shipped_files.h"

namespace Vostrel {

/// Reads comma-separated tables whose first line names the columns. A line with an empty first cell ends the table.
/// A table's name is its path under assets/, without ".csv".
class CSVReader : public Component {
public:
    using Cell = std::variant<int, float, std::string>;
    using Table = std::vector<std::map<std::string, Cell>>;
    /// Nothing when the file could not be had.
    using Result = std::function<void(const std::optional<Table>&)>;

    /// The reader created last.
    static inline Ref<CSVReader> instance;

    /// Cells as they stand, quotes and escapes included. Throws for a missing table, as does `Read2`.
    static Table Read(const std::string& file);
    /// Cleaned cells, in column order.
    static std::vector<std::vector<Cell>> Read2(const std::string& file);
    /// Cells cleaned: without the quotes around them and without backslashes, "\n" being a line break.
    static Table ParseData(std::string_view fileContent);
    static void ReadNewFromData(std::string_view fileContent, const Result& result) { result(ParseData(fileContent)); }
    /// Decodes the file as its byte-order mark says, and as EUC-KR without one.
    void ReadNew(const std::string& file, Result result);
    static std::optional<Encoding> GetFileEncoding(std::string_view buffer);

private:
    void Created() override { instance = this; }
    static Routine Download(std::string path, Result result);
};

}  // namespace Vostrel
