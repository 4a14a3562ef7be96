/*
 * Checks how scrambled asset bundles are loaded, shared, retried, cached and cleared. The real
 * tool packs one site, which the cases share. The fixture takes its own copy of the catalogue and
 * the bytes, so a case can change the options and load from the folder or from a local server with
 * prepared replies. A load is driven by frames through RunUntilDone or finished in one blocking
 * wait. Loaded bundles and the request limit outlive a test, so the destructor resets them.
 */
#include "engine/core/Assets.h"
#include "engine/storage/Profile.h"
#include "engine/storage/Settings.h"
#include "game/bundles/BundleCatalogue.h"
#include "game/bundles/BundleVersionCache.h"
#include "game/bundles/EncryptedBundleResource.h"
#include "game/bundles/EncryptedBundleUtils.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

#include <fmt/core.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <zip.h>

namespace vex {
namespace {

using namespace testing;
using Server = LoopbackServer;

/// The bundle "world-level-3", as the real tool packs it.
struct Site {
    Site() {
        std::filesystem::create_directories(folder.PathOf("world-level-3/maps"));
        folder.Write("world-level-3/maps/a.json", "[1, 2, 3]");
        // The application id must match the one in the settings, since a load under another id
        // fails.
        const std::string command =
            fmt::format("'{}' '{}/world-level-3' --out '{}' --application-id org.vexmarch.game",
                        Assets::PathOf("../pack_bundle.py"), folder.Path(), folder.Path());
        // An ASSERT cannot be used in a constructor, because it returns a value-less return from
        // the function, so this one reports and goes on.
        EXPECT_EQ(std::system(command.c_str()), 0);
    }

    std::string Read(const std::string& file) const {
        return (std::ostringstream() << std::ifstream(folder.PathOf(file)).rdbuf()).str();
    }

    TempFolder folder;
};

class Bundles : public EngineTest {
protected:
    ~Bundles() override {
        EncryptedBundleResource::ClearLevelBundle("");
        WebRequestQueue::SetMaxConcurrentRequests(WebRequestQueue::kDefaultMaxRequests);
    }

    static const Site& Packed() {
        // Built on first use and then kept, so the tool runs once per process.
        static const Site site;
        return site;
    }

    // The front item describes the one bundle. Changes go to this test's copy and not to the
    // shared site.
    Json& Location() { return locations.Items().front(); }
    void SetOption(const char* name, Json value) { Location().Find("options")->Set(name, value); }

    std::unique_ptr<ProvideHandle> Load(const std::string& root = Packed().folder.Path()) {
        return BundleCatalogue(locations, root).Load("world-level-3");
    }

