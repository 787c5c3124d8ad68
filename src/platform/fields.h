#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/asset.h"
#include "platform/component.h"
#include "platform/curve.h"
#include "platform/enum_names.h"
#include "platform/value.h"

namespace platform {

/// One load of a file: the object whose fields are being read, and everything found wrong so far.
struct Reading {
    std::string file;
    Object* owner = nullptr;
    std::vector<std::string> problems;
    std::vector<std::string>* unknownFields = &problems;
};

/// A value being read, and the way to it.
struct Source {
    const Value& value;
    Reading& reading;
    const Source* parent = nullptr;
    std::string_view key;
    std::size_t index = 0;  // in a list, where there is no key

    /// An item of a list or record.
    Source operator[](std::size_t item) const;
    /// Whether the value is of that kind; refuses it if not.
    bool Expect(Value::Kind kind) const;
    void Refuse(std::string_view why) const;
    /// "file: object A/B: field x.y[2]: why"
    std::string Explain(std::string_view why) const;
};

class Fields;

/// The rules of one field, chained after it: `f("speed", speed).Above(0)`.
class Field {
public:
    Field(const Field&) = delete;
    ~Field();

    Field& AtLeast(double least);
    Field& AtMost(double most);
    Field& Above(double bound);
    /// Of a text, list, map or curve.
    Field& NotEmpty();
    /// A reference must be given, unless it is marked with this.
    Field& Optional();

private:
    friend class Fields;
    Field(Fields& fields, std::string_view name, double amount, bool missing)
        : fields(fields), name(name), amount(amount), missing(missing) {}

    Fields& fields;
    std::string_view name;
    double amount;  // a number's value, or a container's size
    bool missing;
};

/// A class states its tunable fields once, in `Describe(Fields&)`; that serves loading, checking and saving.
/// A field that a file leaves out keeps its default. docs/content.md shows how each kind is written.
/// For a kind of your own, give it a `Describe`, or overload `void Read(const Source&, Kind&)` beside it.
class Fields {
public:
    /// Reads from a record; keys that no field asked for are refused at the end.
    explicit Fields(const Source& source);
    /// Writes into a record.
    explicit Fields(Value& target) : target(&target) {}
    Fields(const Fields&) = delete;
    ~Fields();

    template <class T>
    Field operator()(std::string_view name, T& member);

    /// Whether the file gives the field.
    bool Has(std::string_view name) const;
    /// A key that is read by other means.
    void Skip(std::string_view name) { Take(name); }
    /// For rules that `Field` cannot state.
    void Refuse(std::string_view name, std::string_view why);

private:
    std::optional<Source> Take(std::string_view name);
    bool IsGiven(std::string_view name) const;

