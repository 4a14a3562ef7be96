/*
 * Puts the camp and its popups on a canvas and works them by pointer. `Start` writes the army into
 * `MainModel` before it spawns the scene, and `At`, `List` and `Card` need that scene. The
 * gestures are made of `Press`, `Move` and `Release`, each of which runs at least one frame so
 * that the scene sees every step by itself.
 */
#pragma once

#include "engine/core/Text.h"
#include "engine/render/Camera.h"
#include "engine/ui/Input.h"
#include "engine/ui/RecyclingList.h"
#include "game/home/camp/Camp.h"
#include "game/hubs/MainController.h"
#include "support/HomeTest.h"

namespace vex {

/// The board and the barrack without the rest of the home screen. Troops are written as in a save.
class CampTest : public HomeTest {
protected:
    // An empty name between commas is an empty slot: "Archer-3,,Orc-1" gives three entries with a
    // null in the middle. One null at the end is dropped, so "Archer-3," gives a single entry.
    static TroopList Troops(std::string_view names) {
        TroopList troops;
        for (const std::string& name : Split(names, ','))
            troops.push_back(name.empty() ? nullptr : Troop(name));
        if (!troops.back())
            troops.pop_back();
        return troops;
    }

    static TroopList Board(std::string_view names) {
        TroopList camp = Troops(names);
        // Fills up with nulls to the 15 slots of the board; names beyond the fifteenth would be
        // cut off.
        camp.resize(15);
        return camp;
    }

    static void SetArmy(std::string_view camp, std::string_view barrack) {
        MainModel::campData = Board(camp);
        MainModel::barrackData = Troops(barrack);
        // The barrack is sorted after it is filled, so cards need not appear in the order in which
        // the names were written.
        MainModel::SortBarrackData();
        MainModel::isFirstTimeOpenBarrack = false;
    }

    void Start(std::string_view camp, std::string_view barrack = "") {
        SetArmy(camp, barrack);
        _scene = &Spawn(R"({"children": [
            {"template": "ui/canvas", "children": [{"template": "home/camp"}]},
            {"template": "common/money"},
            {"template": "common/popups", "args": {"camp": "camp"}}]})");
        RunFrames(2);
    }

    static void OpenBarrack() {
        MainController::OpenPopup(PopupType::Barrack);
        RunSeconds(0.4f);
    }

    Node& At(std::string_view path) const { return _scene->At(path); }
    RecyclingList& List() const { return At("Barrack/list").Require<RecyclingList>(); }
    static Node& Slot(int index) { return Camp::GetSlotTransform(index); }
    Node& Card(int index) const { return *List().CellAt(index); }
    // Goes by the middle of the node's rectangle, which need not be where its position lies.
    static Vec2 Pixel(const Node& node) { return Camera::WorldToScreen(node.WorldRect().Center()); }

    // The hold comes on top of the one frame that each press takes.
    static void Press(Vec2 pixel, float seconds = 0) {
        Input::Press(pixel);
        RunFrames();
        RunSeconds(seconds);
    }
    static void Move(Vec2 pixel) {
        Input::Move(pixel);
        RunFrames();
    }
    static void Release() {
        // Lets go wherever the last press or move left the pointer, so a drag ends on its target
        // without naming it again.
        Input::Release(Input::PointerPixel());
        RunFrames();
    }
    static void Tap(const Node& node, float seconds = 0) {
        Press(Pixel(node), seconds);
        Release();
    }
    static void Drag(int from, int to) {
        Press(Pixel(Slot(from)));
        Move(Pixel(Slot(to)));
        Release();
    }

    // Gives the slot numbers in rising order, whatever order the effects came on in.
    static std::vector<int> SlotsShowing(std::string_view effect) {
        std::vector<int> slots;
        for (int index = 0; index < 15; ++index)
            if (Slot(index).At(effect).IsActive())
                slots.push_back(index);
        return slots;
    }

    Handle<Node> _scene;
};

} // namespace vex
