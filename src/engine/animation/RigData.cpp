/*
 * Loads figures by name and keeps each model until the program ends, so a `RigData` is just a
 * light handle to a shared one. `Named` looks in the cache first and on a miss reads, parses and
 * adds the file. `Read` only parses, and its result can be handed to the second `Named` later.
 */
#include "engine/animation/RigData.h"

#include "engine/animation/RigModel.h"
#include "engine/core/Assets.h"

#include <deque>
#include <map>

namespace vex {
namespace {

// Stands for "no rig", so that a default handle can be asked for names and animations without a
// null check.
const RigModel& EmptyModel() {
    static const RigModel empty;
    return empty;
}

struct Cache {
    // A deque leaves its elements in place as it grows at the end. `byName` and every handle point
    // at them, which a vector would break.
    std::deque<RigModel> models;
    std::map<std::string, const RigModel*, std::less<>> byName;
};

Cache& Loaded() {
    static Cache cache;
    return cache;
}

std::string PathOf(std::string_view name) {
    return "rigs/" + std::string(name) + ".json";
}

/// Throws `DataError`.
RigModel Parse(const Json& json, std::string_view name) {
    try {
        return RigModel::Parse(json);
    } catch (const DataError& fault) {
        throw fault.Within(PathOf(name));
    }
}

const RigModel& Add(RigModel&& model, std::string_view name) {
    RigModel& added = Loaded().models.emplace_back(std::move(model));
    added.name = name;
    // Adding a name again redirects later lookups to the new model; handles to the old one stay
    // valid, as it is not removed.
    Loaded().byName[added.name] = &added;
    return added;
}

} // namespace

RigData::RigData() : RigData(EmptyModel()) {}

RigData RigData::Named(std::string_view name) {
    if (const auto found = Loaded().byName.find(name); found != Loaded().byName.end())
        return RigData(*found->second);
    return RigData(Add(Read(name), name));
}

RigModel RigData::Read(std::string_view name) {
    return Parse(Assets::LoadJson(PathOf(name)), name);
}

RigData RigData::Named(std::string_view name, RigModel&& read) {
    // A model already loaded under this name wins and `read` goes unused, so existing handles and
    // new ones share it.
    if (const auto found = Loaded().byName.find(name); found != Loaded().byName.end())
        return RigData(*found->second);
    return RigData(Add(std::move(read), name));
}

bool RigData::Exists(std::string_view name) {
    return IsLoaded(name) || Assets::Exists(PathOf(name));
}

bool RigData::IsLoaded(std::string_view name) {
    return Loaded().byName.contains(name);
}

RigData RigData::FromJson(const Json& json, std::string_view name) {
    // Does not look in the cache first. Once added, the model is also what `Named` finds, without
    // reading a file.
    return RigData(Add(Parse(json, name), name));
}

RigData::operator bool() const {
    // Compares addresses, not contents: a loaded model without animations still counts as a rig.
    return _model != &EmptyModel();
}

const std::string& RigData::Name() const {
    return _model->name;
}

std::vector<std::string> RigData::AnimationNames() const {
    std::vector<std::string> names;
    for (const RigAnimation& animation : _model->animations)
        names.push_back(animation.name);
    return names;
}

bool RigData::HasAnimation(std::string_view name) const {
    return IndexOfName(_model->animations, name) >= 0;
}

float RigData::Duration(std::string_view animation) const {
    const int index = IndexOfName(_model->animations, animation);
    return index < 0 ? 0 : _model->animations[index].duration;
}

bool RigData::HasSkin(std::string_view name) const {
    return IndexOfName(_model->skins, name) >= 0;
}

bool RigData::HasBone(std::string_view name) const {
    return IndexOfName(_model->bones, name) >= 0;
}

void Read(const Source& source, RigData& data) {
    data = RigData::Named(source.json.AsText());
}

} // namespace vex
