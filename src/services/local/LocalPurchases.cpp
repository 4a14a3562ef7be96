/*
 * Opens a sheet for the requested pack and runs the caller's callback if the player confirms. A
 * request that is declined, or confirmed while `purchases.fail` is set, ends without a word to the
 * caller.
 */
#include "engine/core/Flags.h"
#include "engine/core/Log.h"
#include "engine/core/RunValue.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "services/PurchaseService.h"
#include "services/local/ServiceScreens.h"

namespace vex {
namespace {

bool failPurchases = false;
VEX_FLAG("purchases.fail", failPurchases);

void ShowPack(Node& sheet, const PurchasePack& pack) {
    sheet.At("pack-title").Require<Label>().text = pack.title;
    // Without a picture name, the sprite that the sheet already has stays.
    if (!pack.picture.empty())
        sheet.At("pack-picture").Require<Image>().sprite = Sprite::Named(pack.picture);
}

/// A sheet that says that no store is connected, and grants the pack for nothing.
class LocalPurchases final : public PurchaseService {
public:
    void Request(const PurchasePack& pack, Callback onGranted) override {
        // `pack` is a reference that may be gone when the sheet is answered, so this lambda copies
        // its id, and the one below the whole pack.
        const auto settle = [id = pack.id, onGranted](bool confirmed) {
            if (confirmed && failPurchases)
                Log::Warning("The purchase of {} failed", id);
            else if (confirmed)
                onGranted();
        };
        ServiceScreens::Instance().Show(
            {"purchase-sheet", settle, [pack](Node& sheet) { ShowPack(sheet, pack); }});
    }
};

} // namespace

PurchaseService& PurchaseService::Get() {
    static LocalPurchases& service = RunValue();
    return service;
}

} // namespace vex
