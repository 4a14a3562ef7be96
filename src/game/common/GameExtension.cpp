/*
 * Parses separated texts into numbers or key and value pairs, and tests whether a point is on
 * screen. Both converters cut the text with Pieces and give up at the first bad piece, so a caller
 * gets the complete result or nothing.
 */
#include "game/common/GameExtension.h"

#include "engine/core/Text.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace vex {

namespace {

std::vector<std::string> Pieces(std::string_view content, char separator) {
    // Empty content has no pieces, so the converters return an empty list for it and not nullopt.
    return content.empty() ? std::vector<std::string>() : Split(content, separator);
}

bool Is01(float value) {
    return value > 0 && value < 1;
}

} // namespace

std::optional<std::vector<int>> GameExtension::ConvertListData(std::string_view content,
                                                               char special) {
    std::vector<int> numbers;
    for (const std::string& piece : Pieces(content, special)) {
        const std::optional<int> number = ParseInt(piece);
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

std::optional<CountList> GameExtension::ConvertDictionaryData(std::string_view content,
                                                              char special, char dictionary) {
    CountList pairs;
    for (const std::string& piece : Pieces(content, special)) {
        const std::vector<std::string> sides = Split(piece, dictionary);
        // The size check guards sides[1] when the separator is missing. Sides after the second are
        // ignored.
        const std::optional<int> value = sides.size() > 1 ? ParseInt(sides[1]) : std::nullopt;
        // The pairs are searched one by one for the key, so "a:1,a:2" is refused at its second
        // piece.
        if (!value || std::ranges::count(pairs, sides[0], &CountList::value_type::first) > 0)
            return std::nullopt;
        pairs.emplace_back(sides[0], *value);
    }
    return pairs;
}

bool GameExtension::PointInCameraView(Vec2 point) {
    // Dividing by the screen size maps the view to 0 to 1 on each axis: x 250 on a width of 1000
    // gives 0.25, which is inside, while 0 and 1000 are not.
    const Vec2 viewport = Camera::WorldToScreen(point) / Screen::Size();
    return Is01(viewport.x) && Is01(viewport.y);
}

} // namespace vex
