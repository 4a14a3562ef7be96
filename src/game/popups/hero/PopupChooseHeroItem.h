#pragma once

#include "engine/scene/Component.h"
#include "game/config/Enums.h"

namespace vex {

class Image;
class Label;
struct HeroConfig;

/// One hero's card. It is framed while picked, and ticked while that hero marches with the army.
class PopupChooseHeroItem : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const HeroConfig& config);
    void DisplayBorder(bool shown) { _border->SetActive(shown); }
    HeroClass Hero() const { return _hero; }

private:
    void OnCreated() override;
    void DisplayTick();

    Handle<Image> _card;
    Handle<Image> _icon;
    Handle<Label> _name;
    Handle<Node> _border;
    Handle<Node> _tick;
    HeroClass _hero = HeroClass::None;
};

} // namespace vex
