#pragma once

#include "engine/scene/Template.h"

namespace vex {

enum class ObjectType { Unknown = -1, BossGirl };

/// The figures that stand on the board outside any slot.
class AssetMapObjectManager {
public:
    /// Empty for a type that has none.
    static Template GetMapObject(ObjectType type) {
        return type == ObjectType::BossGirl ? Template::Load("tower/cutscenes/boss-girl")
                                            : Template{};
    }

    static Node* GetMapObject(ObjectType type, Node& parent) {
        const Template object = GetMapObject(type);
        return object ? &object.Instantiate(parent) : nullptr;
    }
};

} // namespace vex
