/*
 * Loads PNG files as shared sprites and finds their slicing borders. Load looks in a cache by
 * path, reads the picture on a miss, asks for a listed border when none was given, and wraps the
 * result through Create. Both the sprite cache and the border tables are static maps without
 * locks.
 */
#include "engine/render/sprite.h"

#include <filesystem>
#include <map>

#include <nlohmann/json.hpp>

#include <fstream>

#include "engine/core/logger.h"
#include "engine/render/image_file.h"

namespace engine {

namespace {

// Borders listed beside the pictures of a folder, read once per folder.
Vector4 ListedBorder(const std::filesystem::path& picture) {
    static std::map<std::string, std::map<std::string, Vector4>> folders;
    const std::string folder = picture.parent_path().string();
    // A folder gets its entry before the file is opened, so one without borders.json is remembered
    // as empty and not looked up again. Later edits to the file are not seen.
    auto [entry, fresh] = folders.try_emplace(folder);
    if (fresh) {
        const std::filesystem::path file = picture.parent_path() / "borders.json";
        std::ifstream in(file);
        if (in) {
            try {
                const nlohmann::json table = nlohmann::json::parse(in);
                for (const auto& [name, value] : table.items()) {
                    // One bad entry throws out of the loop, and the handler then drops the borders
                    // of the whole folder, including those already read.
                    if (!value.is_array() || value.size() != 4)
                        throw std::runtime_error("'" + name + "' needs [left, bottom, right, top]");
                    entry->second[name] = {value[0].get<float>(), value[1].get<float>(),
                                           value[2].get<float>(), value[3].get<float>()};
                }
            } catch (const std::exception& error) {
                Logger::Error("sprites: " + file.string() + ": " + error.what() +
                              "; borders ignored");
                entry->second.clear();
            }
        }
    }
    // Looks up the name without its extension: "ui/panel.png" uses the entry "panel" in
    // "ui/borders.json".
    const auto found = entry->second.find(picture.stem().string());
    return found != entry->second.end() ? found->second : Vector4();
}

}  // namespace

Sprite::Sprite(std::shared_ptr<Texture> texture, Rect rect, Vector4 border, std::string name)
    : m_Texture(std::move(texture)), m_Rect(rect), m_Border(border), m_Name(std::move(name)) {}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, std::string name,
                                       Vector4 border) {
    // Needs a non-null texture and covers all of it. The size is read here, before the pointer is
    // moved away.
    const Rect rect(0, 0, static_cast<float>(texture->Width()),
                    static_cast<float>(texture->Height()));
    return std::make_shared<Sprite>(std::move(texture), rect, border, std::move(name));
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path, Vector4 border) {
    // Weak pointers let a sprite go when its last user drops it; the next Load reads the file
    // again.
    static std::map<std::string, std::weak_ptr<Sprite>> cache;
    // A cached sprite is returned as it is, so `border` counts only in the call that loads the
    // picture.
    if (auto found = cache[path].lock()) return found;
    std::unique_ptr<Texture> texture = ImageFile::LoadPng(path);
    if (texture == nullptr) return nullptr;
    if (border == Vector4()) border = ListedBorder(path);
    auto sprite = Create(std::shared_ptr<Texture>(std::move(texture)),
                         std::filesystem::path(path).stem().string(), border);
    cache[path] = sprite;
    return sprite;
}

}  // namespace engine
