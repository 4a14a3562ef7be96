/*
 * Turns marked-up UTF-8 into styled letters, or strips it to plain text. Both ways eat the view
 * from its front: TakeTag has the first try at each position, and where it finds no known tag the
 * text stays put and its next character is read as plain. Tags change a Styles, which stamps each
 * letter with the style in force at that moment.
 */
#include "engine/render/RichText.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"

namespace vex {
namespace {

constexpr char32_t kMalformed = U'?';

struct Tag {
    std::string_view name;
    std::string_view value;
    bool closing = false;
};

/// Takes a known tag off the front of `text`.
std::optional<Tag> TakeTag(std::string_view& text) {
    const std::size_t end = text.starts_with('<') ? text.find('>') : text.npos;
    if (end == text.npos)
        return std::nullopt;
    Tag tag{.closing = text[1] == '/'};
    tag.name = text.substr(0, end).substr(tag.closing ? 2 : 1);
    if (const std::size_t equals = tag.name.find('='); equals != text.npos) {
        tag.value = tag.name.substr(equals + 1);
        tag.name = tag.name.substr(0, equals);
    }
    // With fewer than two characters, size() - 2 would wrap round.
    if (tag.value.size() >= 2 && tag.value.starts_with('"'))
        tag.value = tag.value.substr(1, tag.value.size() - 2);
    for (const std::string_view known : {"color", "size", "b", "s", "br", "sprite"}) {
        if (tag.name == known) {
            text.remove_prefix(end + 1);
            return tag;
        }
    }
    return std::nullopt;
}

/// Takes one UTF-8 character off the front of `text`.
char32_t TakeCharacter(std::string_view& text) {
    const auto first = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (first < 0x80)
        return first;
    // A continuation byte cannot start a character, and a lead byte above 0xf4 would pass
    // U+10FFFF.
    if (first < 0xc0 || first > 0xf4)
        return kMalformed;
    int following = first >= 0xf0 ? 3 : first >= 0xe0 ? 2 : 1;
    // For the bytes C3 A9 one byte follows: C3 & 1F is 3, and 3 << 6 | 29 gives E9, the letter é.
    char32_t code = first & (0x3f >> following);
    for (; following > 0; --following) {
        // The byte that breaks the sequence stays in the text and starts the next character.
        if (text.empty() || (text.front() & 0xc0) != 0x80)
            return kMalformed;
        code = code << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return code;
}

/// The tags that are open, innermost last.
class Styles {
public:
    explicit Styles(float size) : _sizes{size} {}

    // Bold and struck are flags, so one closing tag ends them however often they were opened;
    // colours and sizes nest.
    void Apply(const Tag& tag) {
        if (tag.name == "b")
            _bold = !tag.closing;
        else if (tag.name == "s")
            _struck = !tag.closing;
        else if (tag.name == "color")
            Change(_colors, tag, Color::Parse(tag.value));
        else if (tag.name == "size")
            Change(_sizes, tag, ParseSize(tag.value));
    }

    Letter Styled(char32_t code, Sprite sprite = {}) const {
        return {code, sprite, _sizes.back(), _colors.back(), _bold, _struck};
    }

private:
    // The bottom entry is never popped, so back() stays valid after a stray closing tag.
    template <class T>
    static void Change(std::vector<T>& stack, const Tag& tag, const T& value) {
        if (!tag.closing)
            stack.push_back(value);
        else if (stack.size() > 1)
            stack.pop_back();
    }

    float ParseSize(std::string_view value) const {
        const bool relative = value.ends_with('%');
        const double number = ParseDouble(value.substr(0, value.size() - relative)).value_or(0);
        // A size that cannot be used repeats the current one, so that its closing tag has an entry
        // of its own to pop.
        if (number <= 0)
            return _sizes.back();
        // A percentage is of the starting size, not the enclosing one: from 50, 50% inside 80%
        // gives 25, not 20.
        return static_cast<float>(relative ? _sizes.front() * number / 100 : number);
    }

    std::vector<float> _sizes;
    std::vector<std::optional<Color>> _colors{std::nullopt};
    bool _bold = false;
    bool _struck = false;
};

Sprite InlineSprite(std::string_view name) {
    return Sprite::Named((name.find('/') == name.npos ? "ui/icons/" : "") + std::string(name));
}

} // namespace

std::vector<Letter> ParseRichText(std::string_view text, float size) {
    std::vector<Letter> letters;
    // Each letter uses up at least one byte, so this is room enough.
    letters.reserve(text.size());
    Styles styles(size);
    while (!text.empty()) {
        const std::optional<Tag> tag = TakeTag(text);
        if (!tag)
            letters.push_back(styles.Styled(TakeCharacter(text)));
        else if (tag->name == "br")
            letters.push_back(styles.Styled(U'\n'));
        else if (tag->name == "sprite")
            Log::Guarded([&] { letters.push_back(styles.Styled(0, InlineSprite(tag->value))); });
        else
            styles.Apply(*tag);
    }
    return letters;
}

std::string StripTags(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        if (const std::optional<Tag> tag = TakeTag(text)) {
            plain += tag->name == "br" ? "\n" : "";
        } else {
            // Bytes can be copied singly, as '<' never occurs inside a multi-byte character.
            plain += text.front();
            text.remove_prefix(1);
        }
    }
    return plain;
}

} // namespace vex
