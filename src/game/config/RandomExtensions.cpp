/*
 * Draws indices by walking through the chances or weights until the draw falls inside one.
 */
#include "game/config/RandomExtensions.h"

#include "engine/core/Numbers.h"
#include "engine/core/Random.h"

#include <numeric>

namespace vex {

int RandomExtensions::RandomDependOnProbability(const std::vector<float>& probs) {
    const float draw = Random::Value();
    float sum = 0;
    // With chances 0.5 and 0.3, a draw of 0.6 passes 0.5, falls below 0.8 and gives index 1.
    for (int i = 0; i < Count(probs); ++i) {
        sum += probs[i];
        if (draw < sum)
            return i;
    }
    return 0;
}

float RandomExtensions::RandomRange(float min, float max) {
    return Random::Range(min, max);
}

int RandomExtensions::RandomByWeight(const std::vector<int>& weights) {
    const int total = std::accumulate(weights.begin(), weights.end(), 0, SaturatingAdd);
    if (total <= 0)
        return -1;
    std::int64_t draw = Random::Range(0, total);
    // With weights 2, 0 and 3, a draw of 3 becomes 1, stays 1 and gives index 2.
    for (int i = 0; i < Count(weights); ++i) {
        if (draw < weights[i])
            return i;
        draw -= weights[i];
    }
    return -1;
}

} // namespace vex
