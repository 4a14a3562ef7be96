/*
 * Reads the current screen and reports it as JSON for a command's answer or as one line of text
 * for a message. Popups come from walking the scene's nodes, while texts, controls and graphics
 * come from Reach. Nothing is kept between calls, so each report shows the scene as it is at that
 * moment.
 */
#include "drive/Look.h"

#include "engine/animation/Rig.h"
#include "engine/core/Text.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/scene/World.h"
#include "engine/ui/Reach.h"

#include <fmt/core.h>

namespace vex::Look {
namespace {

Json ListOf(const Words& texts) {
    return Json::Array({texts.begin(), texts.end()});
}

/// A label's text, or the name of an image's sprite or of a rig; else nothing.
std::string SubjectOf(const Graphic& graphic) {
    // The kinds are tried one after another. An image without a sprite, and a graphic of no kind
    // named here, give an empty string, which DescribeSights takes as a reason to leave it out.
    if (const auto* label = dynamic_cast<const Label*>(&graphic))
        return label->PlainText();
    if (const auto* rig = dynamic_cast<const Rig*>(&graphic))
        return rig->Data().Name();
    const auto* image = dynamic_cast<const Image*>(&graphic);
    return image && image->sprite ? image->sprite.Name() : "";
}

} // namespace

// A popup is a direct child of a node tagged "Popups"; deeper nodes are its contents and are not
// listed. Inactive children are skipped, so a popup that is present but hidden does not count as
// open.
Words Popups() {
    Words names;
    for (const Node* host : World::Root().Subtree())
        if (host->tag == "Popups")
            for (const Node* popup : host->Children())
                if (popup->IsActive())
                    names.push_back(popup->name);
    return names;
}

void Describe(Json& answer) {
    answer.Set("scene", World::SceneName());
    answer.Set("popups", ListOf(Popups()));
    answer.Set("texts", ListOf(Reach::Texts()));
    // The reference leads into the array just placed in the answer, so the loop fills it there.
    // Coordinates lose their fraction in the cast: 99.7 is told as 99.
    std::vector<Json>& controls = answer.Set("controls", Json::Array()).Items();
    for (const Reach::Control& control : Reach::Controls())
        controls.push_back(Json::Object({{"name", control.node->name},
                                         {"path", control.node->Path()},
                                         {"handler", control.handler},
                                         {"x", static_cast<int>(control.pixel.x)},
                                         {"y", static_cast<int>(control.pixel.y)}}));
}

void DescribeSights(Json& answer) {
    std::vector<Json>& sights = answer.Set("sights", Json::Array()).Items();
    for (const Graphic* graphic : Reach::Graphics())
        if (const std::string subject = SubjectOf(*graphic); !subject.empty())
            sights.push_back(Json::Object({{"path", graphic->Self().Path()}, {"shows", subject}}));
}

// A control appears as its node's name with the handler in brackets. Texts are parted by a bar
// because they may hold commas themselves.
std::string Summary() {
    Words controls;
    for (const Reach::Control& control : Reach::Controls())
        controls.push_back(fmt::format("{} ({})", control.node->name, control.handler));
    return fmt::format("scene: {}; popups: [{}]; texts: [{}]; controls: [{}]", World::SceneName(),
                       Join(Popups(), ", "), Join(Reach::Texts(), " | "), Join(controls, ", "));
}

} // namespace vex::Look
