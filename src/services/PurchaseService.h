#pragma once

#include "engine/core/Event.h"

#include <string>

namespace vex {

/// Something that a store sells for real money.
struct PurchasePack {
    std::string id;
    /// What the player is told, such as "500 Diamonds".
    std::string title;
    /// The name of its sprite; empty for a gift box.
    std::string picture = {};
};

class PurchaseService {
public:
    static PurchaseService& Get();
    virtual ~PurchaseService() = default;

    /// Runs `onGranted` once, on a later frame, if the pack is granted, and never otherwise.
    /// The asking screen may be gone by then: see `Component::WhileAlive`.
    virtual void Request(const PurchasePack& pack, Callback onGranted) = 0;
};

} // namespace vex
