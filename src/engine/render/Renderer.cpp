#include "engine/render/Renderer.h"

#include "engine/core/Log.h"
#include "engine/platform/Heap.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

namespace vex {
namespace {

SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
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

bool IsSharedPage(SDL_Texture* texture) {
    int width = 0;
    int height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    return width == Atlas::kPageSide && height == Atlas::kPageSide;
}

} // namespace

Renderer::Renderer(SDL_Renderer* target, std::size_t atlasBudget)
    : _target(target), _atlasBudget(atlasBudget),
      _sceneChange(World::onSceneUnloaded.Subscribe([this] { SpareAll(); })),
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
    _keepSharedSpares = false;
    for (SDL_Texture* texture : std::exchange(_textures, {}))
        if (texture)
            _spares.push_back(texture);
    _atlas = {};
}

void Renderer::Spare(std::span<const int> pages) {
    for (const int page : pages)
        if (SDL_Texture* texture = std::exchange(_textures[page], nullptr))
            _spares.push_back(texture);
}

void Renderer::DestroySpares() {
    // A popup's shared pages wait for the next popup's. Making a texture would cost the driver 8
    // to 10 ms, clearing memory that the heap has meanwhile given back, where filling one costs 1.
    std::erase_if(_spares, [this](SDL_Texture* texture) {
        if (_keepSharedSpares && IsSharedPage(texture))
            return false;
        SDL_DestroyTexture(texture);
        return true;
    });
}

void Renderer::KeepToBudget() {
    if (_atlas.SharedBytes() > _atlasBudget) {
        SpareAll();
    } else {
        _sweep = true;
        _keepSharedSpares = true;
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
        if (SDL_Texture* texture = _textures[batch.page])
            SDL_RenderGeometryRaw(_target, texture, &first.position.x, stride,
                                  reinterpret_cast<const SDL_Color*>(first.color.data()), stride,
                                  &first.uv.x, stride, batch.vertexCount,
                                  &mesh.Indices()[batch.firstIndex], batch.indexCount, sizeof(int));
    }
}

void Renderer::Upload() {
    for (const Atlas::Page& page : std::span(_atlas.Pages()).subspan(_textures.size()))
        _textures.push_back(MakeTexture(page.width, page.height));
    for (Atlas::Upload& upload : _atlas.TakeUploads()) {
        Pixels& pixels = upload.pixels;
        if (!_premultiplied)
            std::ranges::transform(pixels.data, pixels.data.begin(), Straight);
        const SDL_Rect place{upload.x, upload.y, pixels.width, pixels.height};
        if (SDL_Texture* texture = _textures[upload.page])
            SDL_UpdateTexture(texture, &place, pixels.data.data(), pixels.width * sizeof(Rgba));
    }
}

SDL_Texture* Renderer::MakeTexture(int width, int height) {
    for (SDL_Texture*& spare : _spares) {
        int spareWidth = 0;
        int spareHeight = 0;
        SDL_QueryTexture(spare, nullptr, nullptr, &spareWidth, &spareHeight);
        if (spareWidth == width && spareHeight == height) {
            SDL_Texture* const texture = std::exchange(spare, _spares.back());
            _spares.pop_back();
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
    if (!_premultiplied)
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return texture;
}

void Renderer::SaveScreenshot(const std::string& path) {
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
