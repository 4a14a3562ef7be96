/*
 * Judges a condition by finding its name in a table of usages and functions. Judge strips a
 * leading "not", checks the number of arguments against the usage, so that the functions may index
 * the words it requires, and flips the result if negated. The functions read the state of the game
 * and the driver's records and run no frames themselves. EndsWithSpareNumber reads the same usages
 * to tell a time limit from an argument.
 */
#include "drive/Conditions.h"

#include "drive/Commands.h"
#include "drive/Failure.h"
#include "drive/Look.h"
#include "drive/SavedValue.h"
#include "drive/Target.h"
#include "engine/audio/Audio.h"
#include "engine/core/Text.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/Label.h"
#include "engine/scene/World.h"
#include "engine/ui/Reach.h"

namespace vex {
namespace {

bool Contains(const Words& list, const std::string& item) {
    return std::ranges::find(list, item) != list.end();
}

// Nested values must be equal as a whole; members that only the whole has do not matter. An empty
// part fits any object.
bool IsSubset(const Json& part, const Json& whole) {
    return std::ranges::all_of(part.Members(), [&](const Json::Member& member) {
        return whole.Find(member.first) && whole.At(member.first) == member.second;
    });
}

Verdict IsScene(Driver&, const Words& words) {
    return {World::SceneName() == words[0]};
}

Verdict HasPopup(Driver&, const Words& words) {
    return {Contains(Look::Popups(), words[0])};
}

Verdict HasText(Driver&, const Words& words) {
    return {std::ranges::any_of(Reach::Texts(), [&](const std::string& text) {
        return text.find(words[0]) != std::string::npos;
    })};
}

// A text must match as a whole, where HasText accepts a part of it.
Verdict HasLabel(Driver&, const Words& words) {
    return {Contains(Reach::Texts(), words[0])};
}

Verdict HasControl(Driver&, const Words& words) {
    return {Target::Find(words[0]).has_value()};
}

Verdict IsSaved(Driver&, const Words& words) {
    return {SavedValue::Equals(words[0], ValueOf(words[1])), SavedValue::Get(words[0]).Dump()};
}

Verdict HasEvent(Driver& driver, const Words& words) {
    const std::vector<Json> events = driver.events.Named(words[0]);
    // A number asks for exactly that many events, an object for at least one event with those
    // members. With no second word the empty object fits any event, so one is enough.
    const Json wanted = words.size() > 1 ? ValueOf(words[1]) : Json::Object();
    const bool holds = wanted.IsNumber() ? std::ssize(events) == wanted.AsInt()
                                         : std::ranges::any_of(events, [&](const Json& params) {
                                               return IsSubset(wanted, params);
                                           });
    return {holds, fmt::format("{} with {:.1000}", events.size(), Json::Array(events).Dump())};
}

Verdict HasEventsInOrder(Driver& driver, const Words& words) {
    Words sent = driver.events.AnalyticsNames();
    // Drops the names not asked about, then compares order and number: for A B, a sent A X B
    // holds, but A B A does not.
    std::erase_if(sent, [&](const std::string& name) { return !Contains(words, name); });
    return {sent == words, Join(sent, " ")};
}

Verdict HasSounded(Driver&, const Words& words) {
    const int times = Audio::TimesPlayed(Sound::Named(words[0]).Name());
    return {words.size() > 1 ? times == ValueOf(words[1]).AsInt() : times > 0,
            fmt::format("{} plays", times)};
}

Verdict HasOpenedUrl(Driver&, const Words& words) {
    // Dumped as JSON, an empty address shows as a pair of quotes and not as nothing found.
    return {Application::LastOpenedUrl() == words[0], Json(Application::LastOpenedUrl()).Dump()};
}

Verdict HasClosed(Driver& driver, const Words&) {
    return {driver.HasClosed()};
}

/// How tall the capitals of the label's smallest letters look, in pixels of the window.
float DrawnCapHeight(const Label& label) {
    // A label without letters stays infinite and so is never too small.
    float smallest = std::numeric_limits<float>::infinity();
    for (const TextLayout::Placed& placed : label.Layout().letters)
        smallest = std::min(smallest, placed.letter.size);
    // The determinant is the scale of areas; divided by the stretch along x it leaves that of the
    // height, whatever the rotation. Scales of 2 and 3 give 6 / 2 = 3.
    const Affine toScreen = Camera::ToScreen() * label.Self().ToWorld();
    return smallest * Font::CapHeight() * std::abs(toScreen.Determinant()) /
           glm::length(toScreen.x);
}

Verdict HasTextsAtLeast(Driver&, const Words& words) {
    const double wanted = ValueOf(words[0]).AsDouble();
    Words small;
    for (const Graphic* graphic : Reach::Graphics())
        if (const auto* label = dynamic_cast<const Label*>(graphic); label && !label->text.empty())
            if (const float height = DrawnCapHeight(*label); height < wanted)
                small.push_back(fmt::format("{} ({:.1f} px, {})", label->PlainText(), height,
                                            label->Self().Path()));
    return {small.empty(), Join(small, " | ")};
}

struct Condition {
    std::string_view usage;
    Verdict (*judge)(Driver&, const Words& arguments);
};

constexpr Condition kConditions[] = {
    {"scene NAME", IsScene},
    {"popup NAME", HasPopup},
    {"text TEXT", HasText},
    {"label TEXT", HasLabel},
    {"control TARGET", HasControl},
    {"saved KEY JSON", IsSaved},
    {"event NAME [COUNT|PARAMS]", HasEvent},
    {"events NAME...", HasEventsInOrder},
    {"sound NAME [COUNT]", HasSounded},
    {"url ADDRESS", HasOpenedUrl},
    {"closed", HasClosed},
    {"texts-at-least PIXELS", HasTextsAtLeast},
};

const Condition& Named(const std::string& name) {
    for (const Condition& condition : kConditions)
        if (Split(condition.usage, ' ').front() == name)
            return condition;
    Fail("no condition \"{}\"", name);
}

// A lone "not" is no negation; Named then rejects it as an unknown name.
bool IsNegated(const Words& condition) {
    return condition.size() > 1 && condition[0] == "not";
}

} // namespace

Verdict Judge(Driver& driver, const Words& condition) {
    const bool negated = IsNegated(condition);
    const Condition& kind = Named(condition.at(negated));
    const Words arguments(condition.begin() + negated + 1, condition.end());
    CheckUsage(kind.usage, arguments.size());
    // Starts a game that has not run yet but leaves a closed one alone: Game would fail, and
    // "closed" could not be judged.
    if (!driver.HasStarted())
        driver.Game();
    Verdict verdict = kind.judge(driver, arguments);
    verdict.holds = verdict.holds != negated;
    return verdict;
}

bool EndsWithSpareNumber(const Words& condition) {
    const bool negated = IsNegated(condition);
    const std::string_view usage = Named(condition.at(negated)).usage;
    const auto needed = std::ranges::count(usage, ' ') - std::ranges::count(usage, '[');
    // "popup NAME" needs one word. "not popup Shop 5" has 4 words, less "not" and the name 2, so
    // the 5 is spare; in "texts-at-least 12" the number is needed and stays.
    return std::ssize(condition) - negated - 1 > needed && ParseDouble(condition.back());
}

} // namespace vex
