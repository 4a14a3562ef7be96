#pragma once

#include "engine/render/Visual.h"

namespace vex {

class Painter;

/// Something that is drawn, in the world or on a canvas. One art unit is one unit of its node.
/// A subclass that overrides `Describe` calls this one's.
class Graphic : public Visual {
public:
    /// Whether the node's rectangle stops the pointer even if nothing there handles it.
    bool blocksPointer = false;
    /// Adds its light to what lies behind.
    bool additive = false;
    /// How strong its colours are: 1 as painted, 0 grey.
    float intensity = 1;
    /// Drawn only outside the nearest mask above it, in place of only inside.
    bool cutout = false;

    void Describe(Fields& fields) override;

    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// Paints in the node's own units. The painter already applies the colour and the fields
    /// above. It must not add, move or destroy nodes.
    virtual void Draw(Painter& painter) = 0;
    /// The size that it would like its node to have.
    virtual Vec2 PreferredSize() const { return {}; }

protected:
    /// For `CopyLook`: adds a `T` to `target` with the colour and the effects of this graphic.
    template <class T>
    T& AddLookalike(Node& target) const {
        T& copy = target.Add<T>();
        CopyEffects(copy);
        return copy;
    }

private:
    Graphic* AsGraphic() final { return this; }
    void CopyEffects(Graphic& copy) const;

    Color _color;
};

} // namespace vex
