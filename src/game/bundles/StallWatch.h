#pragma once

#include <cstdint>

namespace vex {

/// Tells when a download has made no progress for too long.
class StallWatch {
public:
    /// Call it once a frame. It also takes several frames, so that one hitch ends no download.
    bool HasStalled(std::uint64_t downloadedBytes, float stepSeconds, float timeoutSeconds) {
        if (downloadedBytes != _lastDownloadedByteCount) {
            *this = {};
            _lastDownloadedByteCount = downloadedBytes;
            return false;
        }
        _timeoutTimer += stepSeconds;
        return _timeoutOverFrames++ > kGraceFrames && _timeoutTimer >= timeoutSeconds;
    }

private:
    static constexpr int kGraceFrames = 5;

    std::uint64_t _lastDownloadedByteCount = 0;
    float _timeoutTimer = 0;
    int _timeoutOverFrames = 0;
};

} // namespace vex
