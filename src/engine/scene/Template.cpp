/*
 * Turns template files or inline JSON into shared read-only data, and makes copies of it in the
 * scene. Loading goes through the expander and a cache keyed by path. Each instantiation has
 * TemplateBuilder build a hidden copy and then lets Activate show it, with any world position set
 * in between.
 */
#include "engine/scene/Template.h"

#include "engine/core/Assets.h"
#include "engine/core/SharedCache.h"
#include "engine/scene/TemplateBuilder.h"
#include "engine/scene/TemplateExpander.h"
#include "engine/scene/World.h"

#include <fmt/core.h>

namespace vex {

/// Any thread may load one.
Template Template::LoadFile(const std::string& path) {
    static SharedCache<Template> cache;
    return cache.Get(path, [&] {
        Template loaded;
        loaded._data = std::make_shared<Loaded>(Loaded{ExpandTemplateFile(path), path});
        return loaded;
    });
}

Template Template::Load(std::string_view name) {
    return LoadFile(TemplatePath(name));
}

Template Template::LoadScene(std::string_view name) {
    return LoadFile(fmt::format("scenes/{}.json", name));
}

bool Template::Exists(std::string_view name) {
    return Assets::Exists(TemplatePath(name));
}

Template Template::FromJson(const Json& node, std::string origin) {
    Template made;
    try {
        // `origin` is copied, not moved, because the handler below still needs it.
        made._data = std::make_shared<Loaded>(Loaded{ExpandNode(node), origin});
    } catch (const DataError& fault) {
        throw fault.Within(origin);
    }
    return made;
}

const Json& Template::Data() const {
    if (!_data)
        throw DataError("used a template that is not set");
    return _data->tree;
}

const std::string& Template::Origin() const {
    // Called for its check, which throws on an unset template before the pointer is followed.
    Data();
    return _data->origin;
}

Node& Template::Build(Node& parent) const {
    const Json& tree = Data();
    return TemplateBuilder(_data->origin).Build(tree, parent);
}

Node& Template::Activate(Node& copy) const {
    const Json* active = Data().Find("active");
    // The builder leaves the top node hidden whatever the template says, so its "active" takes
    // effect here. A missing one counts as true.
    copy.SetActive(!active || *active != Json(false));
    return copy;
}

Node& Template::Instantiate(Node& parent) const {
    return Activate(Build(parent));
}

Node& Template::Instantiate() const {
    return Instantiate(World::Scene());
}

Node& Template::InstantiateAt(Vec2 position, Node* parent) const {
    // The position is set while the copy is hidden, so its first hooks already see it there. It
    // replaces the place that the template gave.
    Node& copy = Build(parent ? *parent : World::Scene());
    copy.SetPosition(position);
    return Activate(copy);
}

void Read(const Source& source, Template& value) {
    value = source.json.IsText() ? Template::Load(source.json.AsText())
                                 : Template::FromJson(source.json, "a template written in place");
    TemplateBuilder::onTemplateField.Raise(value);
}

} // namespace vex
