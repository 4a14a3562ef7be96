/*
 * Checks drawing at each stage from a sprite's pixels to a saved screenshot. Scenes are spawned
 * from JSON; a DrawList turns them into a mesh whose batches name atlas pages, and a Renderer
 * gives those pages textures. Tests of geometry use the fixture's own atlas and list and need no
 * window, while tests of textures run a Renderer on a small software or offscreen screen. With an
 * atlas alone, a frame is a round of Find calls followed by TakeUploads, and a large picture needs
 * more than one such round to appear in full. Many tests therefore depend on how many frames they
 * draw and on when they raise the popup and scene events.
 */
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawOrder.h"
#include "engine/render/Font.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteData.h"
#include "engine/scene/World.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <limits>
#include <map>
#include <set>
#include <thread>

namespace vex {
namespace {

/// Remembers how large its node was when it was created.
class SizeProbe : public Component {
public:
    Vec2 worldSize;

private:
    // Runs as the node is created, so the size is the one that a component's first hook sees,
    // before any frame has run.
    void OnCreated() override { worldSize = Self().WorldRect().Size(); }
};

// Lets the scenes below ask for the probe by name in their JSON.
VEX_COMPONENT(SizeProbe);

/// A small screen drawn by SDL's own renderer.
struct SoftwareScreen {
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

    // 64 x 36 has the shape of the canvas's 1920 x 1080 reference, so 30 canvas units make one
    // pixel on this screen.
    SoftwareScreen() { Screen::SetSize({64, 36}); }

    // Declared before the renderer that draws on it: members are destroyed in reverse order, so
    // the renderer goes first.
    Surface surface{SDL_CreateRGBSurfaceWithFormat(0, 64, 36, 32, SDL_PIXELFORMAT_RGBA32),
                    SDL_FreeSurface};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> target{
        SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer};
};

/// The game's own renderer in a small offscreen window: unlike SDL's software renderer, it
/// filters, so that the seams of a quad drawn in parts would show.
struct GlScreen {
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 180;

    // 320 x 180 makes one pixel of 6 canvas units, so a panel of 1200 x 900 units covers 200 x 150
    // pixels.
    GlScreen() { Screen::SetSize({kWidth, kHeight}); }

    /// One window serves the whole run, since the graphics driver would leave behind some of
    /// what it takes were its window closed.
    static SDL_Renderer* Target() {
        // Made at the first call and never deleted, so each GlScreen draws into the same window
        // with a renderer of its own.
        static const Window* const window =
            new Window(Window::Kind::Offscreen, "drawing", kWidth, kHeight);
        return window->Target();
    }

    std::vector<Rgba> Shot() const {
        std::vector<Rgba> pixels(kWidth * kHeight);
        // The pitch leaves no gap between rows, so pixel (x, y) is at y * kWidth + x, counted from
        // the top left.
        SDL_RenderReadPixels(Target(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(),
                             kWidth * sizeof(Rgba));
        return pixels;
    }

    /// Draws a frame, and gives the pixels of it that were drawn without blending.
    float OpaqueArea() {
        // Each call draws a frame of its own, so calling it twice also moves the renderer on by
        // two frames.
        renderer.DrawFrame();
        const Mesh& mesh = renderer.List().Frame();
        float area = 0;
        for (const Mesh::Batch& batch : mesh.Batches()) {
            // Indices count from the batch's first vertex, so both offsets are needed to find a
            // corner.
            const auto at = [&](int i) {
                return mesh.Vertices()[batch.firstVertex + mesh.Indices()[batch.firstIndex + i]]
                    .position;
            };
            // Every three indices are a triangle, whose area is half the determinant of two of its
            // sides. A blended batch ends the loop before its first triangle.
            for (int i = 0; batch.opaque && i < batch.indexCount; i += 3)
                area += std::abs(Affine{at(i + 1) - at(i), at(i + 2) - at(i)}.Determinant()) / 2;
        }
        return area;
    }

    Renderer renderer{Target()};
};

class Drawing : public EngineTest {
protected:
    /// A node on a canvas whose units are pixels.
    static Node& OnCanvas(std::string_view nodes) {
        // The text may hold several sibling nodes separated by commas, but only the first is
        // returned. Destroying that one leaves its canvas and its siblings in the scene.
        return Spawn(fmt::format(R"({{"Canvas": {{}}, "children": [{}]}})", nodes)).Child(0);
    }

    /// Letters as large as the atlas draws them and a size smaller, outlined and plain, which fill
    /// two shared pages.
    static Node& PagesOfLetters() {
        // The quote and the backslash are left out because they would need escaping inside the
        // JSON string. That leaves 92 of the 94 characters.
        std::string letters;
        for (char letter = '!'; letter <= '~'; ++letter)
            if (letter != '"' && letter != '\\')
                letters += letter;
        // Shrinking is off so that the letters keep their size although the box is far too small
        // for them. The bool is formatted as true or false, which is also how JSON spells it.
        const auto label = [&](int size, bool outline) {
            return fmt::format(R"({{"size": 1000, "Label": {{"text": "{}", "size": {}, )"
                               R"("shrink": false, "outline": {}}}}})",
                               letters, size, outline);
        };
        return OnCanvas(fmt::format(R"({{"children": [{}, {}, {}, {}]}})", label(8000, true),
                                    label(8000, false), label(5500, true), label(5500, false)));
    }

    // Lays out the current scene in the fixture's atlas without taking uploads, so no pixels are
    // needed. The reference is to the list's own mesh, which the next Build replaces; a test that
    // needs the vertices for longer copies them.
    const Mesh& Build() {
        _list.Build(_atlas);
        return _list.Frame();
    }

    /// The picture on a canvas of the software screen, at the size that it was made for.
    static Node& AtFullSize(const SpriteData& picture) {
        // The canvas's reference height to the small screen's.
        constexpr int unitsToAPixel = 1080 / 36;
        // A picture 1000 pixels wide gets 30,000 units, which the 64-pixel screen turns back into
        // 1000 pixels. Much of it lies off the screen, but the atlas is asked for its full size.
        return OnCanvas(fmt::format(R"({{"size": [{}, {}], "Image": {{"sprite": "{}"}}}})",
                                    picture.width * unitsToAPixel, picture.height * unitsToAPixel,
                                    picture.name));
    }

    /// The textures of pages of their own that the last frame drew from.
    static std::set<SDL_Texture*> OwnTextures(const Renderer& renderer) {
        std::set<SDL_Texture*> textures;
        for (const Mesh::Batch& batch : renderer.List().Frame().Batches()) {
            SDL_Texture* const texture = renderer.TextureOf(batch.page);
            int width = 0;
            SDL_QueryTexture(texture, nullptr, nullptr, &width, nullptr);
            // A shared page is kPageSide wide, so another width marks a texture made for one
            // picture. The set counts a texture once however many batches draw from it.
            if (width != Atlas::kPageSide)
                textures.insert(texture);
        }
        return textures;
    }

    /// The pixels that the frame's triangles cover, counting overlaps twice.
    float DrawnArea() {
        const Mesh& mesh = Build();
        float area = 0;
        for (const Mesh::Batch& batch : mesh.Batches()) {
            const auto at = [&](int i) {
                return mesh.Vertices()[batch.firstVertex + mesh.Indices()[batch.firstIndex + i]]
                    .position;
            };
            for (int i = 0; i < batch.indexCount; i += 3)
                area += std::abs(Affine{at(i + 1) - at(i), at(i + 2) - at(i)}.Determinant()) / 2;
        }
        return area;
    }

