/*
 * Keeps a material's named render textures and loads shared materials from JSON assets. Load tries
 * its cache, then the asset, the JSON parser and the colour parser in turn. It caches only a
 * finished material, so a load that threw is attempted again on the next call.
 */
#include "engine/render/material.h"

#include <map>
#include <stdexcept>

#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "engine/json/json_parse_error.h"
#include "engine/json/json_value.h"
#include "engine/render/rich_text.h"

namespace engine {

// Replacing a match keeps each name in the list once. A null texture stays as an entry and reads
// back as null, just like an unknown name.
void Material::SetTexture(const std::string& name, std::shared_ptr<RenderTexture> texture) {
    for (auto& [key, value] : m_RenderTextures)
        if (key == name) {
            value = std::move(texture);
            return;
        }
    m_RenderTextures.emplace_back(name, std::move(texture));
}

const RenderTexture* Material::GetRenderTexture(const std::string& name) const {
    for (const auto& [key, value] : m_RenderTextures)
        if (key == name) return value.get();
    return nullptr;
}

std::shared_ptr<Material> Material::Load(std::string_view resourcePath) {
    static std::map<std::string, std::shared_ptr<Material>, std::less<>> cache;
    // The assets root is part of the key, so one path under two roots gives two materials.
    const std::string key = Resources::Root() + "|" + std::string(resourcePath);
    if (const auto it = cache.find(key); it != cache.end()) return it->second;
    const TextAsset* asset = Resources::Load(resourcePath);
    if (asset == nullptr)
        throw std::runtime_error("material '" + std::string(resourcePath) +
                                 "' is not in the assets folder");
    JsonValue json;
    try {
        json = JsonValue::Parse(asset->text, asset->path);
    } catch (const JsonParseError& error) { throw std::runtime_error(error.what()); }
    const JsonValue* color = json.Find("color");
    RenderColor parsed{1, 1, 1, 1};
    if (color == nullptr || !color->IsString() ||
        !RichText::ParseHexColor(color->AsString(), parsed))
        throw std::runtime_error(asset->path +
                                 ": /color: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    auto material =
        std::make_shared<Material>(asset->name, Color(parsed.r, parsed.g, parsed.b, parsed.a));
    // The cache and all callers hold the same object, so a SetColor on it shows in later loads.
    cache.emplace(key, material);
    return material;
}

}  // namespace engine
