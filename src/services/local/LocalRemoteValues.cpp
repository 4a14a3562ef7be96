/*
 * Serves tuning values from maps that are rebuilt in steps. `Fetch` only stores the server's
 * answer in the save; `GetText` does not see it until `Activate` lays the sources over one another
 * in `_active`. `GetText` looks there first and then in `_defaults`. If the default is "1", the
 * shipped file says "2" and the last answer "3", the reader gets "3", unless the profile's file
 * also has the key.
 */
#include "engine/core/Assets.h"
#include "engine/core/Flags.h"
#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"
#include "engine/scene/Singleton.h"
#include "engine/storage/Profile.h"
#include "engine/storage/Settings.h"
#include "engine/storage/Store.h"
#include "services/RemoteValuesService.h"
#include "services/local/AnswerLater.h"

namespace vex {
namespace {

using Values = RemoteValuesService::Values;

constexpr char kShippedFile[] = "config/remote-values.json";
constexpr char kProfileFile[] = "remote-config.json";
constexpr char kLastAnswerKey[] = "service-remote-values";
/// A flat object of a few hundred values is far smaller.
constexpr std::uint64_t kMaxAnswerBytes = 1 << 20;

bool failFetch = false;
float timeoutSeconds = 5;
VEX_FLAG("remote.fail", failFetch);
VEX_FLAG("remote.timeoutSeconds", timeoutSeconds);

/// The members of a JSON object as texts; none, with a warning, when the text is no such object.
std::optional<Values> ParseValues(std::string_view text, std::string_view origin) {
    try {
        const Json object = Json::Parse(text);
        Values values;
        // A null member is skipped, so it leaves the value of a lower layer standing. Other types
        // are kept as JSON text: 5 becomes "5" and true becomes "true".
        for (const auto& [key, value] : object.Members())
            if (!value.IsNull())
                values[key] = value.IsText() ? value.AsText() : value.Dump();
        return values;
    } catch (const DataError& fault) {
        Log::Warning("The remote values of {} are malformed: {}", origin, fault.what());
        return std::nullopt;
    }
}

/// Serves, each laid over the one before: the shipped values, the last good answer of the server
/// that the settings name, and the profile's own file.
class LocalRemoteValues final : public Singleton<LocalRemoteValues>, public RemoteValuesService {
public:
    void SetDefaults(Values defaults) override { _defaults = std::move(defaults); }

    void Fetch(Callback done) override {
        if (HasServer() && !failFetch)
            StartRoutine(Download(std::move(done)));
        else
            AnswerLater(*this, std::move(done));
    }

    void Activate(Callback done) override {
        // Starting empty drops keys that have since vanished from every source. The order of the
        // steps below sets the precedence, as a later layer overwrites an earlier one.
        _active.clear();
        if (!failFetch)
            LayOver(Assets::LoadText(kShippedFile), kShippedFile);
        // The stored answer is used even when `failFetch` is set, as after a real failure to reach
        // the server. Without a server in the settings it is ignored, though it stays in the save.
        if (HasServer())
            LayOver(Store::GetString(kLastAnswerKey, "{}"), "the last answer");
        if (!failFetch)
            LayOver(Profile::ReadFile(kProfileFile).value_or("{}"), kProfileFile);
        AnswerLater(*this, std::move(done));
    }

    std::string GetText(const std::string& key) const override {
        // A key that is present with an empty text counts as found and hides the default.
        for (const Values* values : {&_active, &_defaults})
            if (const auto found = values->find(key); found != values->end())
                return found->second;
        return "";
    }

private:
    static bool HasServer() { return !Settings::Current().remoteValuesUrl.empty(); }

    // `done` is taken by value, so the coroutine keeps it alive across the frames it waits.
    static Routine Download(Callback done) {
        const auto request = WebRequest::Get(Settings::Current().remoteValuesUrl);
        request->timeout = timeoutSeconds;
        request->maxBytes = kMaxAnswerBytes;
        request->Send();
        // Waiting before the first test puts `done` on a later frame even if the request ends at
        // once.
        do
            co_await NextFrame();
        while (!request->IsDone());

        if (request->Result() != RequestResult::Success) {
            Log::Warning("Fetching the remote values failed ({}); the last good ones stay",
                         request->Error());
        } else if (ParseValues(request->Body(), "the server")) {
            // Reached only when the body parses, so a malformed answer cannot replace the last
            // good one. The raw text is kept, and `Activate` parses it again.
            Store::SetString(kLastAnswerKey, request->Body());
            Store::Flush();
        }
        // Runs on success, failure and malformed answers alike, so the caller is not left waiting.
        done();
    }

    void LayOver(std::string_view text, std::string_view origin) {
        // A malformed source counts as an empty layer, so the values beneath it stay.
        for (const auto& [key, value] : ParseValues(text, origin).value_or(Values{}))
            _active[key] = value;
    }

    Values _defaults;
    Values _active;
};

} // namespace

RemoteValuesService& RemoteValuesService::Get() {
    return LocalRemoteValues::Instance();
}

} // namespace vex
