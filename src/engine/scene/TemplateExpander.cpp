/*
 * Resolves a template's includes, parameters, styles, repeats and theme values into a plain tree
 * for TemplateBuilder. File copies a cached file, puts in the arguments and hands it to Expand,
 * which lays the node's own data over the template it names. Children are copied per round and
 * expanded in turn, so the two call each other down the tree. Finished runs once at the end, when
 * the leftover directives are no longer needed.
 */
#include "engine/scene/TemplateExpander.h"

#include "engine/core/Assets.h"
#include "engine/core/SharedCache.h"
#include "engine/core/Text.h"

#include <fmt/core.h>

#include <algorithm>

namespace vex {
namespace {

// The outermost file counts as 1, so a cycle of includes throws on entering the 33rd level.
constexpr int kMaxIncludeDepth = 32;

/// Any thread may expand a template, as the title reads ahead on a thread of its own.
const Json& CachedFile(const std::string& path) {
    // The entries are shared between callers, so they are handed out as const and copied before a
    // change.
    static SharedCache<Json> files;
    return files.Get(path, [&] { return Assets::LoadJson(path); });
}

const Json& ThemeEntry(std::string_view section, std::string_view name) {
    if (const Json* entry = CachedFile("theme.json").At(section).Find(name))
        return *entry;
    throw DataError(fmt::format("the theme has no \"{}\" among its {}", name, section));
}

template <class Change>
void ForEachText(Json& json, const Change& change) {
    // Keys are left alone, and a value that `change` puts in is not walked again.
    if (json.IsText())
        change(json);
    else if (json.IsArray())
        for (Json& item : json.Items())
            ForEachText(item, change);
    else if (json.IsObject())
        for (Json::Member& member : json.Members())
            ForEachText(member.second, change);
}

/// "$name" becomes the argument itself; "${name}" is spelt out inside a longer text.
void Substitute(Json& json, const Json& arguments) {
    ForEachText(json, [&](Json& value) {
        if (value.AsText().find('$') == std::string::npos)
            return;
        std::string text = value.AsText();
        for (const auto& [name, argument] : arguments.Members()) {
            // The argument keeps its type here: with `n` as 3, "$n" becomes the number 3, while
            // "Door ${n}" becomes the text "Door 3". Marks with no matching argument stay as they
            // are, which lets "$i" pass through a file's parameters and reach Copies.
            if (text == "$" + name) {
                value = argument;
                return;
            }
            const std::string mark = "${" + name + "}";
            const std::string spelt = argument.IsText() ? argument.AsText() : argument.Dump();
            // The search goes on after the inserted text, so an argument that contains its own
            // mark cannot loop forever.
            for (auto at = text.find(mark); at != text.npos;
                 at = text.find(mark, at + spelt.size()))
                text.replace(at, mark.size(), spelt);
        }
        value = std::move(text);
    });
}

void ApplyThemeValues(Json& json) {
    ForEachText(json, [](Json& value) {
        if (value.AsText().starts_with('@'))
            value = ThemeEntry("values", value.AsText().substr(1));
    });
}

/// The nearest node of that name or path below `node`, as `Node::Find` would give it.
Json* FindBelow(Json& node, std::string_view path) {
    const std::size_t slash = path.find('/');
    const Json name = std::string(path.substr(0, slash));
    // Breadth first, so the nearest match wins. For "a/b" each node named "a" is tried in that
    // order until one has a "b" at any depth below it.
    std::vector<Json*> queue{&node};
    for (std::size_t next = 0; next < queue.size(); ++next) {
        Json* candidate = queue[next];
        // Index 0 is `node` itself, which is not below itself and so cannot match.
        if (const Json* own = candidate->Find("name"); next > 0 && own && *own == name)
            if (Json* found =
                    slash == path.npos ? candidate : FindBelow(*candidate, path.substr(slash + 1)))
                return found;
        if (Json* children = candidate->Find("children"))
            for (Json& child : children->Items())
                queue.push_back(&child);
    }
    return nullptr;
}

Json& RequireBelow(Json& node, std::string_view path) {
    if (Json* found = FindBelow(node, path))
        return *found;
    throw DataError(fmt::format("no node \"{}\" to change", path));
}

class Expander {
public:
    Json File(const std::string& path, const Json& arguments) {
        Json node = CachedFile(path);
        try {
            if (++_depth > kMaxIncludeDepth)
                throw DataError("includes itself");
            // Done before Expand, so that "template" and "args" inside the file can use its
            // parameters and pass them on to the next include.
            Substitute(node, Bind(node.Take("params"), arguments));
            if (!node.Find("name"))
                node.Set("name", Split(path.substr(0, path.rfind('.')), '/').back());
            node = Expand(std::move(node));
            // A throw skips this, but it also ends the whole expansion, and the next one starts
            // with a new Expander.
            --_depth;
        } catch (const DataError& fault) {
            throw fault.Within(path);
        }
        return node;
    }