    const Source* source = nullptr;
    Value* target = nullptr;
    std::vector<bool> taken;
};

template <class T>
concept Described = requires(T& record, Fields& fields) {
    record.Describe(fields);
};

namespace detail {

template <class T>
inline constexpr bool IS_REF = false;
template <class T>
inline constexpr bool IS_REF<Ref<T>> = true;

int ReadEnum(const Source& source, std::span<const std::string_view> names);
Value WriteEnum(int value, std::string_view name);
Value WriteNumber(double value);
Object* ReadObject(const Source& source);
Asset* ReadAsset(const Source& source, const std::type_info& wanted);
void RefuseKind(const Source& source, const std::type_info& wanted);
void ReadBindings(const Source& source, ListenerList& listeners, const std::type_info& signature);

}  // namespace detail

void Read(const Source& source, bool& member);
void Read(const Source& source, int& member);
void Read(const Source& source, unsigned& member);
void Read(const Source& source, float& member);
void Read(const Source& source, double& member);
void Read(const Source& source, std::string& member);
void Read(const Source& source, Vec2& member);
void Read(const Source& source, Vec3& member);
void Read(const Source& source, Vec4& member);
void Read(const Source& source, Quat& member);
void Read(const Source& source, Color& member);
void Read(const Source& source, Curve& member);
void Read(const Source& source, LayerMask& member);

template <class E>
requires std::is_enum_v<E>
void Read(const Source& source, E& member) { member = static_cast<E>(detail::ReadEnum(source, EnumNames<E>())); }

template <Described T>
void Read(const Source& source, T& member) {
    if (!source.Expect(Value::Kind::Record)) return;
    Fields fields(source);
    member.Describe(fields);
}

template <class T>
void Read(const Source& source, std::optional<T>& member) {
    member.reset();
    if (source.value.kind != Value::Kind::Null) Read(source, member.emplace());
}

template <class T>
void Read(const Source& source, std::vector<T>& member) {
    if (!source.Expect(Value::Kind::List)) return;
    member.clear();
    member.resize(source.value.items.size());
    for (std::size_t i = 0; i < member.size(); ++i) Read(source[i], member[i]);
}

/// A record whose keys are texts or the names of enumerators.
template <class Key, class T, class Order>
void Read(const Source& source, std::map<Key, T, Order>& member) {
    if (!source.Expect(Value::Kind::Record)) return;
    member.clear();
    for (std::size_t i = 0; i < source.value.keys.size(); ++i) {
        const Value name = Value::OfText(source.value.keys[i]);
        Key key{};
        Read(Source{name, source.reading, &source, name.text}, key);
        Read(source[i], member[key]);
    }
}

template <class T>
void Read(const Source& source, Ref<T>& member) {
    member = nullptr;
    if (source.value.kind == Value::Kind::Null) return;
    if constexpr (std::is_same_v<T, Object>) {
        member = detail::ReadObject(source);
    } else if constexpr (std::is_base_of_v<Asset, T>) {
        Asset* asset = detail::ReadAsset(source, typeid(T));
        member = dynamic_cast<T*>(asset);
        if (asset && !member) detail::RefuseKind(source, typeid(T));
    } else if (Object* object = detail::ReadObject(source)) {
        member = object->Get<T>();
        if (!member) detail::RefuseKind(source, typeid(T));
    }
}

template <class... Args>
void Read(const Source& source, BindableEvent<Args...>& member) {
    detail::ReadBindings(source, member.bound, typeid(void(std::decay_t<Args>...)));
}

/// Saving knows numbers, texts, enumerations, records and maps of those.
template <class T>
Value Write(T& member) {
    if constexpr (std::is_same_v<T, bool>) {
        return Value::Of(Value::Kind::Bool, member);
    } else if constexpr (std::is_arithmetic_v<T>) {
        return detail::WriteNumber(member);
    } else if constexpr (std::is_same_v<std::remove_const_t<T>, std::string>) {
        return Value::OfText(member);
    } else if constexpr (std::is_enum_v<T>) {
        return detail::WriteEnum(static_cast<int>(member), NameOf(member));
    } else if constexpr (Described<T>) {
        Value record = Value::Of(Value::Kind::Record);
        Fields fields(record);
        member.Describe(fields);
        return record;
    } else if constexpr (requires { typename T::mapped_type; }) {
        Value record = Value::Of(Value::Kind::Record);
        for (auto& [key, item] : member) record.Set(Write(key).text, Write(item));
        return record;
    } else {
        return {};
    }
}

template <class T>
Field Fields::operator()(std::string_view name, T& member) {
    if (target) {
        target->Set(name, Write(member));
    } else if (const auto given = Take(name)) {
        Read(*given, member);
    }
    if constexpr (std::is_arithmetic_v<T>) {
        return {*this, name, static_cast<double>(member), false};
    } else if constexpr (detail::IS_REF<T>) {
        return {*this, name, 0, !member && !IsGiven(name)};
    } else if constexpr (std::is_same_v<T, Curve>) {
        return {*this, name, member.IsEmpty() ? 0.0 : 1.0, false};
    } else if constexpr (requires { member.size(); }) {
        return {*this, name, static_cast<double>(member.size()), false};
    } else {
        return {*this, name, 0, false};
    }
}

/// A component states, in `Expose(Methods&)`, what the events of a template may call:
/// `m("OnAttack", this, &AttackDelayer::OnAttack)`. The method takes the event's arguments, or none, or one constant.
class Methods {
public:
    Methods(std::string_view wanted, const std::type_info& signature, const Source* constant)
        : wanted(wanted), signature(signature), constant(constant) {}

    template <class T, class Base, class Result, class... Args>
    void operator()(std::string_view name, T* self, Result (Base::*method)(Args...)) {
        if (name != wanted) return;
        known = true;
        if constexpr (sizeof...(Args) == 1) {
            if (constant) return BindConstant<std::decay_t<Args>...>(self, method);
        }
        if (!constant && (sizeof...(Args) == 0 || signature == typeid(void(std::decay_t<Args>...)))) {
            Bind<std::decay_t<Args>...>(self, method, std::index_sequence_for<Args...>());
        }
    }

    bool known = false;
    ListenerList::Call call;  // empty when the method is unknown or its arguments don't fit

private:
    template <class Arg, class T, class Method>
    void BindConstant(T* self, Method method) {
        if constexpr (requires(Arg arg) { Read(*constant, arg); }) {
            Arg argument{};
            Read(*constant, argument);
            call = [=](void* const*) { (self->*method)(argument); };
        }
    }

    template <class... Args, class T, class Method, std::size_t... I>
    void Bind(T* self, Method method, std::index_sequence<I...>) {
        call = [=]([[maybe_unused]] void* const* arguments) { (self->*method)(*static_cast<Args*>(arguments[I])...); };
    }

    std::string_view wanted;
    const std::type_info& signature;
    const Source* constant;
};

}  // namespace platform
