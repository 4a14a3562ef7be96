#pragma once

#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/core/Geometry.h"
#include "engine/core/Json.h"

#include <array>
#include <functional>
#include <optional>
#include <type_traits>

namespace vex {

class Node;

/// A value being read, and how to read what it holds.
struct Source {
    const Json& json;
    /// The node from which references to other nodes are looked up; null outside a template.
    Node* node = nullptr;
    /// Whether members that no field declares are passed over. Our own files allow none.
    bool lenient = false;

    Source With(const Json& inner) const { return {inner, node, lenient}; }
};

/// What a component or a record declares its fields and handlers to, once, in `Describe`:
///
///     void Shop::Describe(Fields& fields) {
///         fields("price", _price);
///         fields.Handler("BuyOnClick", this, &Shop::BuyOnClick);
///     }
///
/// A field that the data leaves out, or gives as null, keeps its default. A new kind of field
/// needs only a `Read(const Source&, Kind&)` beside its type.
class Fields {
public:
    /// A handler as data calls it, with the argument that the data or the widget gives.
    using Call = std::function<void(const Json&)>;

    /// Fills the fields from an object.
    explicit Fields(const Source& source);
    /// Looks for one handler and touches no field.
    explicit Fields(std::string_view handler) : _wantedHandler(handler) {}

    template <class T>
    void operator()(std::string_view name, T& field) {
        if (const Json* value = Claim(name))
            Read(_source->With(*value), field);
    }

    /// Lets buttons and clip events call `method`, which takes one argument or none.
    template <class Owner, class Class, class... Argument>
    void Handler(std::string_view name, Owner* owner, void (Class::*method)(Argument...)) {
        if (name == _wantedHandler)
            _found = [owner, method]([[maybe_unused]] const Json& argument) {
                (owner->*method)(ReadArgument<std::remove_cvref_t<Argument>>(argument)...);
            };
    }

    /// Runs `describe`, names the field in any fault, and rejects members that nothing claimed.
    void Fill(const std::function<void()>& describe);
    const Call& FoundHandler() const { return _found; }

private:
    const Json* Claim(std::string_view name);

    template <class T>
    static T ReadArgument(const Json& argument) {
        T value{};
        Read(Source{argument}, value);
        return value;
    }

    const Source* _source = nullptr;
    std::vector<bool> _claimed;
    std::size_t _unclaimed = 0;
    std::string_view _current;
    std::string_view _wantedHandler;
    Call _found;
};

void Read(const Source& source, bool& value);
void Read(const Source& source, int& value);
void Read(const Source& source, std::int64_t& value);
void Read(const Source& source, float& value);
void Read(const Source& source, double& value);
void Read(const Source& source, std::string& value);
void Read(const Source& source, Json& value);
/// `[x, y]`, or one number for both.
void Read(const Source& source, Vec2& value);
/// "#rrggbb" or "#rrggbbaa".
void Read(const Source& source, Color& value);

/// A value of the table by its name or its number.
int ReadEnum(const Json& json, const EnumTable& table);
/// Calls `read` for each item of a list, naming the item in any fault.
void ReadItems(const Source& source, const std::function<void(const Source&)>& read);

template <NamedEnum E>
void Read(const Source& source, E& value) {
    value = static_cast<E>(ReadEnum(source.json, TableOf(value)));
}

template <class T>
concept Record = requires(T& record, Fields& fields) {
    record.Describe(fields);
};

template <Record T>
void Read(const Source& source, T& record) {
    Fields fields(source);
    fields.Fill([&] { record.Describe(fields); });
}

template <class T>
void Read(const Source& source, std::optional<T>& value) {
    Read(source, value.emplace());
}

template <class T>
void Read(const Source& source, std::vector<T>& list) {
    list.clear();
    ReadItems(source, [&](const Source& item) { Read(item, list.emplace_back()); });
}

template <class T, std::size_t N>
void Read(const Source& source, std::array<T, N>& list) {
    if (source.json.Items().size() != N)
        throw DataError("expected a list of " + std::to_string(N));
    std::size_t next = 0;
    ReadItems(source, [&](const Source& item) { Read(item, list[next++]); });
}

} // namespace vex
