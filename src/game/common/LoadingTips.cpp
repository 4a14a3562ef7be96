/*
 * Picks a loading tip and writes it to a label. The index lives in ScreenModel::randomTips, which
 * OnEnabled reads and may set, while DrawOtherTip only computes a new index for its caller to
 * store.
 */
#include "game/common/LoadingTips.h"

#include "engine/core/Numbers.h"
#include "engine/core/Random.h"
#include "engine/render/Label.h"
#include "game/config/ConfigFile.h"
#include "game/state/model/ScreenModel.h"

namespace vex {

namespace {

const std::vector<std::string>& Tips() {
    // Loaded at the first call and kept, so later calls do not read the file again.
    static const auto tips = LoadConfigFile<std::vector<std::string>>("tips");
    return tips;
}

} // namespace

VEX_COMPONENT(LoadingTips);

void LoadingTips::Describe(Fields& fields) {
    fields("isNoTips", isNoTips);
}

int LoadingTips::TipsListCount() {
    return Count(Tips());
}

int LoadingTips::DrawOtherTip(int current, int count) {
    // With a single tip and `current` at 0, the loop below would never find another index.
    if (count < 2)
        return 0;
    int tip = current;
    while (tip == current)
        tip = Random::Looks().Range(0, count);
    return tip;
}

void LoadingTips::OnEnabled() {
    int& tip = ScreenModel::randomTips;
    // 0 doubles as "none drawn yet". The reference writes the draw back to the model, so labels
    // enabled later show the same tip unless it came out as 0.
    if (tip == 0)
        tip = Random::Looks().Range(0, TipsListCount());
    Self().Require<Label>().text = isNoTips || Tips().empty() ? "" : Tips().at(tip);
}

} // namespace vex
