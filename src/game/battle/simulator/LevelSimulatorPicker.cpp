/*
 * Lets the user switch between normal and boss mode and enter a level number. The mode is written
 * to `Simulator::gameMode` at once, while the level takes effect only when OK passes it to
 * `Simulator::Load`, which reloads the scene.
 */
#include "engine/core/Numbers.h"
#include "engine/core/RunValue.h"
#include "engine/core/Text.h"
#include "engine/render/Label.h"
#include "engine/ui/InputField.h"
#include "game/battle/simulator/Simulator.h"
#include "game/state/model/ConfigModel.h"

namespace vex {

/// The panel in which the simulator's mode and level are chosen.
class LevelSimulatorPicker : public Component {
public:
    void Describe(Fields& fields) override {
        fields("fieldLevel", _fieldLevel);
        fields("msg", _msg);
        fields("msgMode", _msgMode);
        fields.Handler("OnModeChange", this, &LevelSimulatorPicker::OnModeChange);
        fields.Handler("OKOnClick", this, &LevelSimulatorPicker::OKOnClick);
        fields.Handler("CloseOnClick", this, &LevelSimulatorPicker::CloseOnClick);
    }

private:
    static bool IsBossMode() { return Simulator::gameMode == GameMode::Boss; }

    // The mode outlasts a reload, so the label is brought up to date whenever the panel opens.
    void OnEnabled() override { ShowMode(); }
    void ShowMode() { _msgMode->text = "Game Mode: " + ToString(Simulator::gameMode); }
    void CloseOnClick() { SetActive(false); }

    // Closing the panel does not undo the switch: the next load of the scene uses the new mode,
    // whatever starts it.
    void OnModeChange() {
        Simulator::gameMode = IsBossMode() ? GameMode::Normal : GameMode::Boss;
        ShowMode();
    }

    void OKOnClick() {
        const std::string& text = _fieldLevel->Text();
        // An empty field repeats the last valid entry. Text that is no number leaves the panel
        // open and the message as it was.
        const std::optional<int> entry = text.empty() ? _levelPicked : ParseInt(text);
        if (!entry)
            return;
        const auto& templates = IsBossMode() ? ConfigModel::bossLevelConfig.levels
                                             : ConfigModel::battleLevelConfig.levels;
        // Levels count from 0, so 10 templates allow 0 to 9. The remembered entry is checked too,
        // because both modes share it and their lists can differ in length.
        if (*entry < 0 || *entry >= Count(templates)) {
            _msg->text = IsBossMode() ? "Boss level is not valid" : "Level is not valid";
            return;
        }
        _levelPicked = *entry;
        Simulator::Load(_levelPicked);
        SetActive(false);
    }

    /// The last valid entry, which an empty field stands for. It outlasts the reload.
    static inline int& _levelPicked = RunValue(0);

    Handle<InputField> _fieldLevel;
    Handle<Label> _msg;
    Handle<Label> _msgMode;
};

VEX_COMPONENT(LevelSimulatorPicker);

} // namespace vex
