#pragma once

namespace vex {

/// The game's own page in the store.
class StorePageService {
public:
    static StorePageService& Get();
    virtual ~StorePageService() = default;

    virtual void Open() = 0;
};

} // namespace vex
