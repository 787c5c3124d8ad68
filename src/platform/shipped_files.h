#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The way to files that ship with the game, where they are packed and cannot be opened: `Service<ShippedFiles>()`.
class ShippedFiles {
public:
    /// Nothing when the request failed.
    using Answer = std::function<void(std::optional<std::string> bytes)>;

    static std::unique_ptr<ShippedFiles> MakeDefault();
    virtual ~ShippedFiles() = default;

    /// True on Android. Elsewhere `Assets::ReadFile` serves.
    virtual bool NeedsWebRequest() const = 0;
    /// Answers on the main loop, at once or later.
    virtual void Request(std::string_view path, Answer answer) = 0;
};

/// Whether a path stays under assets/: it is relative and never goes up.
bool IsInsideAssets(std::string_view path);

enum class Encoding { Utf7, Utf8, Utf16BigEndian, Utf16LittleEndian, Utf32BigEndian, EucKr };

/// A byte that cannot be decoded becomes a question mark.
std::string ToUtf8(std::string_view bytes, Encoding encoding);

}  // namespace platform
