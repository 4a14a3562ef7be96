#pragma once

#include "engine/core/Fields.h"

namespace vex {

struct RigModel;

/// A baked rig, named like "troops/archer". Cheap to copy and valid for the whole run. An empty
/// one has no animations and no skins.
class RigData {
public:
    RigData();

    /// Throws `DataError` when the rig is missing or wrong.
    static RigData Named(std::string_view name);
    static bool Exists(std::string_view name);
    /// Whether `Named` would find it without reading its file.
    static bool IsLoaded(std::string_view name);
    /// A rig that is not a file; it takes the place of any loaded one of that name.
    static RigData FromJson(const Json& json, std::string_view name);
    /// The rig's file read as `Named` reads it, which may run on any thread. Throws `DataError`.
    static RigModel Read(std::string_view name);
    /// The same as `Named`, with `read` from `Read` for when the rig is not loaded yet.
    static RigData Named(std::string_view name, RigModel&& read);

    explicit operator bool() const;
    bool operator==(const RigData&) const = default;
    const std::string& Name() const;

    /// In the order of the file.
    std::vector<std::string> AnimationNames() const;
    bool HasAnimation(std::string_view name) const;
    /// In seconds; 0 when there is no such animation.
    float Duration(std::string_view animation) const;
    bool HasSkin(std::string_view name) const;
    bool HasBone(std::string_view name) const;

    const RigModel& Model() const { return *_model; }

private:
    explicit RigData(const RigModel& model) : _model(&model) {}

    const RigModel* _model;
};

void Read(const Source& source, RigData& data);

} // namespace vex
