/*
 * Loads the game's assets by folder and turns whatever is logged into test failures that name the
 * asset. Scenes and templates are built in a world, along with the templates found in their
 * fields, and the text of each one built is kept. The clip check then searches those texts, so it
 * depends on the builds before it.
 */
#include "engine/core/Assets.h"

#include "engine/animation/RigData.h"
#include "engine/audio/Sound.h"
#include "engine/core/Log.h"
#include "engine/render/Atlas.h"
#include "engine/scene/TemplateBuilder.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"

#include <set>

namespace vex {
namespace {

/// The game's own loaders judge every asset: whatever they log fails the test.
class AssetsTest : public EngineTest {
protected:
    // Takes the errors after each single load, so a failure points at its own asset and the loop
    // goes on to the next.
    static void ForEach(const std::string& folder, const auto& load,
                        std::string_view extension = ".json") {
        for (const std::string& name : Assets::List(folder, extension)) {
            Log::Guarded([&] { load(name); });
            for (const std::string& error : Log::TakeErrors())
                ADD_FAILURE() << folder << "/" << name << extension << ": " << error;
        }
    }

    /// Builds a template, and those in its fields.
    void Build(const Template& made) {
        // Noted before building, so a template that leads back to itself through its fields ends
        // the recursion here.
        if (!built.insert(made.Data().Dump()).second)
            return;
        // Fields are gathered first and built after the subscription has ended; otherwise the
        // nested builds would add to this list while it is being walked.
        std::vector<Template> inner;
        {
            const Subscription noting = TemplateBuilder::onTemplateField.Subscribe(
                [&](const Template& field) { inner.push_back(field); });
            made.Build(World::Scene()).DestroyNow();
        }
        for (const Template& field : inner)
            Build(field);
    }

    std::set<std::string> built;
};

TEST_F(AssetsTest, EverySceneAndTemplateBuildsAndEveryClipIsBoundByOne) {
    // With an empty list the loops below would pass without checking anything.
    ASSERT_FALSE(Assets::List("templates").empty());
    ForEach("scenes", [&](const std::string& name) { Build(Template::LoadScene(name)); });
    ForEach("templates", [&](const std::string& name) {
        // Pieces such as "_row" or "shop/_row", and templates with "params", are not built on
        // their own.
        const bool isPiece = name.starts_with('_') || name.find("/_") != std::string::npos;
        if (!Assets::LoadJson("templates/" + name + ".json").Find("params") && !isPiece)
            Build(Template::Load(name));
    });
    // What a clip names can only be checked against the nodes of a template.
    ForEach("clips", [&](const std::string& name) {
        EXPECT_TRUE(std::ranges::any_of(built,
                                        [&](const std::string& text) {
                                            // The quotes keep a clip "open" from being found
                                            // inside "reopen".
                                            return text.find('"' + name + '"') != std::string::npos;
                                        }))
            << "no template uses the clip " << name;
    });
}

TEST_F(AssetsTest, EveryRigAndSoundLoads) {
    ASSERT_FALSE(Assets::List("rigs").empty());
    ForEach("rigs", [](const std::string& name) { RigData::Named(name); });
    ForEach(
        "sounds", [](const std::string& name) { Sound::Named(name); }, ".ogg");
}

TEST_F(AssetsTest, EverySpriteHasItsPicture) {
    constexpr float kTiny = 0.01f;
    // Asks a fresh atlas for each sprite in the sheet's index, under the name sheet/name.
    ForEach("sprites", [](const std::string& sheet) {
        const Json index = Assets::LoadJson("sprites/" + sheet + ".json");
        Atlas atlas;
        for (const auto& [name, entry] : index.Members()) {
            atlas.Find(Sprite::Named(sheet + "/" + name), kTiny, 1);
        }
        atlas.TakeUploads();
    });
}

} // namespace
} // namespace vex
