#pragma once

#include <vector>

/// Weighted draws from the game's source of chance.
namespace vex::RandomExtensions {

/// An index, each with the chance that it holds as a fraction of 1. What the chances leave over
/// goes to index 0.
int RandomDependOnProbability(const std::vector<float>& probs);
/// From `min` up to `max`.
float RandomRange(float min, float max);
/// An index, each with a chance in proportion to its weight; -1 when they add up to nothing.
int RandomByWeight(const std::vector<int>& weights);

} // namespace vex::RandomExtensions
