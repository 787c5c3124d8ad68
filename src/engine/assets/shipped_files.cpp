/*
 * Reads assets straight from the file system, tests asset paths and converts text to UTF-8.
 */
#include "platform/shipped_files.h"

#include <iconv.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>

#include "platform/asset.h"

namespace platform {

namespace {

class PlainFiles : public ShippedFiles {
public:
    bool NeedsWebRequest() const override { return false; }
    // The answer is called before Request returns.
    void Request(std::string_view path, Answer answer) override { answer(Assets::ReadFile(path)); }
};

}  // namespace

std::unique_ptr<ShippedFiles> ShippedFiles::MakeDefault() { return std::make_unique<PlainFiles>(); }

bool IsInsideAssets(std::string_view path) {
    const std::filesystem::path steps(path);
    // Judges the text of the path alone: "a/../b" is refused though it ends up inside, and "a..b"
    // passes, as that step is not "..".
    return steps.is_relative() && std::find(steps.begin(), steps.end(), "..") == steps.end();
}

std::string ToUtf8(std::string_view bytes, Encoding encoding) {
    // Indexed by Encoding, so the order must match its enumerators.
    static constexpr const char* NAMES[] = {"UTF-7", "UTF-8", "UTF-16BE", "UTF-16LE", "UTF-32BE", "EUC-KR"};
    const char* name = NAMES[static_cast<int>(encoding)];
    iconv_t converter = iconv_open("UTF-8", name);
    if (reinterpret_cast<std::intptr_t>(converter) == -1)
        throw std::runtime_error(std::string("cannot decode ") + name);

    std::string input(bytes), output(4 * bytes.size(), '\0');
    char *in = input.data(), *out = output.data();
    std::size_t inLeft = input.size(), outLeft = output.size();
    // iconv stops at a byte it cannot convert; that byte becomes '?' and the rest goes on, so 'a',
    // 0xFF, 'b' read as UTF-8 gives "a?b".
    while (iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1) && inLeft > 0 &&
           outLeft > 0) {
        *out++ = '?';
        --outLeft;
        ++in;
        --inLeft;
    }
    iconv_close(converter);
    output.resize(output.size() - outLeft);
    return output;
}

}  // namespace platform
