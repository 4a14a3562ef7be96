#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/platform/Heap.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>

namespace vex {
namespace {

constexpr int kSharedPageBytes = sizeof(Rgba) * Atlas::kPageSide * Atlas::kPageSide;

SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// How a picture that is not wholly opaque is laid over what lies beneath; plain alpha blending
/// where the renderer cannot blend premultiplied colours.
SDL_BlendMode Blending(bool premultiplied) {
    return premultiplied ? PremultipliedBlend() : SDL_BLENDMODE_BLEND;
}

/// For plain alpha blending, where added light can only be imitated by a translucent colour.
std::vector<MeshVertex> Straightened(std::span<const MeshVertex> vertices) {
    std::vector<MeshVertex> copies(vertices.begin(), vertices.end());
    for (MeshVertex& copy : copies) {
        copy.color[3] = std::ranges::max(copy.color);
        copy.color = Straight(copy.color);
    }
    return copies;
}

SDL_Point SizeOf(SDL_Texture* texture) {
    SDL_Point size{0, 0};
    SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
    return size;
}

int AreaOf(SDL_Texture* texture) {
    const SDL_Point size = SizeOf(texture);
    return size.x * size.y;
}

bool IsSharedPage(SDL_Texture* texture) {
    const SDL_Point size = SizeOf(texture);
    return size.x == Atlas::kPageSide && size.y == Atlas::kPageSide;
}

/// The largest texture that no page shares, or null.
SDL_Texture* Largest(std::span<SDL_Texture* const> textures) {
    SDL_Texture* largest = nullptr;
    for (SDL_Texture* texture : textures)
        if (!IsSharedPage(texture) && (!largest || AreaOf(texture) > AreaOf(largest)))
            largest = texture;
    return largest;
}

} // namespace

Renderer::Renderer(SDL_Renderer* target, std::size_t atlasBudget)
    : _target(target), _atlasBudget(atlasBudget),
      _sceneChange(World::onSceneUnloaded.Subscribe([this] {
          _textureMemory = {};
          SpareAll();
          _sharedSparesKept = 1;
          _keepLargestSpare = true;
      })),
      _layerClosed(onLayerClosed.Subscribe([this] {
          KeepToBudget();
          _framesToTrim = kSettlingFrames;
      })) {}

Renderer::~Renderer() {
    DropTextures();
}

void Renderer::DropTextures() {
    SpareAll();
    DestroySpares();
}

void Renderer::SpareAll() {
    _sharedSparesKept = 0;
    _keepLargestSpare = false;
    for (int page = 0; page < std::ssize(_textures); ++page) {
        SDL_Texture* const texture = std::exchange(_textures[page], nullptr);
        if (!texture)
            continue;
        _spares.push_back(texture);
        if (const std::optional<Atlas::Owner> copy = _atlas.OwnerOf(page))
            _holding[texture] = *copy;
    }
    _textures.clear();
    _atlas.Empty();
    ShowHeld();
}

void Renderer::Spare(std::span<const int> pages) {
    for (const int page : pages)
        if (SDL_Texture* texture = std::exchange(_textures[page], nullptr))
            _spares.push_back(texture);
}

void Renderer::DestroySpares() {
    // Making a texture would cost the driver 8 to 10 ms, clearing memory that the heap has
    // meanwhile given back, where filling one costs 1.
    SDL_Texture* const largest = _keepLargestSpare ? Largest(_spares) : nullptr;
    std::size_t kept = 0;
    std::erase_if(_spares, [&](SDL_Texture* texture) {
        if (IsSharedPage(texture) ? kept < _sharedSparesKept && ++kept : texture == largest)
            return false;
        _holding.erase(texture);
        SDL_DestroyTexture(texture);
        return true;
    });
    ShowHeld();
}

void Renderer::ShowHeld() {
    std::vector<Atlas::Owner> copies;
    for (const auto& [texture, copy] : _holding)
        copies.push_back(copy);
    _atlas.Hold(std::move(copies));
}

void Renderer::KeepToBudget() {
    if (_atlas.SharedBytes() > _atlasBudget) {
        SpareAll();
    } else {
        _sweep = true;
        _sharedSparesKept = std::numeric_limits<std::size_t>::max();
    }
}

void Renderer::DrawFrame() {
    _list.Build(_atlas);
    if (std::exchange(_sweep, false))
        Spare(_atlas.ReleaseUndrawn());
    Upload();
    DestroySpares();
    if (_framesDrawn < 2 && ++_framesDrawn == 2)
        WarmHeap();
    // After a closing, the first frame lets go of what the popup showed. If that leaves no shared
    // page's texture for the next popup, the second has the memory for one made ready on another
    // thread, and the first frame that finds it ready, or the last before the heap is trimmed,
    // makes the texture there: on fresh memory it would cost a frame 8 to 13 ms.
    if (_framesToTrim == kSettlingFrames - 1 && SharedSpareWanted())
        _textureMemory = WarmHeap(kSharedPageBytes);
    if (_textureMemory.valid() &&
        (_textureMemory.wait_for(std::chrono::seconds(0)) == std::future_status::ready ||
         _framesToTrim == 1)) {
        _textureMemory = {};
        if (SharedSpareWanted())
            if (SDL_Texture* const texture = MakeTexture(Atlas::kPageSide, Atlas::kPageSide))
                _spares.push_back(texture);
    }
    if (_framesToTrim > 0 && --_framesToTrim == 0)
        TrimHeap();

    const Color background = Camera::Background();
    const auto byte = [](float value) { return static_cast<Uint8>(value * 255 + 0.5f); };
    SDL_SetRenderDrawColor(_target, byte(background.r), byte(background.g), byte(background.b),
                           255);
    SDL_RenderClear(_target);

    const Mesh& mesh = _list.Frame();
    std::span<const MeshVertex> vertices = mesh.Vertices();
    std::vector<MeshVertex> straight;
    if (!_premultiplied)
        vertices = straight = Straightened(vertices);
    constexpr int stride = sizeof(MeshVertex);
    for (const Mesh::Batch& batch : mesh.Batches()) {
        const MeshVertex& first = vertices[batch.firstVertex];
        SDL_Texture* const texture = _textures[batch.page];
        // SDL takes a texture's blending with each draw call, so one texture serves both kinds.
        if (texture &&
            SDL_SetTextureBlendMode(texture, batch.opaque ? SDL_BLENDMODE_NONE
                                                          : Blending(_premultiplied)) == 0)
            SDL_RenderGeometryRaw(_target, texture, &first.position.x, stride,
                                  reinterpret_cast<const SDL_Color*>(first.color.data()), stride,
                                  &first.uv.x, stride, batch.vertexCount,
                                  &mesh.Indices()[batch.firstIndex], batch.indexCount, sizeof(int));
    }
}

void Renderer::MakeTextures() {
    const std::size_t known = _textures.size();
    const std::vector<Atlas::Page>& pages = _atlas.Pages();
    _textures.resize(pages.size(), nullptr);
    // Before any other page, which could take a spare of the same size.
    for (std::size_t page = known; page < pages.size(); ++page)
        if (pages[page].held)
            _textures[page] = TakeHolding(*_atlas.OwnerOf(static_cast<int>(page)));
    for (std::size_t page = known; page < pages.size(); ++page)
        if (!pages[page].held)
            _textures[page] = MakeTexture(pages[page].width, pages[page].height);
}

void Renderer::Upload() {
    MakeTextures();
    // The pages that this adds, for the next frame, get their textures then.
    for (Atlas::Upload& upload : _atlas.TakeUploads()) {
        Pixels& pixels = upload.pixels;
        if (!_premultiplied)
            std::ranges::transform(pixels.data, pixels.data.begin(), Straight);
        const SDL_Rect place{upload.x, upload.y, pixels.width, pixels.height};
        if (SDL_Texture* texture = _textures[upload.page])
            SDL_UpdateTexture(texture, &place, pixels.data.data(), pixels.width * sizeof(Rgba));
    }
}

SDL_Texture* Renderer::TakeHolding(const Atlas::Owner& copy) {
    const auto holding =
        std::ranges::find_if(_holding, [&](const auto& held) { return held.second == copy; });
    SDL_Texture* const texture = holding->first;
    _holding.erase(holding);
    std::erase(_spares, texture);
    return texture;
}

bool Renderer::SharedSpareWanted() const {
    return _sharedSparesKept > 0 && std::ranges::none_of(_spares, IsSharedPage) &&
           _atlas.SharedBytes() + kSharedPageBytes <= _atlasBudget;
}

SDL_Texture* Renderer::MakeTexture(int width, int height) {
    for (SDL_Texture*& spare : _spares) {
        if (const SDL_Point size = SizeOf(spare); size.x == width && size.y == height) {
            SDL_Texture* const texture = std::exchange(spare, _spares.back());
            _spares.pop_back();
            _holding.erase(texture);
            return texture;
        }
    }
    SDL_Texture* texture =
        SDL_CreateTexture(_target, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        Log::Error("cannot make a texture of {} x {}: {}", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    _premultiplied = SDL_SetTextureBlendMode(texture, PremultipliedBlend()) == 0;
    return texture;
}

void Renderer::SaveScreenshot(const std::string& path) {
    DrawFrame();
    if (_atlas.ShowedStandIns())
        DrawFrame();
    const SDL_Rect all{0, 0, static_cast<int>(Screen::Size().x),
                       static_cast<int>(Screen::Size().y)};
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> shot(
        SDL_CreateRGBSurfaceWithFormat(0, all.w, all.h, 24, SDL_PIXELFORMAT_RGB24),
        SDL_FreeSurface);
    if (!shot ||
        SDL_RenderReadPixels(_target, &all, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) !=
            0 ||
        IMG_SavePNG(shot.get(), path.c_str()) != 0)
        throw std::runtime_error(fmt::format("cannot save {}: {}", path, SDL_GetError()));
}

} // namespace vex
