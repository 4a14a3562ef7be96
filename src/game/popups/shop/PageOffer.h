#pragma once

#include "engine/scene/Component.h"

namespace vex {

/// The shop's first page. It holds the newbie gift for as long as there are ads to remove.
class PageOffer : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnEnabled() override { SwapContent(); }
    void SwapContent();

    Handle<Node> _content;
};

} // namespace vex
