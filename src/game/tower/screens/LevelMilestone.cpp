/*
 * Builds a strip of items for a stretch of levels and animates the player's progress along it.
 * Show and NextProcess both choose the span and the background, then call Display, which makes the
 * items and hands them to Animate. The star effect is a single node that moves onto the next item
 * to play. Once NextProcess has set _isNextProcess, Animate leaves out the scaling up and down.
 */
#include "game/tower/screens/LevelMilestone.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/core/Numbers.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "game/config/GameConstant.h"
#include "game/state/model/TowerModel.h"

namespace vex {
namespace {

using namespace GameConstant;

constexpr int kItemsWithoutBonus = 10;
constexpr float kItemInterval = 1 / 12.f;
/// Every stretch but the first has one level more.
constexpr Vec2 kLaterSize{756, 259};

struct Icon {
    const char* levelType;
    const char* sprite;
    Vec2 scale;
};

constexpr Icon kIcons[] = {{LEVEL_TYPE_HARD, "hard", {1.25f, 1}},
                           {LEVEL_TYPE_SUPERHARD, "hard", {1.8f, 1.6f}},
                           {LEVEL_TYPE_BONUS, "bonus", {1.1f, 0.8f}},
                           {LEVEL_TYPE_BOSS, "boss", {1, 0.8f}}};

Sprite ScreenSprite(const std::string& name) {
    return Sprite::Named("tower/screens/" + name);
}

bool IsPlain(int level) {
    return TowerModel::GetLevelType(level) == LEVEL_TYPE_NORMAL;
}

void SetBlock(Node& item, bool low, const char* state) {
    item.At("block").Require<Image>().sprite =
        ScreenSprite(std::string(low ? "strip-low-" : "strip-high-") + state);
}

void SetIcon(Node& item, const std::string& sprite, Vec2 scale) {
    Node& icon = item.At("icon-state");
    icon.Require<Image>().sprite = ScreenSprite("strip-" + sprite);
    icon.SetScale(scale);
    icon.SetActive(true);
}

// Wraps round, so the last background is followed by number 0.
int NextBackground(int index) {
    return (index + 1) % MAX_BACKGROUND_INGAME;
}

} // namespace

LevelMilestone::Span LevelMilestone::Span::Current() {
    // With the last bonus at level 4 and the next at 9, the span starts at 5 and holds 5 items,
    // the bonus level included.
    const int first = std::max(TowerModel::GetLevelBonusPassed() + 1, 1);
    const int bonus = TowerModel::GetLevelBonusNext();
    if (bonus >= 0)
        return {first, bonus - first + 1};
    // A negative bonus means that none lies ahead. The strip then takes ten levels or as many as
    // are left: with 30 levels and a start at 25, it holds 5, from 25 to 29.
    return {first, std::min(kItemsWithoutBonus, TowerModel::levelConfig.Count() - first)};
}

int LevelMilestone::Span::DoneAfter(int level) const {
    // For a span of 5 items from level 5, winning level 6 gives 2. Level 3 would give -1 and is
    // raised to 0; level 12 would give 8 and is cut to 5.
    return std::clamp(level - firstLevel + 1, 0, nItems);
}

VEX_COMPONENT(LevelMilestone);

void LevelMilestone::Describe(Fields& fields) {
    fields("objectItem", _objectItem);
    fields("layout", _layout);
    fields("imgBg1", _imgBg1);
    fields("imgBg2", _imgBg2);
    fields("effectStar", _effectStar);
    fields("anim", _anim);
    fields.Handler("NextProcess", this, &LevelMilestone::NextProcess);
}

void LevelMilestone::Show(int level) {
    _span = Span::Current();
    _backgroundIndex = TowerModel::backgroundIndex;
    Display(_span.DoneAfter(level));
}

void LevelMilestone::NextProcess() {
    _isNextProcess = true;
    _span = Span::Current();
    _backgroundIndex = NextBackground(_backgroundIndex);
    // An Animate still running holds items that are about to be destroyed, so it has to end first.
    StopAllRoutines();
    // The star may hang under an item by now. It moves back here before the layout is emptied, or
    // it would be destroyed with that item.
    _effectStar->SetParent(Self(), Keep::Local);
    _effectStar->SetActive(false);
    _layout->DestroyChildren();
    Display(0);
    _anim->Play("level-milestones-in");
}

void LevelMilestone::Display(int value) {
    _imgBg1->sprite = ScreenSprite("land-" + std::to_string(_backgroundIndex));
    _imgBg2->sprite = ScreenSprite("land-" + std::to_string(NextBackground(_backgroundIndex)));
    if (_span.firstLevel > 1)
        Self().SetSize(kLaterSize);
    std::vector<Handle<Node>> items;
    for (int index = 0; index < _span.nItems; ++index)
        items.emplace_back(&AddItem(_span.firstLevel + index, index < value));
    StartRoutine(Animate(std::move(items), value));
}

Node& LevelMilestone::AddItem(int level, bool done) {
    Node& item = _objectItem.Instantiate(*_layout);
    // Levels count from 0 but are shown from 1, so level 4 reads "5".
    item.At("number").Require<Label>().text = std::to_string(level + 1);
    if (done) {
        SetBlock(item, IsPlain(level), "on");
        if (!IsPlain(level))
            SetIcon(item, "done", {1.6f, 1.2f});
        return item;
    }
    // A type that is not in the table, such as a normal level, keeps the look of the template.
    for (const Icon& icon : kIcons) {
        if (TowerModel::GetLevelType(level) == icon.levelType) {
            SetBlock(item, false, "off");
            SetIcon(item, icon.sprite, icon.scale);
        }
    }
    return item;
}

Routine LevelMilestone::Animate(std::vector<Handle<Node>> items, int value) {
    if (!_isNextProcess) {
        _anim->Play("level-milestones-scale-up");
        co_await Seconds(1);
    }
    // Hops through the done items and the next one: a value of 2 moves items 0, 1 and 2. The
    // second bound matters for a full strip, which has no next item.
    for (int index = 0; index <= value && index < Count(items); ++index) {
        items[index]->Require<ClipPlayer>().Play("hop");
        co_await Seconds(kItemInterval);
    }
    // Must come before items[value], which would be past the end here.
    if (value == Count(items)) {
        _anim->Play("complete");
        co_return;
    }
    Node& next = *items[value];
    SetBlock(next, IsPlain(_span.firstLevel + value), "next");
    next.Require<ClipPlayer>().Play("item-milestone-blind");
    _effectStar->SetParent(next, Keep::Local);
    _effectStar->SetActive(true);
    if (!_isNextProcess)
        _anim->Play("level-milestones-scale-down");
}

} // namespace vex
