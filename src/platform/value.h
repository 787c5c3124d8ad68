#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// A tree of plain data, as a JSON file holds it. Game code meets it only through `Fields`.
struct Value {
    enum class Kind { Null, Bool, Number, Text, List, Record };

    Kind kind = Kind::Null;
    double number = 0;  // also a Bool's 0 or 1
    std::string text;
    std::vector<Value> items;       // of a List or a Record
    std::vector<std::string> keys;  // of a Record, one for each item, in the file's order
    std::string_view file;          // where it was written, for error messages

    static Value Of(Kind kind, double number = 0);
    static Value OfText(std::string_view text);

    /// Null when the key is absent.
    const Value* Find(std::string_view key) const;
    Value* Find(std::string_view key);
    /// Replaces or appends.
    void Set(std::string_view key, Value value);
    void Erase(std::string_view key);
};

}  // namespace platform
