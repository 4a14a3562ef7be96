#pragma once

#include "services/Reply.h"

namespace vex {

/// The store's own rating dialog. An error is the name of its code.
class ReviewService {
public:
    static ReviewService& Get();
    virtual ~ReviewService() = default;

    virtual void RequestFlow(Reply reply) = 0;
    /// Launches the flow that was last requested; the store decides whether a dialog appears.
    virtual void LaunchFlow(Reply reply) = 0;
};

} // namespace vex
