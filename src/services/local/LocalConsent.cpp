/*
 * Keeps the player's consent as an integer in the save: 1 for accepted, 0 for refused, no key
 * while unanswered. `ShowFormIfRequired` writes it and `CanRequestAds` reads it.
 */
#include "engine/core/Flags.h"
#include "engine/storage/Store.h"
#include "services/ConsentService.h"
#include "services/local/AnswerLater.h"
#include "services/local/ServiceScreens.h"

namespace vex {
namespace {

constexpr char kAnswerKey[] = "service-consent";

bool required = true;
bool failUpdate = false;
bool failForm = false;
VEX_FLAG("consent.required", required);
VEX_FLAG("consent.failUpdate", failUpdate);
VEX_FLAG("consent.failForm", failForm);

/// Asks once, and keeps the answer in the save.
class LocalConsent final : public Singleton<LocalConsent>, public ConsentService {
public:
    void UpdateInformation(Reply reply) override {
        ReplyLater(*this, std::move(reply), failUpdate, "The consent information is unavailable");
    }

    void ShowFormIfRequired(Reply reply) override {
        // The test is for the key, not its value, so a stored refusal of 0 is not asked about
        // again. With `failForm` set the reply carries an error; in the other two cases it reports
        // success.
        if (failForm || !required || Store::HasKey(kAnswerKey)) {
            ReplyLater(*this, std::move(reply), failForm, "The consent form is unavailable");
            return;
        }
        const auto keep = [reply](bool accepted) {
            // Saved before the reply, so that a caller which then asks `CanRequestAds` sees the
            // new answer.
            Store::SetInt(kAnswerKey, accepted);
            Store::Flush();
            reply(std::nullopt);
        };
        ServiceScreens::Instance().Show({"consent-form", keep});
    }

    bool CanRequestAds() const override { return !required || Store::GetInt(kAnswerKey) == 1; }
};

} // namespace

ConsentService& ConsentService::Get() {
    return LocalConsent::Instance();
}

} // namespace vex
