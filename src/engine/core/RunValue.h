#pragma once

#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>

namespace vex {

/// Declares a static that holds the state of one run of the program, as a reference to a value of
/// its own: `static inline int& count = RunValue(0);`, or `= RunValue()` for a value made empty.
/// `RunValues::Restore` makes each of them again from its first value, as a new start would.
template <class... First>
auto RunValue(First&&... first);

namespace RunValues {

/// Makes every run value again from its first value.
void Restore();

class Place {
public:
    virtual ~Place() = default;
    virtual void Restore() = 0;
};

/// Keeps `place` to the end of the program.
void Keep(std::unique_ptr<Place> place);

template <class T, class... First>
class ValuePlace final : public Place {
public:
    explicit ValuePlace(std::tuple<First...> first) : _first(std::move(first)) { Restore(); }

    T& Value() { return *_value; }
    void Restore() override {
        std::apply([this](const First&... first) { _value.emplace(first...); }, _first);
    }

private:
    std::tuple<First...> _first;
    std::optional<T> _value;
};

/// What `RunValue` returns: it becomes a value of the type that the declaration names.
template <class... First>
class FirstValue {
public:
    explicit FirstValue(std::tuple<First...> first) : _first(std::move(first)) {}

    template <class T>
    operator T&() && {
        auto place = std::make_unique<ValuePlace<T, First...>>(std::move(_first));
        T& value = place->Value();
        Keep(std::move(place));
        return value;
    }

private:
    std::tuple<First...> _first;
};

} // namespace RunValues

template <class... First>
auto RunValue(First&&... first) {
    static_assert(sizeof...(First) <= 1, "a run value starts from one value, or from none");
    return RunValues::FirstValue<std::decay_t<First>...>(
        std::tuple<std::decay_t<First>...>(std::forward<First>(first)...));
}

} // namespace vex
