#include "drive/Look.h"

#include "engine/core/Text.h"
#include "engine/scene/World.h"
#include "engine/ui/Reach.h"

#include <fmt/core.h>

namespace vex::Look {
namespace {

Json ListOf(const Words& texts) {
    return Json::Array({texts.begin(), texts.end()});
}

} // namespace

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
    std::vector<Json>& controls = answer.Set("controls", Json::Array()).Items();
    for (const Reach::Control& control : Reach::Controls())
        controls.push_back(Json::Object({{"name", control.node->name},
                                         {"path", control.node->Path()},
                                         {"handler", control.handler},
                                         {"x", static_cast<int>(control.pixel.x)},
                                         {"y", static_cast<int>(control.pixel.y)}}));
}

std::string Summary() {
    Words controls;
    for (const Reach::Control& control : Reach::Controls())
        controls.push_back(fmt::format("{} ({})", control.node->name, control.handler));
    return fmt::format("scene: {}; popups: [{}]; texts: [{}]; controls: [{}]", World::SceneName(),
                       Join(Popups(), ", "), Join(Reach::Texts(), " | "), Join(controls, ", "));
}

} // namespace vex::Look
