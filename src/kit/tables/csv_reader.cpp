/*
 * Turns comma-separated text into rows of typed cells. `Sheet` does the parsing for every entry
 * point: it splits lines, then cells, cleans them if asked, and types each one. `Read` and `Read2`
 * take the text of a loaded asset, while `ReadNew` gets raw bytes from disk or by request, and
 * both of its routes meet in `Deliver`, which decodes and parses them.
 */
#include "kit/tables/csv_reader.h"

#include <algorithm>

#include "platform/asset.h"
#include "platform/log.h"
#include "platform/number_text.h"
#include "platform/run_state.h"

namespace Vostrel {

namespace {

using namespace std::string_view_literals;
using Texts = std::vector<std::string_view>;
using Clean = std::string (*)(std::string_view);

constexpr std::string_view UTF8_MARK = "\xEF\xBB\xBF";

/// Tried in this order. There is no little-endian UTF-32: FF FE 00 00 begins UTF-16 whose first character is U+0000.
constexpr std::pair<std::string_view, Encoding> MARKS[] = {
    {"\0\0\xFE\xFF"sv, Encoding::Utf32BigEndian},
    {"+/v", Encoding::Utf7},
    {UTF8_MARK, Encoding::Utf8},
    {"\xFE\xFF", Encoding::Utf16BigEndian},
    {"\xFF\xFE", Encoding::Utf16LittleEndian},
};

// A mark left in place would become part of the first column's name.
std::string_view WithoutMark(std::string_view text) {
    return text.substr(text.starts_with(UTF8_MARK) ? UTF8_MARK.size() : 0);
}

std::string Decode(std::string_view bytes) {
    // The mark is stripped after conversion, because one that survives it has the UTF-8 form
    // whatever the source encoding was.
    return std::string(WithoutMark(ToUtf8(bytes, CSVReader::GetFileEncoding(bytes).value_or(Encoding::EucKr))));
}

Texts SplitLines(std::string_view text) {
    Texts lines;
    for (std::size_t end; (end = text.find_first_of("\r\n")) != std::string_view::npos;) {
        lines.push_back(text.substr(0, end));
        const std::string_view pair = text.substr(end, 2);
        // A mixed pair counts as one break, but "\n\n" is two, with an empty line between them.
        text.remove_prefix(end + (pair == "\r\n" || pair == "\n\r" ? 2 : 1));
    }
    // The rest is added even when empty, so there is at least one line and `Sheet` can take the
    // first unchecked.
    lines.push_back(text);
    return lines;
}

/// At each comma that an even number of quotes follows.
Texts SplitCells(std::string_view line) {
    Texts cells;
    // In `a,"b,c",d` the three commas have 2, 1 and 0 quotes after them, so only the first and
    // last split. The quotes stay in the cells.
    auto quotesLeft = std::ranges::count(line, '"');
    std::size_t start = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') --quotesLeft;
        if (line[i] != ',' || quotesLeft % 2 != 0) continue;
        cells.push_back(line.substr(start, i - start));
        start = i + 1;
    }
    cells.push_back(line.substr(start));
    return cells;
}

std::string AsItStands(std::string_view cell) { return std::string(cell); }

// Strips every quote at either end, but keeps those inside the text.
std::string Cleaned(std::string_view cell) {
    while (cell.starts_with('"')) cell.remove_prefix(1);
    while (cell.ends_with('"')) cell.remove_suffix(1);
    std::string text;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        // Looks back one character only: in `a\nb` the backslash is dropped and the `n` becomes a
        // line break. The check on `i` keeps the first character from reading before the cell.
        const bool isLineBreak = i > 0 && cell.substr(i - 1, 2) == "\\n";
        if (cell[i] != '\\') text += isLineBreak ? '\n' : cell[i];
    }
    return text;
}

// Whole numbers are tried first, so "7" gives an int and "7.5" a float. Anything that is neither,
// or is not finite, stays text.
CSVReader::Cell Typed(std::string text) {
    if (const auto whole = ParseInt(text)) return *whole;
    if (const auto number = ParseNumber(text); number && std::isfinite(*number)) return ToFloat(*number);
    return text;
}

// The header holds views into the text given to the constructor, so that text must outlive the
// sheet. The cells in `rows` own their values.
struct Sheet {
    Texts header;
    std::vector<std::vector<CSVReader::Cell>> rows;

    Sheet(std::string_view text, Clean clean) {
        const Texts lines = SplitLines(text);
        header = SplitCells(lines.front());
        for (std::size_t i = 1; i < lines.size(); ++i) {
            const Texts cells = SplitCells(lines[i]);
            // Tested before cleaning, so a first cell written as `""` is not empty here and the
            // table goes on.
            if (cells.front().empty()) break;
            auto& row = rows.emplace_back();
            // Cells beyond the header are dropped, and a short line gives a short row, whose map
            // then lacks the missing columns.
            for (std::size_t j = 0; j < std::min(header.size(), cells.size()); ++j)
                row.push_back(Typed(clean(cells[j])));
        }
    }

    CSVReader::Table ByName() const {
        CSVReader::Table table(rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Column names are used uncleaned, quotes included. Of two columns with the same name
            // the later one wins.
            for (std::size_t j = 0; j < rows[i].size(); ++j) table[i][std::string(header[j])] = rows[i][j];
        }
        return table;
    }
};

std::string_view TextOf(const std::string& file) { return WithoutMark(Assets::Load<TextAsset>(file + ".csv")->text); }

void Deliver(const std::optional<std::string>& bytes, const CSVReader::Result& result) {
    result(bytes ? std::optional(CSVReader::ParseData(Decode(*bytes))) : std::nullopt);
}

}  // namespace

CSVReader::Table CSVReader::Read(const std::string& file) { return Sheet(TextOf(file), AsItStands).ByName(); }

std::vector<std::vector<CSVReader::Cell>> CSVReader::Read2(const std::string& file) {
    return Sheet(TextOf(file), Cleaned).rows;
}

CSVReader::Table CSVReader::ParseData(std::string_view fileContent) { return Sheet(fileContent, Cleaned).ByName(); }

// The result may be called before this returns, when the file is read directly, or in a later
// frame, when it is requested. Callers must be ready for both.
void CSVReader::ReadNew(const std::string& file, Result result) {
    const std::string path = file + ".csv";
    if (IsInsideAssets(path) && Service<ShippedFiles>().NeedsWebRequest()) {
        StartRoutine(Download(path, std::move(result)));
        return;
    }
    const auto bytes = Assets::ReadFile(path);
    if (!bytes) Log::Info("no file {}", file);
    Deliver(bytes, result);
}

// Takes its arguments by value, since the routine outlives the call that started it.
Routine CSVReader::Download(std::string path, Result result) {
    struct Reply {
        bool arrived = false;
        std::optional<std::string> bytes;
    };
    // Shared with the callback, so a reply that comes after the routine has been stopped still has
    // somewhere to go.
    const auto reply = std::make_shared<Reply>();
    Service<ShippedFiles>().Request(path, [reply](std::optional<std::string> bytes) {
        *reply = {true, std::move(bytes)};
    });
    while (!reply->arrived) co_await NextFrame();
    Deliver(reply->bytes, result);
}

std::optional<Encoding> CSVReader::GetFileEncoding(std::string_view buffer) {
    for (const auto& [mark, encoding] : MARKS) {
        if (buffer.starts_with(mark)) return encoding;
    }
    return {};
}

}  // namespace Vostrel
