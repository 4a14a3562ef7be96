/*
 * Turns a clip's JSON into channels, functions that sample keyframes and set one property of one
 * node. Read accepts a clip in place or a file's name, and both ways end in ReadInPlace, where
 * ChannelBinder picks the setter by the property's name. Nodes are looked up while reading, so
 * Show has only to call the channels.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/core/Assets.h"
#include "engine/render/Group.h"
#include "engine/render/Image.h"

#include <map>

namespace vex {
namespace {

/// Adds one channel to a clip.
struct ChannelBinder {
    template <class T, class Target, class Setter>
    void Bind(Target* target, Setter set) const {
        // BindProperty passes on what Get returned, so a missing component arrives here as null.
        if (!target)
            throw DataError("the node has no component with this property");
        Keyframes<T> keys = ReadKeyframes<T>(source);
        // Must come before the keys are moved into the channel. It relies on the last key being
        // the latest: channels that end at 0.5 and 1.2 give a clip of 1.2.
        clip.duration = std::max(clip.duration, keys.back().time);
        clip.channels.push_back([handle = Handle(target), keys = std::move(keys), set](float time) {
            if (handle)
                std::invoke(set, *handle, Sample(keys, time));
        });
    }

    void BindAxis(Node& node, int axis) const {
        // Writes one axis over the current position, so that x and y can have keyframes of their
        // own, or one can be left to other code.
        Bind<float>(&node, [axis](Node& target, float value) {
            Vec2 position = target.AnchoredPosition();
            position[axis] = value;
            target.SetAnchoredPosition(position);
        });
    }

    // On a node with both a Group and a Graphic, "alpha" changes the Group.
    void BindProperty(Node& node, std::string_view name) const {
        if (name == "position")
            Bind<Vec2>(&node, &Node::SetAnchoredPosition);
        else if (name == "x" || name == "y")
            BindAxis(node, name == "x" ? 0 : 1);
        else if (name == "scale")
            Bind<Vec2>(&node, [](Node& target, Vec2 scale) { target.SetScale(scale); });
        else if (name == "rotation")
            Bind<float>(&node, &Node::SetRotation);
        else if (name == "size")
            Bind<Vec2>(&node, &Node::SetSizeDelta);
        else if (name == "active")
            Bind<bool>(&node, &Node::SetActive);
        else if (name == "alpha" && node.Get<Group>())
            Bind<float>(node.Get<Group>(), [](Group& group, float alpha) { group.alpha = alpha; });
        else if (name == "alpha")
            Bind<float>(node.Get<Graphic>(), &Graphic::SetAlpha);
        else if (name == "color")
            Bind<Color>(node.Get<Graphic>(), &Graphic::SetColor);
        else if (name == "sprite")
            Bind<Sprite>(node.Get<Image>(), [](Image& image, Sprite to) { image.sprite = to; });
        else if (name == "fill")
            Bind<float>(node.Get<Image>(), [](Image& image, float to) { image.fill = to; });
        else
            throw DataError("unknown property");
    }

    AnimationClip& clip;
    const Source& source;
};

void ReadInPlace(const Source& source, AnimationClip& clip) {
    // Optional, to tell a written duration from none.
    std::optional<float> duration;
    Json nodes = Json::Object();
    Fields fields(source);
    fields.Fill([&] {
        fields("duration", duration);
        fields("loop", clip.loop);
        fields("nodes", nodes);
        fields("events", clip.events);
    });

    ReadMembers(source.With(nodes), [&](const std::string& path, const Source& properties) {
        Node& node = ResolveNode(source.With(Json(path)));
        ReadMembers(properties, [&](const std::string& name, const Source& keys) {
            ChannelBinder{clip, keys}.BindProperty(node, name);
        });
    });
    // Stable, so that events at the same time fire in the order they were written.
    std::ranges::stable_sort(clip.events, {}, &Keyframe<Action>::time);
    if (!clip.events.empty())
        clip.duration = std::max(clip.duration, clip.events.back().time);
    // A written duration wins even when it is shorter: an event at 1.5 makes the clip last 1.5,
    // but with "duration": 1 it lasts 1.
    clip.duration = duration.value_or(clip.duration);
}

const Json& ClipFile(const std::string& path) {
    static std::map<std::string, Json> files;
    const auto found = files.find(path);
    // The right side of the assignment runs first, so a load that throws leaves no empty entry
    // behind. References into a std::map stay valid as more files are added.
    return found != files.end() ? found->second : files[path] = Assets::LoadJson(path);
}

} // namespace

void AnimationClip::Show(float time) const {
    for (const auto& channel : channels)
        channel(time);
}

// A file's JSON is kept, but its channels are bound anew on each read, as they belong to the nodes
// of that source.
void Read(const Source& source, AnimationClip& clip) {
    if (!source.json.IsText())
        return ReadInPlace(source, clip);
    const std::string path = "clips/" + source.json.AsText() + ".json";
    const Json& file = ClipFile(path);
    try {
        ReadInPlace(source.With(file), clip);
    } catch (const DataError& fault) {
        throw fault.Within(path);
    }
}

} // namespace vex