    static void RunUntilDone(const ProvideHandle& load) {
        // The sleep gives the server real time to answer, which frames alone do not. The loop
        // gives up after 10,000 rounds without failing, so the caller has to check the result.
        for (int frame = 0; frame < 10'000 && !load.IsDone(); ++frame) {
            RunFrames();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    Json locations = Json::Parse(Packed().Read("catalogue.json"));
    const std::string bytes = Packed().Read("world-level-3.bundle");
};

TEST_F(Bundles, APackedFolderLoadsAndIsSharedUntilItIsUnloaded) {
    EXPECT_FALSE(AssetBundle::LoadFromMemory(bytes, 0)) << "the file is scrambled";
    const auto load = Load();
    const auto bundle = load->WaitForCompletion();
    ASSERT_TRUE(bundle);
    EXPECT_THAT(bundle->Find("maps/a.json"), Pointee(Eq("[1, 2, 3]")));
    EXPECT_THAT(load->resource->GetDownloadStatus(), FieldsAre(bytes.size(), bytes.size(), true));
    // While the first load is alive, another one gets the same bundle and not a copy.
    EXPECT_EQ(Load()->WaitForCompletion(), bundle);

    load->resource->Unload();
    // After the unloading, a load makes a new bundle, and the old pointer stays valid but reads as
    // not loaded.
    const auto again = Load()->WaitForCompletion();
    EXPECT_FALSE(bundle->IsLoaded());
    // The start of the name does not match the bundle, but its ending "level-3" does.
    EncryptedBundleResource::ClearLevelBundle("world-level");
    EXPECT_TRUE(again->IsLoaded());
    EncryptedBundleResource::ClearLevelBundle("level-3");
    EXPECT_FALSE(again->IsLoaded());
}

/// A scrambled archive of the given files, made without the tool, which packs only what it finds.
std::string ScrambledArchive(const std::map<std::string, std::string>& files) {
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, nullptr);
    // Closing the archive gives up its reference to the buffer. This extra one keeps the bytes
    // readable until the free at the end.
    zip_source_keep(buffer);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, nullptr);
    for (const auto& [name, content] : files)
        zip_file_add(archive, name.c_str(),
                     zip_source_buffer(archive, content.data(), content.size(), 0),
                     ZIP_FL_ENC_UTF_8);
    // The contents are read here and were not copied before, so the files must stay alive up to
    // this call.
    zip_close(archive);
    zip_source_open(buffer);
    // The position at the end gives the size. The source is then rewound for reading.
    zip_source_seek(buffer, 0, SEEK_END);
    std::string bytes(zip_source_tell(buffer), '\0');
    zip_source_seek(buffer, 0, SEEK_SET);
    zip_source_read(buffer, bytes.data(), bytes.size());
    zip_source_close(buffer);
    zip_source_free(buffer);
    // XOR undoes itself, so the function that decrypts also scrambles.
    return EncryptedBundleUtils::DecryptXOR(bytes);
}

TEST_F(Bundles, AnEntryNameNeverBecomesAPath) {
    const TempFolder site;
    // Two folders deep, so that "../../escaped.json" written as a path would land inside the site
    // and be counted below.
    std::filesystem::create_directories(site.PathOf("a/b"));
    site.Write("a/b/world-level-3.bundle",
               ScrambledArchive({{"../../escaped.json", "[4]"}, {"/absolute.json", "[5]"}}));
    // The archive is not the one that the catalogue describes, so its checksum must not be
    // compared.
    SetOption("crc", 0);
    const auto bundle = Load(site.PathOf("a/b"))->WaitForCompletion();
    ASSERT_TRUE(bundle);
    EXPECT_THAT(bundle->Find("../../escaped.json"), Pointee(Eq("[4]")));
    EXPECT_THAT(bundle->Find("/absolute.json"), Pointee(Eq("[5]")));
    const auto files = std::filesystem::recursive_directory_iterator(site.Path());
    // The one file is the bundle itself.
    EXPECT_EQ(std::ranges::count_if(files, [](const auto& file) { return file.is_regular_file(); }),
              1);
    EXPECT_FALSE(std::filesystem::exists("/absolute.json"));
}

TEST_F(Bundles, DamagedBytesOrAnotherKeyOrCrcGiveNoBundle) {
    std::string flipped = bytes;
    flipped[43] ^= 1;
    // One bit changed, the end cut off, and nothing at all. The three loads below get these
    // replies in turn.
    const Server server(
        {Server::Answer(flipped), Server::Answer(bytes.substr(0, 60)), Server::Answer("")});
    // The bytes in the folder are intact, so it is the wrong checksum alone that stops this load.
    SetOption("crc", 1);
    EXPECT_FALSE(Load()->WaitForCompletion());
    SetOption("crc", 0);
    for (int reply = 0; reply < 3; ++reply)
        EXPECT_FALSE(Load(server.Url(""))->WaitForCompletion()) << "reply " << reply;
    // The key depends on the application id, so even intact bytes give no bundle under another
    // one.
    Settings::Current().applicationId = "another.game";
    EXPECT_FALSE(Load()->WaitForCompletion());
}

TEST_F(Bundles, FailuresAreRetriedAsOftenAsAllowed) {
    // The first load uses up the 503, the broken connection and the good answer. The second meets
    // the 404 three times, as the last reply is repeated, which makes six requests.
    const Server server({Server::Answer("", 503), Server::HangUp(), Server::Answer(bytes),
                         Server::Answer("", 404)});
    const auto load = Load(server.Url(""));
    RunUntilDone(*load);
    EXPECT_TRUE(load->resource->GetAssetBundle());

    const auto failed = Load(server.Url(""));
    EXPECT_FALSE(failed->WaitForCompletion());
    EXPECT_EQ(server.RequestCount(), 6);
    const std::string url = server.Url("/world-level-3.bundle");
    EXPECT_EQ(failed->Error()->what(), "Unable to load asset bundle from : " + url);
    EXPECT_EQ(failed->Error()->webRequestResult->ToString(),
              "ProtocolError : HTTP status 404\nResponseCode : 404, Method : GET\nurl : " + url +
                  "\n");
}

TEST_F(Bundles, AStalledDownloadTimesOutInFramesAndInABlockingWait) {
    SetOption("timeout", 0.05);
    SetOption("retryCount", 1);
    for (const bool blocking : {false, true}) {
        // The server sends 20 bytes and then falls silent. Each way of waiting gets a fresh one.
        const Server server({Server::Stall(bytes, 20)});
        const auto load = Load(server.Url(""));
        if (blocking)
            load->WaitForCompletion();
        RunUntilDone(*load);
        ASSERT_TRUE(load->Error());
        EXPECT_EQ(load->Error()->webRequestResult->error, "Request timeout");
        EXPECT_TRUE(load->Error()->webRequestResult->ShouldRetryDownloadError());
    }
}

TEST(StallWatch, NeedsTheSecondsAndSevenFramesWithoutProgress) {
    StallWatch watch;
    // Six calls without progress are not enough, and the first 9 starts the wait afresh. Seven
    // more calls at 9 still give false, and the eighth gives true.
    for (const std::uint64_t downloaded : {0, 0, 0, 0, 0, 0, 9, 9, 9, 9, 9, 9, 9})
        EXPECT_FALSE(watch.HasStalled(downloaded, 5, 2));
    EXPECT_FALSE(watch.HasStalled(9, 5, 36));
    EXPECT_TRUE(watch.HasStalled(9, 5, 36));
}

TEST_F(Bundles, HopelessLocationsFailWithoutARetry) {
    const auto load = Load("gopher://nowhere");
    // The load is complete at once, without a frame having passed.
    EXPECT_TRUE(load->resource->WaitForCompletionHandler());
    EXPECT_EQ(load->Error()->webRequestResult->error, "Unsupported Protocol");

    Location().Take("options");
    EXPECT_THAT(Load()->Error()->what(), StartsWith("Invalid path in AssetBundleProvider: '"));
    Location().Set("provider", "Other");
    // An unknown provider throws from Load itself, while the failures above are reported through
    // the handle.
    EXPECT_THROW(Load(), DataError);
}

TEST_F(Bundles, ACachedVersionSparesTheDownloadAndIsClearedByAFailure) {
    const TempFolder profile;
    Profile::Open(profile.Path());
    const Server server({Server::Answer(bytes)});
    SetOption("retryCount", 0);
    SetOption("clearOtherCachedVersions", true);
    // A copy, because the handle that it comes from is gone at the end of the statement.
    const BundleRequestOptions version = *Load()->location.options;
    BundleRequestOptions older = version;
    // A hash that looks like a path must still work as a key of the cache.
    older.hash = "../../older";
    ASSERT_TRUE(BundleVersionCache::Add(version, bytes) && BundleVersionCache::Add(older, "old"));
    EXPECT_TRUE(Load(server.Url(""))->WaitForCompletion());
    // The cached version was used, and the other version was cleared, as the option asks.
    EXPECT_EQ(server.RequestCount(), 0);
    EXPECT_FALSE(BundleVersionCache::Holds(older));

    const Server failing({Server::Answer("", 500), Server::Answer(bytes)});
    // With nothing cached the load has to begin as a download. The version is added afterwards, so
    // that the 500 finds something to clear and earns the extra retry.
    BundleVersionCache::Clear(version);
    const auto load = Load(failing.Url(""));
    BundleVersionCache::Add(version, bytes);
    EXPECT_TRUE(load->WaitForCompletion()) << "one retry, though none is allowed";
    EXPECT_FALSE(BundleVersionCache::Holds(version));
}

TEST_F(Bundles, TheQueueStartsAWaitingRequestWhenAPlaceIsFree) {
    EXPECT_THROW(WebRequestQueue::SetMaxConcurrentRequests(0), std::invalid_argument);
    WebRequestQueue::SetMaxConcurrentRequests(1);
    // This reply does not finish, so it holds the single place and the other two loads wait.
    const Server server({Server::Stall()});
    auto stalled = Load(server.Url(""));
    const auto second = Load();
    const auto third = Load();
    RunFrames(10);
    EXPECT_FALSE(second->IsDone());

    // Destroying the handle gives up its request and frees the place.
    stalled.reset();
    RunUntilDone(*second);
    EXPECT_TRUE(second->resource->GetAssetBundle());
    EXPECT_TRUE(third->WaitForCompletion());
}

} // namespace
} // namespace vex
