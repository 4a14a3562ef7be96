#include "engine/core/Handle.h"

#include "engine/core/TypeName.h"

#include <stdexcept>
#include <vector>

namespace vex {
namespace {

/// Slot 0 belongs to no object, so that a default id is never alive.
constexpr std::uint32_t kNoSlotGeneration = 1;

struct Slots {
    std::vector<std::uint32_t> generations{kNoSlotGeneration};
    std::vector<std::uint32_t> free;
};

/// Never destroyed: static objects may retire after any other static has gone.
Slots& Table() {
    static Slots& slots = *new Slots;
    return slots;
}

} // namespace

const std::uint32_t* Object::_generations = &kNoSlotGeneration;

Object::Object() {
    Slots& slots = Table();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        _generations = slots.generations.data();
    }
    _id = {slots.free.back(), slots.generations[slots.free.back()]};
    slots.free.pop_back();
}

Object::~Object() {
    Retire();
}

void Object::Retire() {
    if (!IsAlive(_id))
        return;
    ++Table().generations[_id.index];
    Table().free.push_back(_id.index);
}

void ThrowEmptyHandle(const std::type_info& pointerType) {
    throw std::logic_error("used an empty handle: " + TypeName(pointerType));
}

} // namespace vex
