#include "engine/animation/Rig.h"
#include "engine/render/Label.h"
#include "game/config/names/Animations.h"
#include "game/tower/occupants/RedEnemy.h"

namespace vex {

/// A minion with a number on its shield. That number is only for show.
class MinionShield : public RedEnemy {
public:
    void Describe(Fields& fields) override {
        RedEnemy::Describe(fields);
        fields("textShield", _textShield);
    }

    void Init(const SlotConfig& config, Color textHealthColor, int textPointLayer) override {
        RedEnemy::Init(config, textHealthColor, textPointLayer);
        _textShield->text = std::to_string(config.shield);
        _textShield->SetActive(config.shield != 0);
    }

    /// It goes down to the first blow, whatever the attack.
    void BeHit(const std::string&) override {
        _textShield->SetActive(false);
        RedEnemy::BeHit("");
    }

private:
    void OnAnimComplete(const TrackEntry& entry) override {
        using namespace GameConstant;
        if (entry.Name() == ANIM_ENEMY_HIT_SHIELD)
            Figure().Play(ANIM_ENEMY_IDLE_SHIELD_BROKEN);
        else if (entry.Name() == ANIM_ENEMY_IDLE_SHIELD_BROKEN)
            Figure().Play(ANIM_ENEMY_IDLE, true);
        else
            RedEnemy::OnAnimComplete(entry);
    }

    Handle<Label> _textShield;
};

VEX_COMPONENT(MinionShield);

} // namespace vex
