/*
 * Demangles each type's name once and caches what follows its last colon, or does so with the raw
 * name when demangling fails; returned references stay valid while the map grows.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeindex>
#include <unordered_map>

namespace vex {

const std::string& TypeName(const std::type_info& type) {
    static std::unordered_map<std::type_index, std::string> names;
    const auto [entry, isNew] = names.try_emplace(type);
    if (isNew) {
        char* readable = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
        const std::string full = readable ? readable : type.name();
        std::free(readable);
        entry->second = full.substr(full.rfind(':') + 1);
    }
    return entry->second;
}

} // namespace vex
