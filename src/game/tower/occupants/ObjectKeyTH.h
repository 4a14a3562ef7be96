#pragma once

#include "game/tower/occupants/MapObject.h"

namespace vex {

class Image;

/// A key, which flies to the floor of its castle that is locked with its type.
class ObjectKeyTH : public MapObject {
public:
    /// What a key and its padlock share: "blue" for "object-key-blue".
    static std::string ColorOf(const std::string& keyType);

    void Describe(Fields& fields) override;
    void Init(const SlotConfig& config, Color textHealthColor, int textPointLayer) override;
    void DoAction(BluePlayer& player) override;

private:
    Handle<Node> _effect;
    Handle<Image> _image;
    std::string _keyType;
};

} // namespace vex
