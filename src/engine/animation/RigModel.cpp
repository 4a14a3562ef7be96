/*
 * Turns a rig's JSON into a `RigModel` whose cross-references are indices instead of names. One
 * parser object reads bones, slots, skins and animations in that order, because each part looks up
 * names in the parts before it. The setup pose grows alongside: five numbers for each bone, then
 * two for each slot, which is the layout that `BoneStart` and `SlotStart` count on. Attachment
 * numbers are handed out at first mention, whether by a slot, a skin or an animation. Faults in
 * the data leave as `DataError`.
 */
#include "engine/animation/RigModel.h"

#include <map>

namespace vex {
namespace {

// In the order of `BoneValue`, so a name's place here is also its offset within the bone's five
// numbers.
constexpr std::array<std::string_view, BoneValueCount> kBoneChannels{"x", "y", "rotation", "scaleX",
                                                                     "scaleY"};
/// The files have y down and clockwise angles.
constexpr std::array<float, BoneValueCount> kSigns{1, -1, -1, 1, 1};

// Finds only what has been read so far, so a name must be declared before it is used. Of two items
// with the same name the first is found.
template <class T>
int Require(const std::vector<T>& items, const std::string& name, const std::string& kind) {
    const int index = IndexOfName(items, name);
    if (index < 0)
        throw DataError("unknown " + kind + " \"" + name + "\"");
    return index;
}

float NumberOr(const Json& object, std::string_view name, float fallback) {
    const Json* value = object.Find(name);
    return value ? value->AsFloat() : fallback;
}

std::string TextOrEmpty(const Json& object, std::string_view name) {
    const Json* value = object.Find(name);
    // A null counts as a missing member: a null "parent" makes a root, and a null "attachment"
    // leaves the slot empty.
    return value && !value->IsNull() ? value->AsText() : "";
}

/// Runs `read` on the member, if there is one, naming it in any fault.
void ReadPart(const Json& object, std::string_view name,
              const std::function<void(const Source&)>& read) {
    try {
        if (const Json* value = object.Find(name))
            read(Source{*value});
    } catch (const DataError& fault) {
        throw fault.Within(name);
    }
}

class RigParser {
public:
    // Good for one call, as the model is moved out at the end.
    RigModel Parse(const Json& json) {
        ReadList(json, "bones", &RigParser::AddBone);
        if (_model.bones.empty())
            throw DataError("a rig needs bones");
        ReadList(json, "slots", &RigParser::AddSlot);
        ReadMap(json, "skins", [this](auto& name, auto skin) { AddSkin(name, skin); });
        ReadList(json, "animations", &RigParser::AddAnimation);
        // Counted last, since skins and animations can still add attachments that no slot starts
        // with.
        _model.attachmentCount = Count(_attachments);
        return std::move(_model);
    }

private:
    using MemberReader = std::function<void(const std::string&, const Source&)>;

    void ReadList(const Json& json, std::string_view name, void (RigParser::*add)(const Json&)) {
        ReadPart(json, name, [&](const Source& list) {
            ReadItems(list, [&](const Source& item) { (this->*add)(item.json); });
        });
    }

    static void ReadMap(const Json& json, std::string_view name, const MemberReader& read) {
        ReadPart(json, name, [&](const Source& map) { ReadMembers(map, read); });
    }

    /// Numbers the attachments as they are met; no name is -1.
    int Attachment(int slot, const std::string& name) {
        if (name.empty())
            return -1;
        // The count is taken before the insertion, so the first pair gets 0 and the next new one
        // 1, while a known pair keeps its number. The slot is part of the key: "sword" in two
        // slots makes two attachments.
        return _attachments.try_emplace({slot, name}, Count(_attachments)).first->second;
    }

    // A parent has to stand earlier in the list, and a bone cannot name itself, as the lookup runs
    // before it is added. `Rig::Pose` needs this order to work out all bones in one pass.
    void AddBone(const Json& bone) {
        const std::string parent = TextOrEmpty(bone, "parent");
        _model.bones.push_back({bone.At("name").AsText(),
                                parent.empty() ? -1 : Require(_model.bones, parent, "bone")});
        // The fallback is the comparison itself: 0 for x, y and rotation, 1 for the scales. A
        // rotation of 30 in the file is stored as -30.
        for (int i = 0; i < BoneValueCount; ++i)
            _model.setup.push_back(kSigns[i] * NumberOr(bone, kBoneChannels[i], i >= BoneScaleX));
    }

