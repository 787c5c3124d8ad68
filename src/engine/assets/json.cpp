/*
 * Converts JSON text to `Value` trees and back. The parser reports each piece to `ValueBuilder`,
 * which keeps the unfinished lists and records on a stack and moves each one into its container
 * when it closes. Faults in the text are thrown as `AssetError` with the file's name in front.
 */
#include "engine/assets/json.h"

#include <nlohmann/json.hpp>

#include "platform/asset.h"

namespace engine {

using platform::Value;
using Json = nlohmann::ordered_json;

namespace {

class ValueBuilder : public nlohmann::json_sax<Json> {
public:
    // The stack starts with an outer list, so the root value has a container like any other, and
    // `Result` takes it from there.
    explicit ValueBuilder(std::string_view file) : file(file), open{Value::Of(Value::Kind::List)} {}

    Value Result() { return std::move(open.front().items.front()); }

    bool null() override { return Put({}); }
    bool boolean(bool value) override { return Put(Value::Of(Value::Kind::Bool, value)); }
    bool number_integer(number_integer_t value) override { return PutNumber(value); }
    bool number_unsigned(number_unsigned_t value) override { return PutNumber(value); }
    bool number_float(double value, const std::string&) override { return PutNumber(value); }
    bool string(std::string& text) override { return Put(Value::OfText(text)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(Value::Kind::Record); }
    bool start_array(std::size_t) override { return Open(Value::Kind::List); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    bool key(std::string& name) override {
        // A key is pushed ahead of its value, and the `Put` that follows adds the item, so `keys`
        // and `items` line up by index.
        if (open.back().Find(name)) Fail("the key \"" + name + "\" stands twice");
        open.back().keys.push_back(name);
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const Json::exception& error) override {
        const std::string message = error.what();
        // The library's message opens with a tag in square brackets; the cut skips it and the
        // space behind it.
        Fail(message.substr(message.find(']') + 2, MAX_MESSAGE));
    }

private:
    static constexpr std::size_t MAX_DEPTH = 100, MAX_MESSAGE = 200;

    [[noreturn]] void Fail(const std::string& why) const { throw platform::AssetError(std::string(file) + ": " + why); }

    bool PutNumber(double number) { return Put(Value::Of(Value::Kind::Number, number)); }

    bool Put(Value value) {
        value.file = file;
        open.back().items.push_back(std::move(value));
        return true;
    }

    bool Open(Value::Kind kind) {
        // The outer list counts as one, so 100 nested levels are accepted and the 101st is
        // refused.
        if (open.size() > MAX_DEPTH) Fail("is nested too deeply");
        open.push_back(Value::Of(kind));
        return true;
    }

    bool Close() {
        // Taken off the stack before `Put`, which appends to whatever container is then on top.
        Value closed = std::move(open.back());
        open.pop_back();
        return Put(std::move(closed));
    }

    std::string_view file;
    std::vector<Value> open;
};

Json NumberToJson(double number) {
    // 3.0 is written as 3. Negative zero stays a floating-point number, as an integer would lose
    // its sign, and the bound keeps `llround` within range.
    const bool whole =
        std::abs(number) < 1e15 && number == std::trunc(number) && !(number == 0 && std::signbit(number));
    return whole ? Json(std::llround(number)) : Json(number);
}

Json ToJson(const Value& value) {
    switch (value.kind) {
        case Value::Kind::Null:
            return nullptr;
        case Value::Kind::Bool:
            return value.number != 0;
        case Value::Kind::Number:
            return NumberToJson(value.number);
        case Value::Kind::Text:
            return value.text;
        default:
            break;
    }
    Json json = value.kind == Value::Kind::List ? Json::array() : Json::object();
    // Indexing a JSON array at its end makes it grow by one, and `ordered_json` keeps keys in the
    // order they are added.
    for (std::size_t i = 0; i < value.items.size(); ++i) {
        (json.is_array() ? json[i] : json[value.keys[i]]) = ToJson(value.items[i]);
    }
    return json;
}

}  // namespace

Value ParseJson(std::string_view text, std::string_view file) {
    ValueBuilder builder(file);
    // The result can be ignored because a parse error throws from the builder, so `Result` finds a
    // finished root.
    Json::sax_parse(text, &builder);
    return builder.Result();
}

std::string WriteJson(const Value& value) {
    // Invalid UTF-8 is written as the replacement character, where the default handler would
    // throw.
    return ToJson(value).dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace engine
