/*
 * Reads image files into textures and writes RGBA bytes out as PNG, both by way of SDL surfaces.
 * LoadPng flips the rows to bottom-up, while SavePng writes them in the order given. Each surface
 * is freed before its function returns.
 */
#include "engine/render/image_file.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>

#include "engine/core/logger.h"

namespace engine {

std::unique_ptr<Texture> ImageFile::LoadPng(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        Logger::Error("image: cannot read '" + path + "': " + IMG_GetError());
        return nullptr;
    }
    // On a little-endian machine ABGR8888 lies in memory as R, G, B, A, the byte order of the
    // pixel vector.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (rgba == nullptr) {
        Logger::Error("image: cannot convert '" + path + "': " + SDL_GetError());
        return nullptr;
    }
    // The copy is packed, while the surface steps by its pitch, which may be larger. A 3 by 2
    // image has 12-byte rows: row 0 lands at offset 12 and row 1 at 0.
    const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(rgba->h));
    SDL_LockSurface(rgba);
    // GL reads rows bottom-up, so the texture keeps the first image row last.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(pixels.data() + static_cast<std::size_t>(rgba->h - 1 - y) * rowBytes,
                    static_cast<const std::uint8_t*>(rgba->pixels) +
                        static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    rowBytes);
    SDL_UnlockSurface(rgba);
    auto texture = std::make_unique<Texture>(rgba->w, rgba->h, std::move(pixels));
    texture->Name(path);
    SDL_FreeSurface(rgba);
    return texture;
}

bool ImageFile::SavePng(const std::string& path, int width, int height,
                        const std::vector<std::uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() < static_cast<std::size_t>(width * height * 4)) {
        Logger::Error("image: nothing to write to '" + path + "'");
        return false;
    }
    // The surface uses the caller's bytes without copying or owning them, so rgba must stay alive
    // until it is freed. The const_cast only satisfies SDL's signature, as saving just reads.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height,
                                           32, width * 4, SDL_PIXELFORMAT_ABGR8888);
    if (surface == nullptr) {
        Logger::Error("image: cannot wrap pixels for '" + path + "': " + SDL_GetError());
        return false;
    }
    const bool ok = IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!ok) Logger::Error("image: cannot write '" + path + "': " + IMG_GetError());
    return ok;
}

}  // namespace engine
