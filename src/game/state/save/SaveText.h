#pragma once

#include "engine/core/DateTime.h"
#include "game/state/model/ProgressModel.h"

#include <map>

/// The text forms of saved values. None escapes anything, so a name must hold none of `,;:|/`.
/// `Decode` replaces the value, or throws `DataError` and leaves it alone.
namespace vex::SaveText {

/// "a,b,c". The empty text is one empty item.
std::string Encode(const std::vector<std::string>& list);
void Decode(std::string_view text, std::vector<std::string>& list);

/// "Archer:1;Archer:2".
std::string Encode(const CountList& list);
void Decode(std::string_view text, CountList& list);

/// The same, with each name once.
std::string Encode(const Counts& counts);
void Decode(std::string_view text, Counts& counts);

/// "11|Archer:1;Orc:2;/12|Orc:3;".
std::string Encode(const ArmiesByLevel& armies);
void Decode(std::string_view text, ArmiesByLevel& armies);

/// A JSON object: {"0":7200}.
std::string Encode(const std::map<int, int>& numbers);
void Decode(std::string_view text, std::map<int, int>& numbers);

/// In decimal, as the store's own numbers are read in 32 bits.
std::string Encode(std::int64_t ticks);
void Decode(std::string_view text, std::int64_t& ticks);

/// Its file time. Older saves spelt the date out, and are still read.
std::string Encode(DateTime time);
void Decode(std::string_view text, DateTime& time);

} // namespace vex::SaveText
