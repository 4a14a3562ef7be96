#pragma once

#include <bit>
#include <vector>

/// Reads a mask whose bit n stands for layer n.
namespace vex::LayerUtility {

/// The layer counts modulo 32.
constexpr bool IsInLayer(int layer, int mask) {
    return (static_cast<unsigned>(mask) >> (layer & 31) & 1U) != 0;
}

/// The highest layer of a positive mask, and 31 for any other.
constexpr int GetLayerNumber(int mask) {
    return mask > 0 ? static_cast<int>(std::bit_width(static_cast<unsigned>(mask))) - 1 : 31;
}

inline std::vector<int> GetAllLayerIndices(int mask) {
    std::vector<int> layers;
    for (int layer = 0; layer < 32; ++layer)
        if (IsInLayer(layer, mask))
            layers.push_back(layer);
    return layers;
}

} // namespace vex::LayerUtility