    Atlas _atlas;
    DrawList _list;
};

TEST_F(Drawing, CoversWhatFitFillAndMasksLeave) {
    // Each scene comes with the area it should cover, in pixels; a node without a size is 100 x
    // 100. A quarter of a 400 x 30 bar gives 100 x 30, and the image at x = 1100 starts at 1000,
    // past the screen's edge at 960. Masks from -100 to 100 and from 50 to 250 share a strip 50
    // wide. An ellipse of size 0 cuts nothing out of a cutout but hides a plain image entirely.
    const std::pair<const char*, float> cases[] = {
        {R"({"Image": {"sprite": "ui/icons/coin"}})", 100 * 100},
        {R"({"size": [300, 50], "Image": {"sprite": "ui/icons/coin", "fit": "Contain"}})", 50 * 50},
        {R"({"size": [250, 130], "Image": {"sprite": "ui/icons/coin", "tiled": true}})", 250 * 130},
        {R"({"size": 20, "Image": {"sprite": "ui/buttons/green"}})", 20 * 20},
        {R"({"size": [400, 30], "Image": {"sprite": "ui/bars/fill-red", "fill": 0.25}})", 100 * 30},
        {R"({"size": 200, "Image": {"fillFrom": "Radial", "fill": 0.625}})", 200 * 200 * 0.625f},
        {R"({"size": 200, "at": [1100, 0], "Image": {}})", 0},
        {R"({"size": 200, "Image": {}, "Group": {"alpha": 0}})", 0},
        {R"({"size": 50, "scale": [-2, 2], "rotation": 30, "Mask": {},
             "children": [{"size": 500, "order": 5, "Image": {}}]})",
         100 * 100},
        {R"({"size": 200, "Mask": {}, "children": [{"size": 200, "at": [150, 0], "Mask": {},
             "children": [{"size": 900, "Image": {}}]}]})",
         50 * 200},
        {R"({"size": 200, "Mask": {"shape": "Ellipse"},
             "children": [{"size": 400, "Image": {"cutout": true}}]})",
         400 * 400 - 3.1416f * 100 * 100},
        {R"({"size": 0, "Mask": {"shape": "Ellipse"},
             "children": [{"size": 400, "Image": {"cutout": true}}, {"size": 90, "Image": {}}]})",
         400 * 400},
    };
    for (const auto& [json, area] : cases) {
        Node& node = OnCanvas(json);
        // The tolerance is a thousandth of the area, so a scene that should draw nothing must give
        // exactly 0.
        EXPECT_NEAR(DrawnArea(), area, area * 0.001f) << json;
        // The next scene's area would otherwise include this one.
        node.DestroyNow();
    }
}

TEST_F(Drawing, OrderIsAbsoluteAndInheritedAndTiesGoByTheTree) {
    // The red values number the images in the order expected. "c" goes first by its own -1
    // although its parent has 2, "d" follows with 0, then "a", and "b" after it because it
    // inherits the 2 and comes later in the tree. The inactive "e" is left out.
    OnCanvas(R"({"name": "a", "order": 2, "size": 9, "Image": {"color": "#030000"}, "children": [
                    {"name": "b", "size": 9, "Image": {"color": "#040000"}},
                    {"name": "c", "order": -1, "size": 9, "Image": {"color": "#010000"}}]},
                {"name": "d", "size": 9, "Image": {"color": "#020000"}},
                {"name": "e", "active": false, "size": 9, "Image": {}})");
    std::string names;
    for (const Node* node : NodesInDrawOrder())
        names += node->Get<Image>() ? node->name : "";
    EXPECT_EQ(names, "cdab");
    const auto vertices = Build().Vertices();
    // Four images of four vertices each; the first vertex of each carries the image's number in
    // its red channel.
    ASSERT_EQ(vertices.size(), 16u);
    for (int quad = 0; quad < 4; ++quad)
        EXPECT_EQ(vertices[quad * 4].color[0], quad + 1);
}

TEST_F(Drawing, SpritesTextMasksAndAddedLightShareOneDrawCall) {
    OnCanvas(R"({"size": 300, "Group": {"alpha": 0.5}, "Mask": {}, "children": [
        {"Image": {"sprite": "ui/icons/coin", "color": "#ff000080", "additive": true}},
        {"Label": {"text": "12"}}, {"size": 50, "Image": {}}]})");
    const Mesh& mesh = Build();
    EXPECT_EQ(mesh.Batches().size(), 1u);
    // Colours are multiplied by their alpha: 0x80 is about 0.5, and the group's 0.5 makes it a
    // quarter, so red is 64. Added light has an alpha of 0, which lets it share a blend mode with
    // the rest. The white image, at the group's half, has 128 throughout.
    EXPECT_EQ(mesh.Vertices().front().color, (Rgba{64, 0, 0, 0}));
    EXPECT_EQ(mesh.Vertices().back().color, (Rgba{128, 128, 128, 128}));
}

TEST_F(Drawing, TheAtlasMakesEachSizeOfAPictureOnce) {
    const Sprite coin = Sprite::Named("ui/icons/coin");
    // Scales 2 and 3 use one copy, 0.6 and 0.7 another half as wide. Mixing their order shows that
    // a copy is found again after a different one was made.
    for (const float scale : {2.0f, 0.6f, 3.0f, 0.7f})
        _atlas.Find(coin, scale, 1);
    const std::vector<Atlas::Upload> uploads = _atlas.TakeUploads();
    ASSERT_EQ(uploads.size(), 2u);
    // Each upload has a border of one pixel on either side, which is taken off before the widths
    // are compared.
    EXPECT_EQ(uploads[0].pixels.width - 2, 2 * (uploads[1].pixels.width - 2));

    // A last argument of 0 makes a separate copy without colour, so red equals blue in each pixel.
    // The earlier uploads have been taken, which makes this one the first in the list.
    _atlas.Find(coin, 2, 0);
    EXPECT_TRUE(std::ranges::all_of(_atlas.TakeUploads().at(0).pixels.data,
                                    [](Rgba pixel) { return pixel[0] == pixel[2]; }));
}

TEST_F(Drawing, SpritesReadSideBySideMatchThoseReadOneByOne) {
    const Json sheet = Assets::LoadJson("sprites/ui/icons.json");
    Atlas oneByOne;
    std::vector<Atlas::Upload> alone;
    for (const auto& [name, entry] : sheet.Members()) {
        // This atlas gathers all its requests for a single TakeUploads, so the pictures can be
        // read together. The other one is emptied after each request and reads them one at a time.
        _atlas.Find(Sprite::Named("ui/icons/" + name), 0.5f, 1);
        oneByOne.Find(Sprite::Named("ui/icons/" + name), 0.5f, 1);
        for (Atlas::Upload& upload : oneByOne.TakeUploads())
            alone.push_back(std::move(upload));
    }
    const std::vector<Atlas::Upload> together = _atlas.TakeUploads();
    // There must be enough pictures for reading side by side to matter; with only a few, the
    // comparison would show little.
    ASSERT_GT(together.size(), 16u);
    ASSERT_EQ(together.size(), alone.size());
    for (std::size_t i = 0; i < together.size(); ++i) {
        // Places are compared as well as pixels, so the order in which reads finish must not
        // change where a picture lies or when it is handed out.
        EXPECT_EQ(std::tie(together[i].page, together[i].x, together[i].y),
                  std::tie(alone[i].page, alone[i].x, alone[i].y));
        EXPECT_EQ(together[i].pixels.data, alone[i].pixels.data) << i;
    }
}

TEST_F(Drawing, AnAtlasEmptiedWhileItReadsStartsClean) {
    const Json sheet = Assets::LoadJson("sprites/ui/icons.json");
    for (const auto& [name, entry] : sheet.Members())
        _atlas.Find(Sprite::Named("ui/icons/" + name), 0.5f, 1);
    // Replaces the atlas while its pictures are still waiting to be taken. None of them may turn
    // up in the new one.
    _atlas = {};
    EXPECT_TRUE(_atlas.TakeUploads().empty());

    _atlas.Find(Sprite::Named("ui/icons/coin"), 0.5f, 1);
    const std::vector<Atlas::Upload> uploads = _atlas.TakeUploads();
    ASSERT_EQ(uploads.size(), 1u);
    // An upload of the right count could still be blank, so at least one pixel must have some
    // alpha.
    EXPECT_TRUE(std::ranges::any_of(uploads[0].pixels.data, [](Rgba pixel) { return pixel[3]; }));
}

