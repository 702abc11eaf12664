#include "engine/render/sprite.h"

#include <filesystem>
#include <map>

#include "engine/render/image_file.h"

namespace engine {

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector4 border, std::string name)
    : texture_(std::move(texture)), rect_(rect), border_(border), name_(std::move(name)) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, std::string name, Vector4 border) {
    const Rect rect(0, 0, static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    return std::make_shared<Sprite>(std::move(texture), rect, border, std::move(name));
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path, Vector4 border) {
    static std::map<std::string, std::weak_ptr<Sprite>> cache;
    if (auto found = cache[path].lock()) return found;
    std::unique_ptr<Texture> texture = ImageFile::LoadPng(path);
    if (texture == nullptr) return nullptr;
    auto sprite = Create(std::shared_ptr<Texture>(std::move(texture)), std::filesystem::path(path).stem().string(), border);
    cache[path] = sprite;
    return sprite;
}

}  // namespace engine
