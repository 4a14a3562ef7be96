/*
 * Cuts a command line into words much as a shell does, and reads single words as JSON values or as
 * seconds. Input that cannot be meant as written, such as an open quote, ends in Fail and not in a
 * guess.
 */
#include "drive/Words.h"

#include "drive/Failure.h"
#include "engine/core/Text.h"

namespace vex {

Words SplitWords(std::string_view line) {
    Words words;
    bool inWord = false;
    char quote = 0;
    // A # starts a comment only between words, so "slot#2" stays whole.
    for (std::size_t i = 0; i < line.size() && (inWord || line[i] != '#'); ++i) {
        const char letter = line[i];
        if (!quote && std::isspace(static_cast<unsigned char>(letter))) {
            inWord = false;
            continue;
        }
        // The word begins at its first character, even if that is a quote, so a pair of empty
        // quotes gives an empty word.
        if (!std::exchange(inWord, true))
            words.emplace_back();
        const char next = i + 1 < line.size() ? line[i + 1] : 0;
        // Outside quotes a backslash keeps any next character as it is. In double quotes it does
        // so only before a double quote or a backslash, and in single quotes it is an ordinary
        // letter.
        if (letter == '\\' && next && (!quote || (quote == '"' && (next == '"' || next == '\\'))))
            words.back() += line[++i];
        else if (quote ? letter == quote : letter == '"' || letter == '\'')
            quote = quote ? 0 : letter;
        else
            words.back() += letter;
    }
    if (quote)
        Fail("a quote is not closed");
    return words;
}

Json ValueOf(const std::string& word) {
    try {
        return Json::Parse(word);
    } catch (const DataError& fault) {
        // A plain word such as hello is taken as text, but a word that opens like a record or a
        // list was surely meant as JSON.
        if (word.starts_with('{') || word.starts_with('['))
            Fail("{} is not JSON (put it in single quotes): {}", word, fault.what());
        return word;
    }
}

double SecondsOf(const std::string& word) {
    constexpr double century = 3.2e9;
    const std::optional<double> seconds = ParseDouble(word);
    if (!seconds || *seconds < 0 || *seconds > century)
        Fail("\"{}\" is not a number of seconds", word);
    return *seconds;
}

} // namespace vex