TEST_F(Drawing, AnOpaqueCoreKeepsAPixelClearOfWhatIsNotOpaque) {
    // Rows from the top: '#' opaque, '+' nearly, '.' clear.
    const std::pair<std::vector<std::string>, Rect> cases[] = {
        {{"#####", "#####", "#####", "#####"}, {{1, 1}, {4, 3}}},
        {{"......", ".####.", ".####.", ".####.", ".####.", "......"}, {{2, 2}, {4, 4}}},
        {{"#######", "#######", "###+###", "#######"}, {}},
        {{"+####+", "######", "######", "######", "+####+"}, {{1, 2}, {5, 3}}},
        {{".###.", ".###.", ".###."}, {{2, 1}, {3, 2}}},
        {{".##.", ".##.", ".##."}, {}},
        {{"###.", "####", "####", "####", "####"}, {{1, 2}, {3, 4}}},
    };
    // The core is the opaque block less one pixel on each side, with y counted from the top. For
    // "###." above four full rows, the block is rows 1 to 4 and the core runs from (1, 2) to (3,
    // 4). A block two pixels wide, as in ".##.", leaves nothing, and an empty Rect stands for
    // that.
    for (const auto& [rows, core] : cases) {
        Pixels pixels(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
        for (int y = 0; y < pixels.height; ++y)
            for (int x = 0; x < pixels.width; ++x)
                pixels.At(x, y)[3] = rows[y][x] == '#' ? 255 : rows[y][x] == '+' ? 254 : 0;
        const Rect found = pixels.OpaqueCore();
        EXPECT_EQ(std::tie(found.min, found.max), std::tie(core.min, core.max)) << rows[0];
    }
}

TEST_F(Drawing, APictureReadInBandsIsOpaqueWhereItsBandsAgree) {
    // Rows from the top, in bands of two: '#' opaque, '+' nearly, '.' clear.
    const std::pair<std::vector<std::string>, Rect> cases[] = {
        {{"######", "######", "######", "######", "######", "######"}, {{1, 1}, {5, 5}}},
        {{"+#####", "######", "######", "######", "######", "######"}, {{1, 3}, {5, 5}}},
        {{"######", "######", ".####.", ".####.", "######", "######"}, {{2, 1}, {4, 5}}},
        {{"######", "######", "######", ".#####", "######", "#####+"}, {{2, 1}, {5, 3}}},
        {{"######", "######", "###.##", "######", "######", "######"}, {}},
        {{"..#...", "..#...", "..#...", "..#..."}, {}},
        {{"######", "######", ".....", "######"}, {}},
    };
    for (const auto& [rows, core] : cases) {
        std::vector<Rect> columns;
        // Bands are two rows high, so each case needs an even number of rows. Where the middle
        // band is opaque only in columns 1 to 4, the whole is cut to those columns, and a pixel
        // less on each side gives (2, 1) to (4, 5).
        for (std::size_t top = 0; top < rows.size(); top += 2) {
            Pixels band(static_cast<int>(rows[0].size()), 2);
            for (int y = 0; y < band.height; ++y)
                for (int x = 0; x < band.width; ++x) {
                    // A row may be shorter than the first one; what it lacks is read as clear.
                    const char shade = x < std::ssize(rows[top + y]) ? rows[top + y][x] : '.';
                    band.At(x, y)[3] = shade == '#' ? 255 : shade == '+' ? 254 : 0;
                }
            columns.push_back(band.OpaqueColumns());
        }
        // Only the columns found in each band are passed on, not its pixels, so the core has to
        // come from those alone.
        const Rect found = Pixels::CoreOfBands(columns);
        EXPECT_EQ(std::tie(found.min, found.max), std::tie(core.min, core.max)) << rows[0];
    }
}

TEST_F(Drawing, ALargeOpaquePictureIsOpaqueOnceReadAndWhileATextureHoldsIt) {
    const SpriteData& camp = Sprite::Named("scenery/meadow/camp").Data();
    const Sprite sprite = Sprite::Named(camp.name);
    // Pixels to a unit of the picture's box, which is the scale at which one pixel of the picture
    // fills one on the screen.
    const float fullSize = camp.width / camp.box.Size().x;
    // A smaller copy stands in for the first frame, and the large one is read for the second.
    for (int frame = 0; frame < 2; ++frame) {
        // The opaque part stays empty in the second round too: Find answers before TakeUploads has
        // read the large copy, so its core is known only from the third round on.
        EXPECT_EQ(_atlas.Find(sprite, fullSize, 1).opaque.Size().x, 0) << frame;
        _atlas.TakeUploads();
    }
    const AtlasRegion read = _atlas.Find(sprite, fullSize, 1);
    // The core is given as fractions of the picture, so this product is the share of its area that
    // needs no blending.
    EXPECT_GT(read.opaque.Size().x * read.opaque.Size().y, 0.9f);
    // Every pixel that filtering reads for it is opaque.
    const Pixels pixels = Pixels::Load(camp.texture, camp.width, camp.height, 0);
    const Vec2 size(pixels.width, pixels.height);
    // Filtering also reads the neighbours of a pixel, so the block is widened by one on each side
    // before it is checked.
    const Vec2 from = glm::floor(read.opaque.min * size) - 1.0f;
    const Vec2 to = glm::ceil(read.opaque.max * size) + 1.0f;
    // The region's y runs up while rows of pixels run down, hence the subtraction. In a picture
    // 100 high, a block from 9 to 91 covers rows 9 to 90.
    for (int y = static_cast<int>(size.y - to.y); y < static_cast<int>(size.y - from.y); ++y)
        for (int x = static_cast<int>(from.x); x < static_cast<int>(to.x); ++x)
            ASSERT_EQ(pixels.At(x, y)[3], 255) << x << ", " << y;

    _atlas.Empty();
    // Tells the emptied atlas that a texture still has this picture. Find must then give a held
    // page and the same core, although the picture was not read again.
    _atlas.Hold({{camp.imageNumber, 0, 6}});
    const AtlasRegion held = _atlas.Find(sprite, fullSize, 1);
    EXPECT_TRUE(_atlas.Pages()[held.page].held);
    EXPECT_EQ(std::tie(held.opaque.min, held.opaque.max),
              std::tie(read.opaque.min, read.opaque.max));
}

TEST_F(Drawing, AWideOpaquePartIsDrawnWithoutBlendingAndLooksTheSame) {
    GlScreen screen;
    // A popup's panel over a translucent backdrop: 200 x 150 pixels, its rim translucent.
    const std::string backdrop = R"({"anchor": "fill", "Image": {"color": "#3366cc80"}})";
    const auto panel = [](std::string_view more) {
        return fmt::format(R"({{"size": [1200, 900], "Image": {{"sprite": "ui/panels/popup"{}}}}})",
                           more);
    };
    // The flag says whether an opaque part is expected. A panel filled to 0.7 of its 200 pixels or
    // 0.6 of its 150 still has a wide one, and so has a masked panel. A translucent tint or added
    // light must blend everywhere, and a panel only 50 pixels wide is too narrow to be worth
    // splitting.
    const std::pair<std::string, bool> cases[] = {
        {panel(""), true},
        {panel(R"(, "fill": 0.7, "fillFrom": "Right")"), true},
        {panel(R"(, "fill": 0.6, "fillFrom": "Bottom")"), true},
        {R"({"size": 1200, "Mask": {}, "children": [)" + panel("") + "]}", true},
        {panel(R"(, "color": "#ffffffee")"), false},
        {panel(R"(, "additive": true)"), false},
        {R"({"size": [300, 900], "Image": {"sprite": "ui/panels/popup"}})", false},
    };
    for (const auto& [json, opaque] : cases) {
        Node& under = OnCanvas(backdrop);
        // Spawned after the backdrop, so it is drawn over it; the translucent backdrop makes a
        // wrongly blended pixel visible.
        Node& over = OnCanvas(json);
        // The first frame reads the pixels, and draws them all blended.
        EXPECT_EQ(screen.OpaqueArea(), 0) << json;
        const std::vector<Rgba> blended = screen.Shot();
        // The second frame knows the panel's core. More than 80 x 80 = 6400 of the panel's 30,000
        // pixels must then be drawn without blending, or none near that many where no split is
        // expected.
        EXPECT_EQ(screen.OpaqueArea() > 80 * 80, opaque) << json;
        // Where the parts meet, their texture coordinates may differ in the last bit.
        const std::vector<Rgba> parts = screen.Shot();
        int most = 0;
        for (std::size_t i = 0; i < parts.size(); ++i)
            for (int c = 0; c < 4; ++c)
                most = std::max(most, std::abs(parts[i][c] - blended[i][c]));
        EXPECT_LE(most, 1) << json;
        under.DestroyNow();
        over.DestroyNow();
        // Makes the next case read its pixels again, so that its first frame is once more blended
        // throughout and can serve as the reference.
        screen.renderer.DropTextures();
    }
}

TEST_F(Drawing, AClosedIrisHidesTheSceneWithoutBlendingAndAnOpenOneKeepsItsSoftEdge) {
    GlScreen screen;
    constexpr float whole = GlScreen::kWidth * GlScreen::kHeight;
    OnCanvas(R"({"anchor": "fill", "Image": {"color": "#ff0000"}})");
    Node& iris = OnCanvas(R"({"size": 0, "Mask": {"shape": "Ellipse"},
        "children": [{"size": 4000, "Image": {"color": "#33245c", "cutout": true}}]})");
    // The red background fills the screen once and the closed cover at least once more, both
    // without blending.
    EXPECT_GE(screen.OpaqueArea(), 2 * whole);
    const Rgba plum{0x33, 0x24, 0x5c, 255};
    EXPECT_TRUE(std::ranges::all_of(screen.Shot(), [&](Rgba pixel) { return pixel == plum; }));

    iris.SetSize({600, 600});
    // The hole is now 600 / 6 = 100 pixels wide. The area falls back to the background's alone, so
    // the whole cover is blended, which its soft edge needs.
    EXPECT_EQ(screen.OpaqueArea(), whole);
    const std::vector<Rgba> open = screen.Shot();
    // The pixel in the middle of the screen lies inside the hole and shows the background
    // unchanged.
    EXPECT_EQ(open[GlScreen::kHeight / 2 * GlScreen::kWidth + GlScreen::kWidth / 2],
              (Rgba{255, 0, 0, 255}));
    EXPECT_TRUE(std::ranges::any_of(open, [](Rgba pixel) {
        // Red is 51 in the cover and 255 behind it. A value well between the two, from 60 to 246,
        // can only come from an edge that mixes them.
        return pixel[0] > 0x33 + 8 && pixel[0] < 255 - 8;
    })) << "the hole's edge is hard";
}

TEST_F(Drawing, AnOutlinedLetterIsHollowAndItsPlainOneFilled) {
    const Atlas::Glyph plain = _atlas.FindGlyph(U'O', 64, false);
    const Atlas::Glyph outlined = _atlas.FindGlyph(U'O', 64, true);
    const std::vector<Atlas::Upload> uploads = _atlas.TakeUploads();
    ASSERT_EQ(uploads.size(), 2u);
    // Uploads come in the order in which the glyphs were asked for: the plain one first, then the
    // outlined one. Padded adds the border that an upload has around its picture.
    EXPECT_EQ(uploads[0].pixels.data, Font::Rasterize(U'O', 64, false).Padded().data);
    const Pixels filled = Font::Rasterize(U'O', 64, true);
    const Pixels outline = Font::Outline(filled, 64);
    EXPECT_EQ(uploads[1].pixels.data, outline.Padded().data);
    EXPECT_NE(outline.data, filled.data);
    // The outline reaches past the plain letter on both sides, so the area to draw has to grow
    // with it.
    EXPECT_LT(outlined.area.min.x, plain.area.min.x);
    EXPECT_GT(outlined.area.max.x, plain.area.max.x);

    // A fresh atlas, as each scene has, draws the same letters again.
    _atlas = {};
    for (const bool outlining : {false, true}) {
        const Atlas::Glyph again = _atlas.FindGlyph(U'O', 64, outlining);
        const Atlas::Glyph& before = outlining ? outlined : plain;
        // The areas are compared within a tolerance, while the pixels further down must match
        // exactly.
        EXPECT_THAT(again.area.min, IsNear(before.area.min.x, before.area.min.y));
        EXPECT_THAT(again.area.max, IsNear(before.area.max.x, before.area.max.y));
    }
    const std::vector<Atlas::Upload> drawnAgain = _atlas.TakeUploads();
    ASSERT_EQ(drawnAgain.size(), 2u);
    EXPECT_EQ(drawnAgain[0].pixels.data, uploads[0].pixels.data);
    EXPECT_EQ(drawnAgain[1].pixels.data, uploads[1].pixels.data);
}

TEST_F(Drawing, LettersDrawnSideBySideMatchThoseDrawnOneByOne) {
    // Text is laid out meanwhile, as the frame's own thread does while the letters are drawn.
    const std::jthread measuring([](const std::stop_token& stop) {
        float width = 0;
        // Keeps the font busy until the jthread is destroyed at the end of the test, which asks it
        // to stop and then joins it. Letters are therefore drawn while another thread measures.
        while (!stop.stop_requested())
            for (const char32_t letter : std::u32string_view(U"Wave 12!"))
                width += Font::Advance(letter, U'a') + Font::Measure(letter, 40, true).width;
        EXPECT_GT(width, 0);
    });
    struct Letter {
        char32_t code;
        float size;
        bool outline;
    };
    std::vector<Letter> letters;
    // Three sizes, with and without an outline, of six characters each: 36 letters, of which six
    // are spaces that give no upload.
    for (const float size : {12.0f, 30.0f, 100.0f})
        for (const bool outline : {false, true})
            for (const char32_t code : std::u32string_view(U"Ag0 %\u00e9"))
                letters.push_back({code, size, outline});
    Atlas oneByOne;
    std::vector<Atlas::Upload> alone;
    for (const Letter& letter : letters) {
        // As with the sprites, one atlas collects all the letters for one TakeUploads and the
        // other is emptied after each letter.
        _atlas.FindGlyph(letter.code, letter.size, letter.outline);
        oneByOne.FindGlyph(letter.code, letter.size, letter.outline);
        for (Atlas::Upload& upload : oneByOne.TakeUploads())
            alone.push_back(std::move(upload));
    }
    const std::vector<Atlas::Upload> together = _atlas.TakeUploads();
    ASSERT_EQ(together.size(), letters.size() - 6) << "a blank has no picture";
    ASSERT_EQ(together.size(), alone.size());
    for (std::size_t i = 0; i < together.size(); ++i) {
        EXPECT_EQ(std::tie(together[i].page, together[i].x, together[i].y),
                  std::tie(alone[i].page, alone[i].x, alone[i].y));
        EXPECT_EQ(together[i].pixels.data, alone[i].pixels.data) << i;
    }
    // Each in the place kept for it, at the size of the letter drawn here.
    const Atlas::Glyph& big = _atlas.FindGlyph(U'A', 100, true);
    const Pixels filled = Font::Rasterize(U'A', 108, true);
    // Each group of six characters gives five uploads, so number 25 is the first of the sixth
    // group: the outlined "A" of size 100. The atlas draws that size at 108, which is why the
    // reference is made at 108.
    const Pixels& drawn = together[5 * 5].pixels;
    EXPECT_EQ(drawn.data, Font::Outline(filled, 108).Padded().data);
    // The span's height is negative because the texture's rows run down while the glyph's y runs
    // up.
    EXPECT_THAT(big.region.span * Vec2(Atlas::kPageSide),
                IsNear(static_cast<float>(filled.width), -static_cast<float>(filled.height)));
}

TEST_F(Drawing, ABrokenPictureIsLoggedOnceAndShowsNothing) {
    const Sprite coin = Sprite::Named("ui/icons/coin");
    const std::string texture = coin.Data().texture;
    const std::string original = Assets::PathOf(texture);
    const TempFolder folder;
    // Points the sprite's texture at a file that is no picture. The redirection outlasts the test,
    // so the original path is remembered first.
    Assets::Redirect(texture, folder.Write("broken.texture", "not a picture"));
    for (const float scale : {2.0f, 0.6f})
        _atlas.Find(coin, scale, 1);
    const std::vector<Atlas::Upload> uploads = _atlas.TakeUploads();
    // Restored only after TakeUploads, which may still be reading the file, and before the first
    // assertion that could end the test early.
    Assets::Redirect(texture, original);

    const std::vector<std::string> errors = Log::TakeErrors();
    // Two copies were asked for, but the fault is logged once for the sprite and not once for each
    // size.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("sprite ui/icons/coin"));
    for (const Atlas::Upload& upload : uploads)
        EXPECT_TRUE(
            std::ranges::all_of(upload.pixels.data, [](Rgba pixel) { return pixel[3] == 0; }));
    // Once the sprite is known to be broken, even a size not asked for before gets no page, which
    // a negative number says.
    EXPECT_LT(_atlas.Find(coin, 0.1f, 1).page, 0);

    // A large one's smaller copy finds the fault, and no page is made for the large copy.
    const SpriteData& camp = Sprite::Named("scenery/meadow/camp").Data();
    const std::string campOriginal = Assets::PathOf(camp.texture);
    Assets::Redirect(camp.texture, folder.Write("camp.texture", "not a picture"));
    // The first round reads the smaller copy and meets the fault; the second would ask for the
    // large one.
    for (int frame = 0; frame < 2; ++frame) {
        _atlas.Find(Sprite::Named(camp.name), camp.width / camp.box.Size().x, 1);
        _atlas.TakeUploads();
    }
    Assets::Redirect(camp.texture, campOriginal);
    EXPECT_EQ(Log::TakeErrors().size(), 1u);
    EXPECT_TRUE(std::ranges::all_of(
        _atlas.Pages(), [](const Atlas::Page& page) { return page.width == Atlas::kPageSide; }));
}

TEST_F(Drawing, AnUnknownSpriteIsNamed) {
    OnCanvas(R"({"Image": {"sprite": "ui/icons/nothing"}})");
    // The name is reported as the scene is spawned, without a frame being drawn, and spawning does
    // not throw.
    ExpectErrors({"unknown sprite \"ui/icons/nothing\""});
}

TEST_F(Drawing, ACanvasCoversTheViewFromTheFirstHookOn) {
    Node& scene = Spawn(R"({"children": [{"SizeProbe": {}, "Canvas": {}},
                                         {"at": [3, 1], "Camera": {"size": 9}}]})");
    Node& canvas = scene.Child(0);
    // A camera of size 9 sees 18 units in height and 18 * 16 / 9 = 32 in width. The probe must see
    // this although the camera is spawned as a later sibling of the canvas.
    EXPECT_THAT(canvas.Require<SizeProbe>().worldSize, IsNear(32, 18));

    Screen::SetSize({1024, 768});
    // The reference of 1920 x 1080 has to fit inside the canvas. On a 4:3 screen the width stays
    // and the height grows to 1920 * 3 / 4 = 1440; on a wider one the height stays and the width
    // grows.
    EXPECT_THAT(canvas.Size(), IsNear(1920, 1440));
    Screen::SetSize({2560, 1080});
    EXPECT_THAT(canvas.Size(), IsNear(2560, 1080));

    Camera::Main().size = 4;
    Camera::Main().Self().SetPosition({-7, 2});
    RunFrames();
    // Screen coordinates run down from the top left, so the canvas's lower left corner is at (0,
    // 1080) and its upper right one at (2560, 0).
    EXPECT_THAT(Camera::WorldToScreen(canvas.WorldRect().min), IsNear(0, 1080));
    EXPECT_THAT(Camera::ScreenToWorld({2560, 0}) - canvas.WorldRect().max, IsNear(0, 0));

    // The canvas now stays where the last followed frame left it: at (-7, 2) and 2 * 4 = 8 units
    // high, although the camera has moved and sees twice as much.
    canvas.Require<Canvas>().follow = false;
    Camera::Main().size = 8;
    Camera::Main().Self().SetPosition({});
    RunFrames();
    EXPECT_THAT(canvas.Position(), IsNear(-7, 2));
    EXPECT_NEAR(canvas.WorldRect().Size().y, 8, 1e-3);
}

TEST_F(Drawing, AShakeMovesTheWorldButNoCanvas) {
    Spawn(R"({"size": 1, "Image": {}})");
    OnCanvas(R"({"size": 90, "Image": {}})");
    Camera::Main().shake = 2;
    RunFrames();
    const auto vertices = Build().Vertices();
    // Each square has four vertices and the world's is drawn first, so number 4 begins the
    // canvas's. That corner lies at 960 - 45 = 915 and 540 + 45 = 585; the world's square must
    // have moved more than a pixel from the same point.
    EXPECT_GT(glm::distance(vertices[0].position, Vec2(915, 585)), 1);
    EXPECT_THAT(vertices[4].position, IsNear(915, 585));
}

TEST_F(Drawing, ACloneLooksTheSameAndDoesNothing) {
    Node& card = OnCanvas(R"({"anchor": "fill-left", "size": [200, -900], "at": [300, 0],
        "Image": {"sprite": "ui/buttons/red", "blocks": true}, "SizeProbe": {},
        "children": [{"Label": {"text": "7"}}, {"active": false, "size": 50, "Image": {}}]})");
    const float area = DrawnArea();
    // The clone gets another parent, so it must keep the place and size that the card's anchors
    // gave it on the canvas.
    Node& clone = CloneLook(card, World::Scene());
    EXPECT_THAT(clone.WorldRect().min - card.WorldRect().min, IsNear(0, 0));
    // With the card gone, the area drawn is the clone's alone. Its label has to be copied for the
    // two to agree.
    card.DestroyNow();
    EXPECT_NEAR(DrawnArea(), area, 1);
    // Only the look is copied: the probe is left behind, and the image no longer stops the pointer
    // although the card's did.
    EXPECT_FALSE(clone.Get<SizeProbe>());
    EXPECT_FALSE(clone.Require<Image>().blocksPointer);
}

