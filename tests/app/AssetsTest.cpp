#include "engine/core/Assets.h"

#include "engine/animation/RigData.h"
#include "engine/audio/Sound.h"
#include "engine/core/Log.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"

namespace vex {
namespace {

/// The game's own loaders judge every asset: whatever they log fails the test.
class AssetsTest : public EngineTest {
protected:
    static void ForEach(const std::string& folder, void (*load)(const std::string& name),
                        std::string_view extension = ".json") {
        for (const std::string& name : Assets::List(folder, extension)) {
            Log::Guarded([&] { load(name); });
            for (const std::string& error : Log::TakeErrors())
                ADD_FAILURE() << folder << "/" << name << extension << ": " << error;
        }
    }

    static void Build(const Template& made) { made.Build(World::Scene()).DestroyNow(); }
};

TEST_F(AssetsTest, EverySceneBuilds) {
    ForEach("scenes", [](const std::string& name) { Build(Template::LoadScene(name)); });
}

TEST_F(AssetsTest, EveryTemplateThatStandsAloneBuilds) {
    ASSERT_FALSE(Assets::List("templates").empty());
    ForEach("templates", [](const std::string& name) {
        const bool isPiece = name.starts_with('_') || name.find("/_") != std::string::npos;
        if (!Assets::LoadJson("templates/" + name + ".json").Find("params") && !isPiece)
            Build(Template::Load(name));
    });
}

TEST_F(AssetsTest, EveryRigSoundAndClipLoads) {
    ASSERT_FALSE(Assets::List("rigs").empty());
    ForEach("rigs", [](const std::string& name) { RigData::Named(name); });
    ForEach(
        "sounds", [](const std::string& name) { Sound::Named(name); }, ".ogg");
    // What a clip names is checked where a template binds it to nodes.
    ForEach("clips", [](const std::string& name) { Assets::LoadJson("clips/" + name + ".json"); });
}

TEST_F(AssetsTest, EverySpriteHasItsPicture) {
    constexpr float kTiny = 0.01f;
    ForEach("sprites", [](const std::string& sheet) {
        const Json index = Assets::LoadJson("sprites/" + sheet + ".json");
        for (const auto& [name, entry] : index.Members()) {
            Atlas().Find(Sprite::Named(sheet + "/" + name), kTiny, 1);
        }
    });
}

} // namespace
} // namespace vex