    Json Expand(Json node) {
        const Json base = node.Take("template");
        const Json arguments = node.Take("args");
        // A node without a template is laid over an empty object, so its styles and children take
        // the same path as those of an include.
        Json result = base.IsNull() ? Json::Object() : File(TemplatePath(base.AsText()), arguments);
        Patch(result, std::move(node));
        return result;
    }

private:
    static Json Bind(Json parameters, const Json& arguments) {
        if (parameters.IsNull())
            parameters = Json::Object();
        if (arguments.IsNull())
            return parameters;
        for (const auto& [name, value] : arguments.Members()) {
            // "params" lists the permitted names with their defaults, so a misspelt argument
            // throws instead of being ignored.
            if (!parameters.Find(name))
                throw DataError(fmt::format("has no parameter \"{}\"", name));
            parameters.Set(name, value);
        }
        return parameters;
    }

    /// Lays `patch` over the expanded `node`: styles first, then its own members.
    void Patch(Json& node, Json patch) {
        // Later styles override earlier ones, and the node's own members override them all. A
        // style may name further styles, as it is patched in the same way.
        if (const Json styles = patch.Take("style"); !styles.IsNull())
            for (const std::string& style : Split(styles.AsText(), ' '))
                Patch(node, ThemeEntry("styles", style));
        Json children = patch.Take("children");
        Json changes = patch.Take("with");
        // Children go in before the own members are set, so a "childrenInto" written beside them
        // does not redirect them. It applies to nodes that later build on this one.
        if (!children.IsNull())
            AddChildren(node, std::move(children));
        for (auto& [key, value] : patch.Members())
            SetMember(node, key, std::move(value));
        // Last, so that a path can also name a child that was just added.
        if (!changes.IsNull())
            for (auto& [path, change] : changes.Members())
                Patch(RequireBelow(node, path), std::move(change));
    }

    static void SetMember(Json& node, const std::string& key, Json value) {
        Json* old = node.Find(key);
        // Component data merges field by field: `{"text": "A", "size": 10}` patched with `{"size":
        // 12}` keeps the text. Anything else is replaced whole, and a null component is one that
        // the builder then skips.
        if (!IsComponentKey(key) || !old || old->IsNull() || value.IsNull()) {
            node.Set(key, std::move(value));
            return;
        }
        for (auto& [field, fieldValue] : value.Members())
            old->Set(field, std::move(fieldValue));
    }

    void AddChildren(Json& node, Json children) {
        // A template can send children to an inner node, found by name or path; a path that leads
        // nowhere throws.
        const Json* into = node.Find("childrenInto");
        Json& holder = into ? RequireBelow(node, into->AsText()) : node;
        if (!holder.Find("children"))
            holder.Set("children", Json::Array());
        // Each copy has its round's values before Expand sees it, so "$i" also works in the "args"
        // of an include.
        for (Json& child : children.Items())
            for (Json& copy : Copies(std::move(child)))
                holder.Find("children")->Items().push_back(Expand(std::move(copy)));
    }

    /// One copy for each round of "repeat" or "each", with `i` from 0 and `n` from 1.
    static std::vector<Json> Copies(Json child) {
        const Json repeat = child.Take("repeat");
        const Json each = child.Take("each");
        if (repeat.IsNull() && each.IsNull())
            return {std::move(child)};
        // "each" wins when both are given, and a negative "repeat" makes no copies.
        std::vector<Json> rounds =
            each.IsNull() ? std::vector(std::max(0, repeat.AsInt()), Json::Object()) : each.Items();
        std::vector<Json> copies;
        for (Json& round : rounds) {
            // The counters replace any `i` or `n` that the round brings. Two rounds get 0 and 1
            // for `i`, and 1 and 2 for `n`.
            round.Set("i", static_cast<int>(copies.size()));
            round.Set("n", static_cast<int>(copies.size() + 1));
            Substitute(copies.emplace_back(child), round);
        }
        return copies;
    }

    int _depth = 0;
};

void DropDirectives(Json& node) {
    // This has to wait for the finished tree, because AddChildren looks it up whenever another
    // template builds on this node.
    node.Take("childrenInto");
    if (Json* children = node.Find("children"))
        for (Json& child : children->Items())
            DropDirectives(child);
}

Json Finished(Json tree) {
    DropDirectives(tree);
    // Theme values come after the arguments, so "@${tone}" with `tone` as "warm" looks up "warm".
    ApplyThemeValues(tree);
    return tree;
}

} // namespace

std::string TemplatePath(std::string_view name) {
    static SharedCache<std::string> paths;
    return paths.Get(name, [&] {
        const std::string usual = fmt::format("templates/{}.json", name);
        const std::string bare = fmt::format("{}.json", name);
        // The usual path wins when both files exist. It is also the answer when neither does, so a
        // later load error names that path.
        return !Assets::Exists(usual) && Assets::Exists(bare) ? bare : usual;
    });
}

Json ExpandNode(const Json& node) {
    return Finished(Expander().Expand(node));
}

Json ExpandTemplateFile(const std::string& path) {
    Json tree = Expander().File(path, {});
    try {
        // File adds the path to its own errors, but a missing theme value first shows up here and
        // needs it added.
        return Finished(std::move(tree));
    } catch (const DataError& fault) {
        throw fault.Within(path);
    }
}

} // namespace vex
