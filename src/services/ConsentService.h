#pragma once

#include "services/Reply.h"

namespace vex {

/// Asks the player, where that is required, whether ads may be shown.
class ConsentService {
public:
    static ConsentService& Get();
    virtual ~ConsentService() = default;

    virtual void UpdateInformation(Reply reply) = 0;
    /// Replies when the form is dismissed, or was not needed. Works while game time stands still.
    virtual void ShowFormIfRequired(Reply reply) = 0;
    virtual bool CanRequestAds() const = 0;
};

} // namespace vex