    void AddSlot(const Json& slot) {
        // The slot is not in the list yet, so the present count is the index it is about to get.
        const int attachment = Attachment(Count(_model.slots), TextOrEmpty(slot, "attachment"));
        const Json* additive = slot.Find("additive");
        _model.slots.push_back({slot.At("name").AsText(),
                                Require(_model.bones, slot.At("bone").AsText(), "bone"),
                                additive && additive->AsBool()});
        // Pushed in the order of `SlotValue`. All bones are in by now, so these land behind the
        // last bone's numbers. The attachment number is kept as a float to fit the row.
        _model.setup.push_back(NumberOr(slot, "alpha", 1));
        _model.setup.push_back(static_cast<float>(attachment));
    }

    void AddSkin(const std::string& name, const Source& slots) {
        // The model is made with an empty "default" skin in front, which is filled here; other
        // skins go behind it. The reference holds because no skin is added while this one is being
        // read.
        RigModel::Skin& skin = name == "default" ? _model.skins[0] : _model.skins.emplace_back();
        skin.name = name;
        ReadMembers(slots, [&](const std::string& slotName, const Source& sprites) {
            const int slot = Require(_model.slots, slotName, "slot");
            for (const auto& [attachment, sprite] : sprites.json.Members())
                skin.sprites.emplace_back(Attachment(slot, attachment),
                                          Sprite::Named(sprite.AsText()));
        });
    }

    void AddAnimation(const Json& json) {
        // Added before its channels are read, because `ReadChannels` appends to the last
        // animation.
        RigAnimation& animation = _model.animations.emplace_back();
        animation.name = json.At("name").AsText();
        animation.duration = NumberOr(json, "duration", 0);
        ReadChannels(json, "bones", &RigParser::BoneChannel);
        ReadChannels(json, "slots", &RigParser::SlotChannel);
        ReadPart(json, "events", [&](const Source& events) { Read(events, animation.events); });
        // Playback steps through events by index, and `TrackEntry::SetTime` counts the earlier
        // ones to find that index, so they must be in time order. Events at the same time keep the
        // order of the file.
        std::ranges::stable_sort(animation.events, {}, &Keyframe<std::string>::time);
    }

    using Channel = RigAnimation::Channel;
    using ChannelReader = Channel (RigParser::*)(const std::string&, const std::string&,
                                                 const Source&);

    void ReadChannels(const Json& json, std::string_view part, ChannelReader read) {
        ReadMap(json, part, [&](const std::string& owner, const Source& channels) {
            ReadMembers(channels, [&](const std::string& channel, const Source& keys) {
                _model.animations.back().channels.push_back((this->*read)(owner, channel, keys));
            });
        });
    }

    Channel BoneChannel(const std::string& bone, const std::string& name, const Source& keys) {
        const int value =
            static_cast<int>(std::ranges::find(kBoneChannels, name) - kBoneChannels.begin());
        // An unknown name gives the end of the array, whose offset equals the count.
        if (value == BoneValueCount)
            throw DataError("unknown channel");
        Channel channel{_model.BoneStart(Require(_model.bones, bone, "bone")) + value,
                        ReadKeyframes<float>(keys)};
        // Keys in the file are relative to the setup pose. They are made absolute here, so that
        // playback can simply overwrite the pose. With a setup angle of -30, a rotation key of 10
        // becomes -30 - 10 = -40; with a setup scale of 2, a scale key of 1.5 becomes 3.
        const float setup = _model.setup[channel.index];
        for (Keyframe<float>& key : channel.keys)
            key.value = value >= BoneScaleX ? setup * key.value : setup + kSigns[value] * key.value;
        return channel;
    }

    Channel SlotChannel(const std::string& slotName, const std::string& name, const Source& keys) {
        const int slot = Require(_model.slots, slotName, "slot");
        if (name == "alpha")
            return {_model.SlotStart(slot) + SlotAlpha, ReadKeyframes<float>(keys)};
        if (name != "attachment")
            throw DataError("unknown channel");
        Channel channel{_model.SlotStart(slot) + SlotAttachment, {}};
        // Keys must step, because a number between two attachments would name an unrelated one. An
        // empty name becomes -1, which shows nothing.
        for (const auto& key : ReadKeyframes<std::string>(keys))
            channel.keys.push_back(
                {key.time, static_cast<float>(Attachment(slot, key.value)), Ease::Step});
        return channel;
    }

    RigModel _model;
    std::map<std::pair<int, std::string>, int> _attachments;
};

} // namespace

RigModel RigModel::Parse(const Json& json) {
    return RigParser().Parse(json);
}

} // namespace vex
