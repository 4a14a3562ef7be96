#include "engine/core/Assets.h"
#include "engine/core/Numbers.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "game/config/StringExtensions.h"
#include "game/tower/TowerTest.h"

#include <fmt/core.h>

namespace vex {
namespace {

class SlowTowerLevels : public TowerTest {
protected:
    static void ExpectWhollyInView(const Node& floor) {
        EXPECT_TRUE(Camera::View().Contains(floor.WorldRect().min) &&
                    Camera::View().Contains(floor.WorldRect().max))
            << floor.Path();
    }

    /// The roofs with their flags and the numbers on the plates of the castles played so far stay
    /// below the top menu. Those to come may pass behind it as the board climbs.
    static void ExpectCastlesClearOfTopMenu(int played) {
        const float menuBottom = World::Scene().At("top-menu").WorldRect().min.y;
        for (int castle = 0; castle <= played; ++castle) {
            const Node& root = World::Scene().At(fmt::format("castle-{}", castle));
            for (const Image* image : root.GetAllInChildren<Image>()) {
                const Node& node = image->Self();
                const Rect drawn = node.ToWorld().Bounds(image->Area());
                const bool shown = node.IsActive() && image->IsEnabled() &&
                                   drawn.Overlaps(Camera::View()) &&
                                   (node.name == "roof" || node.name == "plate");
                EXPECT_TRUE(!shown || drawn.max.y < menuBottom) << node.Path();
            }
        }
    }
};

TEST_F(SlowTowerLevels, EachIsWonByItsStoredOrder) {
    // Longer than a key takes to its lock, so the rescue time must also allow for some thought.
    constexpr float pause = 1;
    constexpr std::array<Vec2, 3> screens{{{1440, 1080}, {1920, 1080}, {2520, 1080}}};
    const Json orders = Assets::LoadJson("../winning-orders.json");
    ASSERT_EQ(Count(orders.Items()), MainModel::levelConfig.Count());

    for (int level = 0; level < MainModel::levelConfig.Count(); ++level) {
        SCOPED_TRACE("level " + std::to_string(level));
        Screen::SetSize(screens[level % screens.size()]);
        Start(level);
        if (level == MainModel::levelShowWatchAdSword)
            Tap("sword/event");
        for (const Json& drop : orders.Items()[level].Items()) {
            const int castle = drop.Items()[0].AsInt();
            const int floor = drop.Items()[1].AsInt();
            RunSeconds(pause);
            EXPECT_EQ(_wins, 0) << "won before the last drop";
            ExpectWhollyInView(Floor(floor, castle));
            ExpectCastlesClearOfTopMenu(castle);
            Meet(floor, castle);
        }
        RunSeconds(pause);
        EXPECT_EQ(_wins, 1);
        EXPECT_EQ(_losses, 0);
        EXPECT_EQ(ShownPower(), StringExtensions::FormatBigNumber(Hero().Health(), ","));
    }
}

} // namespace
} // namespace vex
