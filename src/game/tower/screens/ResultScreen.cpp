/*
 * Fills in what the result screens share and swaps the music for a jingle. Open reads the totals
 * from PlayerModel once, when it is called. ShowGold and ShowDiamond only write the labels, so a
 * screen can change the figure on show without touching the player's money.
 */
#include "game/tower/screens/ResultScreen.h"

#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "game/common/AudioManager.h"
#include "game/config/StringExtensions.h"
#include "game/config/names/Sounds.h"
#include "game/state/model/PlayerModel.h"
#include "game/state/model/TowerModel.h"

namespace vex {

void ResultScreen::Describe(Fields& fields) {
    fields("modePlaying", _modePlaying);
    fields("fading", _fading);
    fields("btnHome", _btnHome);
    fields("sky", _sky);
    fields("textLevel", _textLevel);
    fields("textGoldTotal", _textGoldTotal);
    fields("textDiamondTotal", _textDiamondTotal);
}

void ResultScreen::Open(int levelNumber, const char* jingle) {
    // The sky matches the tower's current background: index 2 loads "scenery/tower/sky-2".
    _sky->sprite =
        Sprite::Named("scenery/tower/sky-" + std::to_string(TowerModel::backgroundIndex));
    _textLevel->text = "Level " + std::to_string(levelNumber);
    ShowGold(PlayerModel::totalGold);
    ShowDiamond(PlayerModel::totalDiamond);
    AudioManager::Instance().Stop(GameConstant::AUDIO_MUSIC_1);
    AudioManager::Instance().Play(jingle);
}

void ResultScreen::ShowGold(int gold) {
    _textGoldTotal->text = StringExtensions::FormatBigNumber(gold);
}

void ResultScreen::ShowDiamond(int diamond) {
    _textDiamondTotal->text = StringExtensions::FormatBigNumber(diamond);
}

} // namespace vex
