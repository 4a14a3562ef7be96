#pragma once

#include "engine/core/Event.h"
#include "engine/render/DrawList.h"

#include <future>
#include <span>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace vex {

/// Draws the world through an SDL renderer, which must outlive it and should be accelerated.
class Renderer {
public:
    static constexpr std::size_t kAtlasBudget = 64 << 20;
    /// How long after a popup's closing the heap gives back what it left.
    static constexpr int kSettlingFrames = 60;

    /// A new scene, or the screen that a closing popup leaves, keeps only the large pictures that
    /// it still shows; and above `atlasBudget` bytes of the pages that pictures share, it starts
    /// with an empty atlas.
    explicit Renderer(SDL_Renderer* target, std::size_t atlasBudget = kAtlasBudget);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    ~Renderer();

    /// Clears the target and draws the world at `Screen::Size()`. The caller presents it.
    void DrawFrame();
    /// Draws a frame, with no picture standing in for another, and writes it as a PNG. Throws
    /// `std::runtime_error` when that fails.
    void SaveScreenshot(const std::string& path);
    /// Forgets every texture, for when the device has lost them.
    void DropTextures();

    /// Raised when something drawn over the scene, such as a popup, has gone.
    static inline Event<> onLayerClosed;

    /// The latest frame.
    const DrawList& List() const { return _list; }
    std::size_t TextureBytes() const { return _atlas.Bytes(); }
    SDL_Texture* TextureOf(int page) const { return _textures.at(page); }
    /// The textures kept for pages to come.
    std::size_t SpareTextures() const { return _spares.size(); }

private:
    void KeepToBudget();
    /// Keeps the textures of those pages for pages of the same size that this frame brings.
    void Spare(std::span<const int> pages);
    /// The same for every page, and the atlas starts again empty.
    void SpareAll();
    void DestroySpares();
    /// For the pages that the atlas has added since the last frame.
    void MakeTextures();
    void Upload();
    /// The spare that holds that copy of a picture.
    SDL_Texture* TakeHolding(const Atlas::Owner& copy);
    SDL_Texture* MakeTexture(int width, int height);
    /// Whether a texture of a shared page should be made to wait for the next popup's first new
    /// page, so that the popup's growth does not make it: none waits, and it would keep within the
    /// budget.
    bool SharedSpareWanted() const;
    /// Tells the atlas which pictures the spares still hold.
    void ShowHeld();

    SDL_Renderer* _target;
    std::size_t _atlasBudget;
    Atlas _atlas;
    DrawList _list;
    std::vector<SDL_Texture*> _textures;
    /// Making a texture costs more than filling one, and the driver frees its memory only a
    /// frame or two later, when the next one may well need as much.
    std::vector<SDL_Texture*> _spares;
    /// The large pictures that spares still hold from the atlas before, which the next scene's
    /// backdrop may well be.
    std::unordered_map<SDL_Texture*, Atlas::Owner> _holding;
    /// How many spares of shared pages wait for pages to come rather than go when a frame has
    /// filled what it needs: after a popup closes, all of them, for the next popup; after a scene
    /// change, one, for what the scene opens later, such as a battle's result; and none past the
    /// atlas's budget.
    std::size_t _sharedSparesKept = 0;
    /// After a scene change, the largest spare of a picture with a page of its own waits as well,
    /// for a backdrop of that size in a scene to come: the heap may have given its memory back,
    /// and a new one would cost 6 to 10 ms.
    bool _keepLargestSpare = false;
    /// False on SDL's software renderer, which cannot blend premultiplied colours.
    bool _premultiplied = true;
    /// Whether the next frame lets go of the large pictures that it does not show.
    bool _sweep = false;
    /// The heap is warmed in the second frame, once the first is on the screen: the warming
    /// takes a core that the first frame's rasterising would otherwise have.
    int _framesDrawn = 0;
    int _framesToTrim = 0;
    /// Ready once the memory for the texture that is to wait for the next popup is.
    std::future<void> _textureMemory;
    Subscription _sceneChange;
    Subscription _layerClosed;
};

} // namespace vex
