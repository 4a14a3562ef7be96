#pragma once

#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "game/config/Counts.h"
#include "game/config/NumberList.h"

namespace vex {

struct ListMissionConfig;

/// The daily and the weekly missions, on a tab each. Its rows exist only while it is shown.
class PageMission : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    /// What can be claimed goes to the top.
    void LoadRows(Node& content, const ListMissionConfig& missions, const Counts& stats,
                  const NumberList& claimed);
    void CheckNotiTab();
    void TabOnClick(int id);

    /// Daily, then weekly.
    std::vector<Handle<Node>> _pages;
    std::vector<Handle<Node>> _tabs;
    Color _textColorActiveTab;
    Template _objectItemMission;
    Handle<Node> _contentDaily;
    Handle<Node> _contentWeekly;
};

} // namespace vex