TEST_F(Drawing, AScreenshotShowsTheFrameRightWayUp) {
    const SoftwareScreen screen;
    Camera::Main().background = {0, 0, 1, 1};
    OnCanvas(R"({"anchor": "top-left", "size": 600, "Image": {"color": "#ff0000"}})");

    const TempFolder folder;
    const std::string path = folder.PathOf("shot.png");
    Renderer renderer(screen.target.get());
    renderer.SaveScreenshot(path);
    // The picture is read back from disk, so this checks the saved file and not the renderer's
    // memory.
    const SoftwareScreen::Surface shot(IMG_Load(path.c_str()), SDL_FreeSurface);
    ASSERT_TRUE(shot);
    const auto redAndBlue = [&](int x, int y) {
        const Uint8* pixel =
            static_cast<Uint8*>(shot->pixels) + y * shot->pitch + x * shot->format->BytesPerPixel;
        return std::pair<int, int>(pixel[0], pixel[2]);
    };
    // The red square is 600 / 30 = 20 pixels wide at the top left, so (2, 2) is red and (2, 33),
    // near the bottom, shows the blue background. An upside-down picture would swap them.
    EXPECT_EQ(redAndBlue(2, 2), std::pair(255, 0));
    EXPECT_EQ(redAndBlue(2, 33), std::pair(0, 255));
    // A folder that does not exist makes saving throw rather than lose the picture silently.
    EXPECT_THROW(renderer.SaveScreenshot(folder.PathOf("none/shot.png")), std::runtime_error);
}

TEST_F(Drawing, ANewSceneOrAnAtlasOverItsBudgetStartsEmpty) {
    const SoftwareScreen screen;
    OnCanvas(R"({"size": 10, "Image": {"color": "#ff0000"}})");
    // One renderer has a budget that nothing exceeds and the other a budget of 0, which any
    // texture exceeds.
    Renderer roomy(screen.target.get(), std::numeric_limits<std::size_t>::max());
    Renderer tight(screen.target.get(), 0);
    for (Event<>* change : {&Renderer::onLayerClosed, &World::onSceneUnloaded}) {
        roomy.DrawFrame();
        tight.DrawFrame();
        const std::size_t drawn = roomy.TextureBytes();
        ASSERT_GT(drawn, 0u);
        ASSERT_EQ(tight.TextureBytes(), drawn);
        SDL_Texture* const texture = tight.TextureOf(0);
        change->Raise();
        // No frame is drawn between the event and this check, so the bytes must fall at once. A
        // closed popup empties only the atlas over its budget; an unloaded scene empties both.
        EXPECT_EQ(roomy.TextureBytes(), change == &World::onSceneUnloaded ? 0u : drawn);
        EXPECT_EQ(tight.TextureBytes(), 0u);
        // What is still on the screen comes back with the next frame, in the same texture.
        tight.DrawFrame();
        EXPECT_EQ(tight.TextureBytes(), drawn);
        EXPECT_EQ(tight.TextureOf(0), texture);
    }
}

TEST_F(Drawing, TheSharedPagesThatOnlyAPopupFilledGoWhenItCloses) {
    const Sprite coin = Sprite::Named("ui/icons/coin");
    // The coin comes first so that it lies on the first shared page, which the letters then go on
    // to fill.
    const AtlasRegion kept = _atlas.Find(coin, 1, 1);
    const char32_t dot = U'.';
    const auto fillWithLetters = [&] {
        std::set<int> pages;
        for (char32_t letter = U'!'; letter <= U'~'; ++letter)
            for (const bool outline : {false, true})
                pages.insert(_atlas.FindGlyph(letter, 256, outline).region.page);
        return pages;
    };
    std::set<int> popupPages = fillWithLetters();
    // Ends the popup's frame; what is asked for from here on counts as the next one.
    _atlas.TakeUploads();
    ASSERT_GT(popupPages.size(), 1u) << "the letters should fill more than a page";
    // The popup also used the coin's page, which must stay because the coin is still drawn.
    popupPages.erase(kept.page);

    // The frame after the popup has closed asks for the coin and one letter on the coin's page.
    EXPECT_EQ(_atlas.Find(coin, 1, 1).page, kept.page);
    ASSERT_EQ(_atlas.FindGlyph(dot, 256, false).region.page, kept.page);
    // Lets go of each page that nothing has asked for since the last frame. The coin and the dot
    // have asked for theirs, so what goes is exactly the popup's own.
    const std::vector<int> released = _atlas.ReleaseUndrawn();
    EXPECT_EQ(std::set<int>(released.begin(), released.end()), popupPages);
    for (const int page : released)
        EXPECT_EQ(_atlas.Pages()[page].width, 0);
    EXPECT_TRUE(_atlas.TakeUploads().empty());

    // What was on those pages is placed anew when it is drawn again, never on a page let go.
    for (const int page : fillWithLetters())
        EXPECT_FALSE(std::ranges::count(released, page)) << page;
    // The letters have to be uploaded again, since their pixels went with the pages.
    EXPECT_FALSE(_atlas.TakeUploads().empty());
    // The coin keeps its place through all of this.
    EXPECT_EQ(_atlas.Find(coin, 1, 1).page, kept.page);
}

TEST_F(Drawing, ANewPictureLiesWhereItComesNearestTheTopOfAnySharedPage) {
    // Large letters until one starts a second page: the first still has room low down.
    char32_t letter = U'!';
    const int first = _atlas.FindGlyph(letter, 256, true).region.page;
    int second = first;
    // The letters are large, so the one that does not fit on the first page opens the second and
    // lies at its top.
    while (second == first && letter < U'~')
        second = _atlas.FindGlyph(++letter, 256, true).region.page;
    ASSERT_NE(second, first) << "the letters should fill a page";
    // A small letter then lies beside the one at the second page's top.
    const Atlas::Glyph& small = _atlas.FindGlyph(U'.', 10, false);
    // The first page is tried earlier and still has room, but only further down, so the second
    // must win.
    EXPECT_EQ(small.region.page, second);
    EXPECT_LT(small.region.origin.y, 0.25f) << "near the top";
}

TEST_F(Drawing, APopupsSharedPagesWaitForTheNextPopupUntilTheSceneChanges) {
    const SoftwareScreen screen;
    OnCanvas(R"({"size": 10, "Image": {"sprite": "ui/icons/coin"}})");
    Renderer renderer(screen.target.get());
    renderer.DrawFrame();
    // What the scene needs without a popup; the bytes have to come back to this number after each
    // closing.
    const std::size_t home = renderer.TextureBytes();
    const auto openPopup = [&] {
        Node& popup = PagesOfLetters();
        renderer.DrawFrame();
        return &popup;
    };
    Node* popup = openPopup();
    const std::size_t open = renderer.TextureBytes();
    ASSERT_GT(open, home) << "the popup should need a page of its own";

    const auto closePopup = [&] {
        // The order matters: the popup is gone before the event, and the frame after the event
        // shows which pages are still drawn. The pointer is captured by reference, so this closes
        // whichever popup was opened last.
        popup->DestroyNow();
        Renderer::onLayerClosed.Raise();
        renderer.DrawFrame();
    };
    closePopup();
    // Textures that wait are not counted in the bytes, which is why these fall back while spares
    // remain.
    EXPECT_EQ(renderer.TextureBytes(), home);
    const std::size_t spares = renderer.SpareTextures();
    EXPECT_GT(spares, 0u);
    // A few frames later, the next popup fills those textures rather than making new ones.
    renderer.DrawFrame();
    renderer.DrawFrame();
    EXPECT_EQ(renderer.SpareTextures(), spares);
    popup = openPopup();
    EXPECT_EQ(renderer.TextureBytes(), open);
    // The second popup needs as many pages as the first, so it uses up the spares exactly.
    EXPECT_EQ(renderer.SpareTextures(), 0u);

    // A new scene lets go of what it does not fill, but for one shared page's texture.
    closePopup();
    EXPECT_EQ(renderer.SpareTextures(), spares);
    World::onSceneUnloaded.Raise();
    renderer.DrawFrame();
    EXPECT_EQ(renderer.SpareTextures(), 1u);
}

TEST_F(Drawing, APopupThatFoundRoomLeavesASharedTextureMadeForTheNextOnesFirstNewPage) {
    const SoftwareScreen screen;
    OnCanvas(R"({"size": 10, "Image": {"sprite": "ui/icons/coin"}})");
    Renderer roomy(screen.target.get());
    Renderer tight(screen.target.get(), 0);
    for (Renderer* renderer : {&roomy, &tight}) {
        renderer->DrawFrame();
        const std::size_t home = renderer->TextureBytes();
        Node& small = OnCanvas(R"({"size": 3, "Image": {"sprite": "ui/icons/coin"}})");
        renderer->DrawFrame();
        // The same bytes as before show that the small popup took no new page, so its closing
        // frees no texture that could wait.
        ASSERT_EQ(renderer->TextureBytes(), home) << "the popup should find room";
        small.DestroyNow();
        Renderer::onLayerClosed.Raise();
        // Not in the frame that lets go of the popup's pages but a few frames later, and no later
        // frame makes another; past the budget, none waits.
        int madeIn = 0;
        for (int frame = 1; frame <= Renderer::kSettlingFrames + 2; ++frame) {
            renderer->DrawFrame();
            // Keeps the first frame that has a spare; 0 means none so far. From then on the count
            // must stay at 1.
            if (!madeIn && renderer->SpareTextures() > 0)
                madeIn = frame;
            EXPECT_EQ(renderer->SpareTextures(), madeIn ? 1u : 0u) << frame;
        }
        if (renderer == &roomy)
            EXPECT_GT(madeIn, 1);
        else
            EXPECT_EQ(madeIn, 0);
    }
    // The next popup's first new page takes it.
    Node& large = PagesOfLetters();
    roomy.DrawFrame();
    // The letters need a new page, and the waiting texture serves for it.
    EXPECT_EQ(roomy.SpareTextures(), 0u);
    large.DestroyNow();
}

TEST_F(Drawing, ANewSceneKeepsASharedTextureAndTheLargestOtherForWhatItDrawsLater) {
    const SoftwareScreen screen;
    const SpriteData& camp = Sprite::Named("scenery/meadow/camp").Data();
    const auto showCamp = [&] { return &AtFullSize(camp); };
    // The textures that the last frame drew from, the large picture's apart.
    const auto drawn = [](const Renderer& renderer) {
        // First the shared textures, then the large picture's, which stays null if no batch drew
        // from it.
        std::pair<std::set<SDL_Texture*>, SDL_Texture*> textures;
        for (const Mesh::Batch& batch : renderer.List().Frame().Batches()) {
            SDL_Texture* const texture = renderer.TextureOf(batch.page);
            int width = 0;
            SDL_QueryTexture(texture, nullptr, nullptr, &width, nullptr);
            if (width == Atlas::kPageSide)
                textures.first.insert(texture);
            else
                textures.second = texture;
        }
        return textures;
    };
    OnCanvas(R"({"size": 10, "Image": {"sprite": "ui/icons/coin"}})");
    Node* large = showCamp();
    Node* letters = &PagesOfLetters();
    Renderer roomy(screen.target.get(), std::numeric_limits<std::size_t>::max());
    Renderer tight(screen.target.get(), 0);
    // The camp's own page comes with the second frame.
    roomy.DrawFrame();
    roomy.DrawFrame();
    // The shared textures of the first scene and the camp's, remembered so that later scenes can
    // be checked for the same ones.
    const auto [home, campTexture] = drawn(roomy);
    ASSERT_GE(home.size(), 3u) << "the letters should fill two pages";
    ASSERT_NE(campTexture, nullptr);

    // The next scene shows only the coin: a shared page's texture and the camp's wait.
    large->DestroyNow();
    letters->DestroyNow();
    World::onSceneUnloaded.Raise();
    roomy.DrawFrame();
    EXPECT_EQ(roomy.SpareTextures(), 2u);
    const std::set<SDL_Texture*> coin = drawn(roomy).first;
    // The coin alone fits on one shared page, which already uses one of the old textures; the two
    // that wait come on top of it.
    ASSERT_EQ(coin.size(), 1u);

    // Its later pages come in the texture kept and then in new ones, each page in its own.
    letters = &PagesOfLetters();
    roomy.DrawFrame();
    // The letters take the shared spare, and only the camp's texture is left waiting.
    EXPECT_EQ(roomy.SpareTextures(), 1u);
    const std::set<SDL_Texture*> later = drawn(roomy).first;
    EXPECT_EQ(later.size(), home.size());
    std::vector<SDL_Texture*> again;
    // Both ranges must be sorted alike, which two sets of pointers are. Two textures are common to
    // both scenes: the one the coin drew from and the one that was kept.
    std::ranges::set_intersection(later, home, std::back_inserter(again));
    EXPECT_EQ(again.size(), 2u);

    // The scene after it gets the camp's texture back for its own.
    letters->DestroyNow();
    World::onSceneUnloaded.Raise();
    large = showCamp();
    roomy.DrawFrame();
    // The camp shows in its old texture in the first frame, without the smaller copy that it began
    // with in the first scene.
    EXPECT_EQ(drawn(roomy).second, campTexture);
    EXPECT_EQ(roomy.SpareTextures(), 1u);

    // Past the budget, nothing waits.
    letters = &PagesOfLetters();
    tight.DrawFrame();
    letters->DestroyNow();
    large->DestroyNow();
    World::onSceneUnloaded.Raise();
    tight.DrawFrame();
    // Some textures wait after the change of scene even with a budget of 0; it is the next closing
    // of a popup that lets them go.
    ASSERT_GT(tight.SpareTextures(), 0u);
    Renderer::onLayerClosed.Raise();
    tight.DrawFrame();
    EXPECT_EQ(tight.SpareTextures(), 0u);
}

TEST_F(Drawing, ALargePictureThatATextureStillHoldsIsNotReadAgain) {
    const SpriteData& meadow = Sprite::Named("scenery/meadow/camp").Data();
    _atlas.Hold({{meadow.imageNumber, 0, 6}});
    const int page = _atlas.Find(Sprite::Named(meadow.name), 1, 1).page;
    EXPECT_TRUE(_atlas.Pages()[page].held);
    // Nothing to upload means that the picture was not read.
    EXPECT_TRUE(_atlas.TakeUploads().empty());

    // Through the renderer: a texture that another picture of the same size has filled since
    // holds that one, and a page never shares a texture with another.
    const SoftwareScreen screen;
    const auto show = [](const SpriteData& picture) { return &AtFullSize(picture); };
    // A picture that no texture holds comes with the second frame.
    const auto shot = [&](Renderer& renderer) {
        renderer.DrawFrame();
        renderer.DrawFrame();
        const auto* pixels = static_cast<const Uint32*>(screen.surface->pixels);
        // The surface has 32 bits to a pixel and no gap between rows, so its pixels can be copied
        // in one piece.
        return std::vector<Uint32>(pixels, pixels + screen.surface->w * screen.surface->h);
    };

    const SpriteData& volcano = Sprite::Named("scenery/volcano/camp").Data();
    // The two pictures must have the same size, or neither could be put in the other's texture and
    // the test would show nothing.
    ASSERT_EQ(std::pair(volcano.width, volcano.height), std::pair(meadow.width, meadow.height));
    Renderer renderer(screen.target.get());
    Node* first = show(meadow);
    const std::vector<Uint32> meadowShot = shot(renderer);

    first->DestroyNow();
    World::onSceneUnloaded.Raise();
    Node* second = show(volcano);
    // The volcano must look different, or the comparisons with the meadow below could not tell the
    // pictures apart.
    ASSERT_NE(shot(renderer), meadowShot);
    const std::set<SDL_Texture*> volcanoTexture = OwnTextures(renderer);
    ASSERT_EQ(volcanoTexture.size(), 1u);
    // Shows the meadow over the volcano while both are in the scene, so each needs a texture to
    // itself.
    first = show(meadow);
    EXPECT_EQ(shot(renderer), meadowShot);
    std::set<SDL_Texture*> meadowTexture = OwnTextures(renderer);
    EXPECT_EQ(meadowTexture.size(), 2u);
    // Without the volcano's texture, the one left must be the meadow's.
    meadowTexture.erase(*volcanoTexture.begin());
    ASSERT_EQ(meadowTexture.size(), 1u);

    first->DestroyNow();
    second->DestroyNow();
    World::onSceneUnloaded.Raise();
    show(meadow);
    renderer.DrawFrame();
    // One frame is enough here: the picture comes straight from the texture that still holds it,
    // with no smaller copy before it.
    EXPECT_EQ(OwnTextures(renderer), meadowTexture) << "in the first frame";
    EXPECT_EQ(shot(renderer), meadowShot);
}

TEST_F(Drawing, ALargePictureShowsFromTheSharpestSmallerCopyUntilItsOwnIsRead) {
    const SpriteData& camp = Sprite::Named("scenery/meadow/camp").Data();
    const float fullSize = camp.width / camp.box.Size().x;
    const auto pageWidth = [&](const AtlasRegion& region) {
        return _atlas.Pages().at(region.page).width;
    };
    struct Frame {
        // The scale asked for, then the width of the page it is drawn from, the uploads of that
        // round and whether a smaller copy stood in.
        float scale;
        int pageWidth;
        int uploads;
        bool standIn;
    };
    // Half size, then full: the first copy that shares a page, a quarter of the size, stands in
    // for the half, and the half for the full.
    const Frame frames[] = {
        {fullSize / 2.4f, Atlas::kPageSide, 1, true},
        {fullSize / 2.4f, (camp.width + 1) / 2, Pixels::Bands((camp.height + 1) / 2), false},
        {fullSize, (camp.width + 1) / 2, 0, true},
        {fullSize, camp.width, Pixels::Bands(camp.height), false},
    };
    ASSERT_GT((camp.width + 1) / 2, 1024) << "the half should need a page of its own";
    for (const auto& [scale, width, uploads, standIn] : frames) {
        const AtlasRegion region = _atlas.Find(Sprite::Named(camp.name), scale, 1);
        EXPECT_EQ(pageWidth(region), width) << scale;
        EXPECT_EQ(std::ssize(_atlas.TakeUploads()), uploads) << scale;
        EXPECT_EQ(_atlas.ShowedStandIns(), standIn) << scale;
    }

    // A screenshot shows no copy in the place of another.
    const SoftwareScreen screen;
    AtFullSize(camp);
    const TempFolder folder;
    Renderer renderer(screen.target.get());
    // A fresh renderer has nothing read yet, and still the saved frame must draw from the camp's
    // own page.
    renderer.SaveScreenshot(folder.PathOf("shot.png"));
    EXPECT_EQ(OwnTextures(renderer).size(), 1u);
}

TEST_F(Drawing, ALargePictureGoesWithTheScreenThatShowedIt) {
    const SoftwareScreen screen;
    const SpriteData& camp = Sprite::Named("scenery/meadow/camp").Data();
    // The camp's own page without a border, at four bytes to a pixel.
    const std::size_t campBytes = sizeof(Rgba) * camp.width * camp.height;
    Node& large = AtFullSize(camp);
    OnCanvas(R"({"size": 10, "Image": {"sprite": "ui/icons/coin"}})");
    Renderer renderer(screen.target.get());
    renderer.DrawFrame();
    const std::size_t both = renderer.TextureBytes();
    ASSERT_GT(both, campBytes);

    // Only a popup's closing or a new scene lets it go, and only if it is no longer shown.
    Renderer::onLayerClosed.Raise();
    renderer.DrawFrame();
    EXPECT_EQ(renderer.TextureBytes(), both);
    // Hiding the picture does not free its texture by itself, which spares reading it again if it
    // is shown soon after.
    large.SetActive(false);
    renderer.DrawFrame();
    EXPECT_EQ(renderer.TextureBytes(), both);
    World::onSceneUnloaded.Raise();
    renderer.DrawFrame();
    // The coin's page comes back with this frame, so the difference is exactly the camp's.
    EXPECT_EQ(renderer.TextureBytes(), both - campBytes);

    large.SetActive(true);
    renderer.DrawFrame();
    // Shown again, it is back to its full bytes after one frame.
    EXPECT_EQ(renderer.TextureBytes(), both);
}

TEST_F(Drawing, AMissingOrMalformedTextureIsNamed) {
    const SpriteData& coin = Sprite::Named("ui/icons/coin").Data();
    const auto names = [](const std::string& file) {
        return testing::ThrowsMessage<DataError>(testing::HasSubstr(file));
    };
    // One name has no file, and the other is a file that exists but is no texture. Both must throw
    // a DataError that names the file.
    EXPECT_THAT([] { Pixels::Load("gone.texture", 8, 8, 0); }, names("gone.texture"));
    EXPECT_THAT([] { Pixels::Load("theme.json", 8, 8, 1); }, names("theme.json"));
    // A width one too small or one too large must fail as well, so a picture whose size disagrees
    // with its sprite's data is not read askew.
    for (const int width : {coin.width - 1, coin.width + 1})
        EXPECT_THAT([&] { Pixels::Load(coin.texture, width, coin.height, 0); },
                    names(coin.texture));
}

TEST_F(Drawing, TheOutsideOfACutOutHasNoCracks) {
    // The scene's cover opens as a hole that grows from a point; its pieces meet along rays that
    // run to the screen's corners, where a gap of a hair shows the scene behind as a line.
    for (const int size : {6, 40, 300}) {
        Node& node = OnCanvas(fmt::format(
            R"({{"size": {}, "at": [310, 130], "Mask": {{"shape": "Ellipse"}},
                "children": [{{"size": 4000, "Image": {{"cutout": true}}}}]}})",
            size));
        const Mesh& mesh = Build();
        std::vector<Vec2> corners;
        for (const Mesh::Batch& batch : mesh.Batches())
            for (int i = 0; i < batch.indexCount; ++i)
                corners.push_back(
                    mesh.Vertices()[batch.firstVertex + mesh.Indices()[batch.firstIndex + i]]
                        .position);
        // The cover's outer bounds, found from the corners themselves; its centre is also that of
        // the hole.
        Rect box{corners[0], corners[0]};
        for (const Vec2& corner : corners)
            box = {glm::min(box.min, corner), glm::max(box.max, corner)};
        const Vec2 centre = (box.min + box.max) / 2.f;
        // Each side of a triangle away from the hole's rim and the cover's own edge is the side
        // of another, end for end.
        std::map<std::pair<std::pair<float, float>, std::pair<float, float>>, int> sides;
        for (std::size_t i = 0; i < corners.size(); i += 3)
            for (std::size_t k = 0; k < 3; ++k) {
                const Vec2 a = corners[i + k];
                const Vec2 b = corners[i + (k + 1) % 3];
                // Sorting the two ends gives a side the same key in whichever direction a triangle
                // runs along it. The floats are compared exactly, so ends that differ in the last
                // bit count as two sides. The references that minmax returns are copied into the
                // key before the temporaries go.
                ++sides[std::minmax(std::pair(a.x, a.y), std::pair(b.x, b.y))];
            }
        const auto onEdge = [&](float a, float b, float edge) {
            // Both ends must lie on the same border, which a side that merely touches it does not.
            return std::abs(a - edge) < 0.01f && std::abs(b - edge) < 0.01f;
        };
        std::vector<std::string> lone;
        for (const auto& [side, count] : sides) {
            const auto& [a, b] = side;
            const bool outline =
                onEdge(a.first, b.first, box.min.x) || onEdge(a.first, b.first, box.max.x) ||
                onEdge(a.second, b.second, box.min.y) || onEdge(a.second, b.second, box.max.y);
            const float reach = std::max(glm::distance(Vec2(a.first, a.second), centre),
                                         glm::distance(Vec2(b.first, b.second), centre));
            // The rim lies size / 2 from the centre, so sides that stay within size may belong to
            // it and are passed over. Any other side that only one triangle has is a crack.
            if (count == 1 && !outline && reach > size)
                lone.push_back(
                    fmt::format("({}, {}) to ({}, {})", a.first, a.second, b.first, b.second));
        }
        EXPECT_THAT(lone, testing::IsEmpty()) << size;
        node.DestroyNow();
    }
}

} // namespace
} // namespace vex
