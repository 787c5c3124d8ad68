/*
 * Reads parsed values into members, recording problems in the shared `Reading` instead of
 * throwing, so one pass can report several. A `Source` links a value to the source around it, from
 * which messages build the path of the field. `Fields` tracks which keys of a record were taken,
 * and the checks on `Field` add limits. Missing and unknown fields are reported by the
 * destructors, so both objects must be gone before the problems are thrown.
 */
#include "platform/fields.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "engine/assets/builtin_assets.h"
#include "platform/number_text.h"

namespace platform {

using Kind = Value::Kind;

namespace {

// Recursion puts the outermost part first: item 2 of the list "points" in the record "path" reads
// "path.points[2]". The root has neither parent nor key and gives an empty text.
std::string FieldPath(const Source& source) {
    const std::string outer = source.parent ? FieldPath(*source.parent) : "";
    if (source.key.empty()) return source.parent ? fmt::format("{}[{}]", outer, source.index) : outer;
    return outer + (outer.empty() ? "" : ".") + std::string(source.key);
}

template <class T>
void ReadWhole(const Source& source, T& member) {
    if (!source.Expect(Kind::Number)) return;
    const double number = source.value.number;
    if (number != std::trunc(number)) return source.Refuse("must be a whole number");
    // Checked while still a double, because casting a number that does not fit is undefined. For
    // an unsigned member, -1 is refused here.
    if (number < std::numeric_limits<T>::min() || number > std::numeric_limits<T>::max())
        return source.Refuse("is out of range");
    member = static_cast<T>(number);
}

template <int N>
void ReadVector(const Source& source, glm::vec<N, float>& member) {
    // One number fills all components, so 2 gives (2, 2, 2) for a vector of three.
    if (source.value.kind == Kind::Number) {
        member = glm::vec<N, float>(ToFloat(source.value.number));
    } else if (source.value.kind == Kind::List && source.value.items.size() == N) {
        for (int i = 0; i < N; ++i) Read(source[i], member[i]);
    } else {
        source.Refuse(fmt::format("must be a list of {} numbers, or one number", N));
    }
}

Curve ReadKeys(const Source& source) {
    std::vector<Vec2> points;
    Read(source, points);
    std::vector<Curve::Key> keys;
    keys.reserve(points.size());
    for (const Vec2& point : points) keys.push_back({point.x, point.y});
    // Keys with equal times pass; only a time below the one before it is refused.
    if (!std::ranges::is_sorted(keys, {}, &Curve::Key::time)) source.Refuse("its keys must be in order of time");
    return Curve(std::move(keys));
}

}  // namespace

Source Source::operator[](std::size_t item) const {
    // The item points back to this source as its parent, so this source must stay alive while the
    // item is in use. Lists have no keys, and the empty key makes `FieldPath` print the index.
    return {value.items[item], reading, this, value.keys.empty() ? std::string_view() : value.keys[item], item};
}

bool Source::Expect(Kind kind) const {
    static constexpr std::string_view NAMES[] = {"null", "true or false", "a number", "a text", "a list", "a record"};
    if (value.kind != kind) Refuse(fmt::format("must be {}", NAMES[static_cast<int>(kind)]));
    return value.kind == kind;
}

void Source::Refuse(std::string_view why) const { reading.problems.push_back(Explain(why)); }

std::string Source::Explain(std::string_view why) const {
    std::string line = reading.file;
    if (!value.file.empty() && value.file != reading.file) line = fmt::format("{} (in {})", value.file, line);
    if (reading.owner) line += ": object " + reading.owner->Path();
    if (const std::string field = FieldPath(*this); !field.empty()) line += ": field " + field;
    return fmt::format("{}: {}", line, why);
}

// A field is reported only when its temporary dies at the end of the statement, which gives a
// chained `Optional` time to clear the flag.
Field::~Field() {
    if (missing) fields.Refuse(name, "is required");
}

Field& Field::AtLeast(double least) {
    // The second comparison forgives rounding to float: 0.7 held as a float is about 0.69999999,
    // below the double 0.7, yet passes a limit of 0.7. The negation makes NaN fail as well.
    if (!(amount >= least || amount == ToFloat(least))) fields.Refuse(name, fmt::format("must be at least {}", least));
    return *this;
}

Field& Field::AtMost(double most) {
    if (!(amount <= most || amount == ToFloat(most))) fields.Refuse(name, fmt::format("must be at most {}", most));
    return *this;
}

Field& Field::Above(double bound) {
    // Written as a negation so that NaN, for which every such comparison is false, is refused too.
    if (!(amount > bound)) fields.Refuse(name, fmt::format("must be above {}", bound));
    return *this;
}

Field& Field::NotEmpty() {
    if (amount == 0) fields.Refuse(name, "must not be empty");
    return *this;
}

Field& Field::Optional() {
    missing = false;
    return *this;
}

Fields::Fields(const Source& source) : source(&source), taken(source.value.keys.size()) {}

Fields::~Fields() {
    for (std::size_t i = 0; i < taken.size(); ++i) {
        // Keys that nothing took are listed apart from the problems, so they do not make
        // `ThrowProblems` throw by themselves.
        if (!taken[i]) source->reading.unknownFields->push_back((*source)[i].Explain("is not a known field"));
    }
}

bool Fields::Has(std::string_view name) const { return source && source->value.Find(name); }

bool Fields::IsGiven(std::string_view name) const { return Has(name) && source->value.Find(name)->kind != Kind::Null; }

void Fields::Refuse(std::string_view name, std::string_view why) {
    // A missing field has no value of its own, so the record stands in for it, and `name` still
    // puts the field into the message.
    if (source)
        Source{Has(name) ? *source->value.Find(name) : source->value, source->reading, source, name}.Refuse(why);
}

std::optional<Source> Fields::Take(std::string_view name) {
    const Value* value = source ? source->value.Find(name) : nullptr;
    if (!value) return {};
    // `Find` points into `items`, so the distance from its start is the index, which `keys` and
    // `taken` share.
    const std::size_t index = value - source->value.items.data();
    taken[index] = true;
    return (*source)[index];
}

void Read(const Source& source, bool& member) {
    if (source.Expect(Kind::Bool)) member = source.value.number != 0;
}

void Read(const Source& source, int& member) { ReadWhole(source, member); }

void Read(const Source& source, unsigned& member) { ReadWhole(source, member); }

void Read(const Source& source, float& member) {
    // Starts from the member's present value, so that a refused input leaves it as it was.
    double number = member;
    Read(source, number);
    member = std::isfinite(number) ? ToFloat(number) : static_cast<float>(number);
}

/// JSON has no numbers for "inf", "-inf" and "nan", so they are texts.
void Read(const Source& source, double& member) {
    const auto special = source.value.kind == Kind::Text ? ParseNumber(source.value.text) : std::nullopt;
    // A text such as "12" parses to a finite number, so it goes on to `Expect` and is refused.
    if (special && !std::isfinite(*special)) {
        member = *special;
    } else if (source.Expect(Kind::Number)) {
        member = source.value.number;
    }
}

Value detail::WriteNumber(double value) {
    return std::isfinite(value) ? Value::Of(Kind::Number, value) : Value::OfText(NumberText(value));
}

void Read(const Source& source, std::string& member) {
    if (source.Expect(Kind::Text)) member = source.value.text;
}

void Read(const Source& source, Vec2& member) { ReadVector(source, member); }

void Read(const Source& source, Vec3& member) { ReadVector(source, member); }

void Read(const Source& source, Vec4& member) { ReadVector(source, member); }

void Read(const Source& source, Quat& member) {
    Vec3 degrees;
    // The kind is checked first because the vector reader would also accept a lone number and use
    // it for all three angles.
    if (source.Expect(Kind::List)) Read(source, degrees);
    member = Euler(degrees);
}

void Read(const Source& source, Color& member) {
    if (!source.Expect(Kind::Text)) return;
    const auto color = engine::ParseColor(source.value.text);
    if (!color) return source.Refuse(fmt::format("\"{}\" is neither in the palette nor #rrggbb", source.value.text));
    member = *color;
}

void Read(const Source& source, Curve& member) {
    if (source.value.kind == Kind::Text) {
        Ease ease{};
        Read(source, ease);
        member = ease;
    } else if (source.value.kind == Kind::Number) {
        member = Curve(std::vector{Curve::Key{0, ToFloat(source.value.number)}});
    } else {
        member = ReadKeys(source);
    }
}

void Read(const Source& source, LayerMask& member) {
    member = source.value.text == "All" ? LayerMask::All() : LayerMask();
    // Bits are set at this point only for "All". Anything else has to be a list of layers, and an
    // empty list gives an empty mask.
    if (member.bits != 0) return;
    std::vector<Layer> layers;
    Read(source, layers);
    for (const Layer layer : layers) member.bits |= LayerMask(layer).bits;
}

int detail::ReadEnum(const Source& source, std::span<const std::string_view> names) {
    const Value& value = source.value;
    if (value.kind == Kind::List) {
        int flags = 0;
        // Items of a list are combined as bits, so names for 1 and 4 give 5, and an empty list
        // gives 0.
        for (std::size_t i = 0; i < value.items.size(); ++i) flags |= ReadEnum(source[i], names);
        return flags;
    }
    for (int i = 0; i < NAMED_VALUE_COUNT; ++i) {
        if (names[i].empty()) continue;
        // The table starts at `FIRST_NAMED_VALUE`, so an index is shifted by it to get the enum's
        // value. Empty names mark values without a name, and a number that hits one of those is
        // refused.
        const int candidate = i + FIRST_NAMED_VALUE;
        if (value.kind == Kind::Number ? value.number == candidate : value.text == names[i]) return candidate;
    }
    std::string known;
    for (const std::string_view name : names) {
        if (!name.empty()) known += fmt::format(" {}", name);
    }
    source.Refuse("must be one of" + known);
    return 0;
}

Value detail::WriteEnum(int value, std::string_view name) {
    return name.empty() ? Value::Of(Kind::Number, value) : Value::OfText(name);
}

}  // namespace platform
