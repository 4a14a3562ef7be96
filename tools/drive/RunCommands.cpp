// The commands that prepare, move on and end a run.

#include "drive/Commands.h"
#include "drive/Failure.h"
#include "drive/SavedValue.h"
#include "engine/core/Assets.h"
#include "engine/core/Flags.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/render/Canvas.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/storage/Profile.h"
#include "engine/storage/Settings.h"
#include "engine/storage/Store.h"

#include <fstream>

namespace vex {
namespace {

// Guards the commands that change what the game reads as it starts, such as the save and the
// remote values.
void RequireNotStarted(const Call& call) {
    if (call.driver.HasStarted())
        Fail("this only works before the game starts, or right after a restart");
}

void Preset(Call& call) {
    RequireNotStarted(call);
    SavedValue::Set(call.arguments[0], ValueOf(call.arguments[1]));
    std::string failure;
    // Subscribed before the flush, so that its outcome cannot be missed. The callback writes to a
    // local variable; the subscription is declared after that variable and so ends before it.
    const Subscription told = Store::onFlushed.Subscribe([&](auto& reason) { failure = reason; });
    Store::Flush();
    // The reason may be read only after the writes have finished; until then an empty one would
    // not yet mean success.
    Store::WaitForWrites();
    if (!failure.empty())
        Fail("cannot write the save: {}", failure);
}

/// Writes over the save the way a failing disk might, and opens it again.
void DamageSave(Call& call) {
    RequireNotStarted(call);
    const std::string path = Profile::PathOf("save.sqlite");
    // The store lets go of the file before it is overwritten, and opens it again afterwards to
    // meet the damage.
    Store::Close();
    // The stream is a temporary that closes at the end of this condition, so the bytes are in the
    // file before the store opens it.
    if (!(std::ofstream(path, std::ios::binary) << std::string(4096, '?')))
        Fail("cannot write {}", path);
    Store::Open(path);
}

void Remote(Call& call) {
    constexpr const char* file = "remote-config.json";
    RequireNotStarted(call);
    // Starts from the values already in the file, so several remote commands add up. With no file
    // yet, it starts from an empty object.
    Json values = Json::Parse(Profile::ReadFile(file).value_or("{}"));
    const Json value = ValueOf(call.arguments[1]);
    // A list or a record is stored as its JSON text, while numbers, texts, true, false and null
    // keep their own kind. So [1,2] becomes the string "[1,2]".
    values.Set(call.arguments[0], value.IsArray() || value.IsObject() ? value.Dump() : value);
    if (!(std::ofstream(Profile::PathOf(file)) << values.Dump() << std::endl))
        Fail("cannot write {}", file);
}

void Pin(Call& call) {
    RequireNotStarted(call);
    const std::string& asset = call.arguments[0];
    // The file is counted from the script that names it. It and the asset are both tested here, so
    // that a wrong name fails at this command and not when the game loads the asset.
    const std::string file = call.driver.script.Resolve(call.arguments[1]);
    if (!Assets::Exists(asset))
        Fail("no asset \"{}\"", asset);
    if (!std::ifstream(file))
        Fail("cannot read {}", file);
    Assets::Redirect(asset, file);
}

void Setting(Call& call) {
    Json values = Json::Parse("{}");
    // Read takes its values from a Source, so the single name and value are wrapped in an object
    // of their own first.
    values.Set(call.arguments[0], ValueOf(call.arguments[1]));
    Read(Source{values}, Settings::Current());
}

void JumpClock(Call& call) {
    const std::string& jump = call.arguments[0];
    // The sign is required, because the number is a distance from the present time and not a time
    // to set.
    if (!jump.starts_with('+') && !jump.starts_with('-'))
        Fail("usage: clock +SECONDS");
    // SecondsOf refuses negative numbers, so the sign is cut off first and put back as a factor:
    // "-90" becomes 90 times -1, or 90,000,000 microseconds back.
    const double seconds = SecondsOf(jump.substr(1)) * (jump.starts_with('-') ? -1 : 1);
    // Counted from the clock as it now stands, so jumps add up: "+60" twice moves it on by two
    // minutes.
    WallClock::Set(WallClock::UnixMicroseconds() + std::llround(seconds * 1e6));
}

// Gives the scene's canvas, and makes one in a new child node when there is none, so a template
// can be spawned on a canvas in a scene that lacks one.
Node& CanvasNode() {
    Canvas* canvas = World::Scene().GetInChildren<Canvas>();
    return (canvas ? *canvas : World::Scene().AddChild("canvas").Add<Canvas>()).Self();
}

void Spawn(Call& call) {
    call.driver.Game();
    const Json given = ValueOf(call.arguments[0]);
    // A JSON object is the template itself; another word is the name of one to load. A word that
    // opens like JSON but does not parse has already failed in ValueOf.
    const Template made =
        given.IsObject() ? Template::FromJson(given, "spawn") : Template::Load(call.arguments[0]);
    // Without a second word no parent is given. "canvas" is a reserved word here, so a node path
    // spelled just so cannot be reached this way.
    if (call.arguments.size() == 1)
        made.Instantiate();
    else if (call.arguments[1] == "canvas")
        made.Instantiate(CanvasNode());
    else
        made.Instantiate(World::Root().At(call.arguments[1]));
    call.driver.RunFrames(1);
}

void Quit(Call& call) {
    call.driver.Close();
    call.driver.Stop();
}

void Restart(Call& call) {
    call.driver.Close();
    call.driver.Restart();
}

void Seed(Call& call) {
    const std::optional<int> seed = ParseInt(call.arguments[0]);
    if (!seed)
        Fail("\"{}\" is not a whole number", call.arguments[0]);
    // The seed is set after this call, so whatever random numbers the call itself draws do not use
    // up the seeded sequence.
    call.driver.Game();
    // A negative seed is allowed and wraps round: -1 becomes 18446744073709551615.
    Random::Seed(static_cast<std::uint64_t>(*seed));
}

// Setting this constant up is what registers the commands, as the program's statics are
// initialised. Its value is not read afterwards, hence the attribute.
[[maybe_unused]] const bool kAdded = AddCommands({
    {"preset KEY JSON", Preset},
    {"damage-save", DamageSave},
    {"remote KEY JSON", Remote},
    {"pin ASSET FILE", Pin},
    {"setting NAME JSON", Setting},
    {"flag NAME JSON",
     [](Call& call) { Flags::Set(call.arguments[0], ValueOf(call.arguments[1])); }},
    {"include FILE", [](Call& call) { call.driver.script.Include(call.arguments[0]); }},
    {"wait SECONDS", [](Call& call) { call.driver.RunSeconds(SecondsOf(call.arguments[0])); }},
    {"clock +SECONDS", JumpClock},
    {"seed NUMBER", Seed},
    {"spawn TEMPLATE [PARENT]", Spawn},
    {"background", [](Call& call) { call.driver.Game().SetBackground(true); }},
    {"foreground", [](Call& call) { call.driver.Game().SetBackground(false); }},
    {"quit", Quit},
    {"restart", Restart},
    {"kill", [](Call& call) { call.driver.Kill(); }},
});

} // namespace
} // namespace vex
