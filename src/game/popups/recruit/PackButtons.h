#pragma once

#include "engine/scene/Component.h"

namespace vex {

class RecruitPack;

/// The three ways to open a pack, on the pack itself or under its result. The first two are
/// `ui/price-button`s.
class PackButtons {
public:
    void Describe(Fields& fields);
    /// Shows those of the pack's state.
    void Show(const RecruitPack& pack, const std::string& price) const;

private:
    Handle<Node> _btnBuy;
    Handle<Node> _btnNotEnoughBuy;
    Handle<Node> _btnWatchAds;
};

} // namespace vex
