#pragma once

#include "engine/core/Json.h"
#include "game/state/save/KeyValueStoreExtension.h"

namespace vex {

// A reader and a writer take the same calls, `field(key, value, firstStartValue)`, so one list of
// fields serves both the load and the save.

/// Fills fields from the store. What cannot be read is logged and takes its first-start value.
class SaveReader {
public:
    void operator()(std::string_view key, int& value, int fallback) const;
    void operator()(std::string_view key, bool& value, bool fallback) const;
    void operator()(std::string_view key, float& value, float fallback) const;

    /// Any value that `SaveText` has a form for; `fallback` is in that form.
    template <class T>
    void operator()(std::string_view key, T& value, std::string_view fallback) const {
        const std::string text = TextOf(key, fallback);
        try {
            SaveText::Decode(text, value);
        } catch (const DataError& fault) {
            Report(key, text, fault.what());
            SaveText::Decode(fallback, value);
        }
    }

    /// Logs that `text`, found under `key`, is passed over.
    static void Report(std::string_view key, std::string_view text, std::string_view fault);

private:
    static std::string TextOf(std::string_view key, std::string_view fallback);
};

/// Puts fields into the store, without a flush.
class SaveWriter {
public:
    void operator()(std::string_view key, int value, int) const { Store::SetInt(key, value); }
    void operator()(std::string_view key, bool value, bool) const { Store::SetInt(key, value); }
    void operator()(std::string_view key, float value, float) const { Store::SetFloat(key, value); }

    template <class T>
    void operator()(std::string_view key, const T& value, std::string_view = {}) const {
        KeyValueStoreExtension::Set(key, value);
    }
};

} // namespace vex
