/*
 * Owns the places of all run values in a static made on first use, so that initialisers in other
 * sources can register at start-up.
 */
#include "engine/core/RunValue.h"

#include <vector>

namespace vex::RunValues {
namespace {

std::vector<std::unique_ptr<Place>>& Places() {
    static std::vector<std::unique_ptr<Place>> places;
    return places;
}

} // namespace

void Restore() {
    for (const std::unique_ptr<Place>& place : Places())
        place->Restore();
}

void Keep(std::unique_ptr<Place> place) {
    Places().push_back(std::move(place));
}

} // namespace vex::RunValues
