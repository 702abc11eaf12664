/*
 * Finds asset files under one root folder, reads them, and keeps the texts and the templates built
 * from them in one process-wide store. A path is normalised, matched to a file by Locate and read
 * by ReadFile; LoadTemplate passes the text on to TemplateBuilder. The pointers handed out refer
 * to what the store holds, so they end with UnloadAll, and with SetRoot, which calls it.
 */
#include "engine/assets/resources.h"

#include "engine/assets/asset_path.h"
#include "engine/assets/template_builder.h"
#include "engine/core/game_object.h"
#include "engine/core/logger.h"
#include "engine/core/scene.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Store {
    std::string root;
    std::map<std::string, std::unique_ptr<TextAsset>> files;  // by path with extension
    std::map<std::string, GameObject*, std::less<>> templates;  // by normalised path
    std::unique_ptr<Scene> templateScene;
};

Store& TheStore() {
    static Store store;
    return store;
}

bool Hidden(const fs::path& p) {
    return !p.filename().empty() && p.filename().string().front() == '.';
}

std::string Relative(const fs::path& file) {
    // Takes the root straight from the store, so Root() must have run first to fill in the
    // default; Load and LoadAll both call it before ReadFile.
    return fs::relative(file, TheStore().root).generic_string();
}

const TextAsset* ReadFile(const fs::path& file) {
    Store& s = TheStore();
    const std::string key = Relative(file);
    if (auto found = s.files.find(key); found != s.files.end()) return found->second.get();
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read asset file '" + file.string() + "'");
    std::ostringstream text;
    text << in.rdbuf();
    auto asset = std::make_unique<TextAsset>(TextAsset{file.stem().string(), key, text.str()});
    return s.files.emplace(key, std::move(asset)).first->second.get();
}

// The file named by an asset path: the path itself when it has an extension and exists,
// else the first file (by name) in its folder whose name without extension matches.
std::optional<fs::path> Locate(const std::string& path) {
    const fs::path wanted = AssetPath::Under(Resources::Root(), path);
    std::error_code error;
    if (fs::is_regular_file(wanted, error)) return wanted;
    const fs::path folder = wanted.parent_path();
    if (!fs::is_directory(folder, error)) return std::nullopt;
    // For "Config/LevelConfig" this scans Config and accepts LevelConfig.json; stem() drops only
    // the last extension.
    std::vector<fs::path> matches;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().stem() == wanted.filename() &&
            !Hidden(entry.path()))
            matches.push_back(entry.path());
    if (matches.empty()) return std::nullopt;
    // Directory order is unspecified; sorting makes LevelConfig.json win over LevelConfig.txt on
    // every run.
    std::sort(matches.begin(), matches.end());
    return matches.front();
}

}  // namespace

void Resources::SetRoot(const std::string& directory) {
    // Stored files are keyed relative to the old root, so they would be mistaken for files of the
    // new one.
    UnloadAll();
    TheStore().root = fs::absolute(directory).lexically_normal().string();
}

const std::string& Resources::Root() {
    Store& s = TheStore();
    if (s.root.empty()) s.root = DefaultRoot();
    return s.root;
}

std::string Resources::DefaultRoot() {
    std::error_code error;
    // On Linux this link names the running executable; where it cannot be read, the current
    // directory is used instead.
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return ((error ? fs::current_path() : exe.parent_path()) / "assets").string();
}

const TextAsset* Resources::Load(std::string_view path) {
    const std::string normal = AssetPath::Normalise(path);
    const auto file = Locate(normal);
    if (!file) {
        Logger::Warning("No asset at '" + normal + "' under " + Root());
        return nullptr;
    }
    return ReadFile(*file);
}

std::vector<const TextAsset*> Resources::LoadAll(std::string_view folder) {
    const fs::path directory = AssetPath::Under(Root(), folder);
    std::vector<fs::path> paths;
    std::error_code error;
    if (fs::is_directory(directory, error)) {
        for (auto it = fs::recursive_directory_iterator(directory, error);
             it != fs::recursive_directory_iterator(); it.increment(error)) {
            if (Hidden(it->path())) {
                // A hidden folder is skipped whole; continue alone would still descend into it.
                if (it->is_directory()) it.disable_recursion_pending();
                continue;
            }
            if (it->is_regular_file()) paths.push_back(it->path());
        }
    }
    // Compared as text, not as paths: "a-b/x" comes before "a/x" because '-' sorts below '/',
    // while path comparison goes part by part.
    std::sort(paths.begin(), paths.end(), [](const fs::path& a, const fs::path& b) {
        return a.generic_string() < b.generic_string();
    });
    std::vector<const TextAsset*> assets;
    assets.reserve(paths.size());
    for (const auto& p : paths) assets.push_back(ReadFile(p));
    return assets;
}

GameObject* Resources::LoadTemplate(std::string_view path) {
    Store& s = TheStore();
    // A path asked for as it is stored is found without building the normalised one.
    if (auto found = s.templates.find(path); found != s.templates.end()) return found->second;
    const std::string key = AssetPath::Normalise(path);
    if (auto found = s.templates.find(key); found != s.templates.end()) return found->second;
    const TextAsset* asset = Load(key);
    if (asset == nullptr) throw std::runtime_error("no template at '" + key + "' under " + Root());
    if (!s.templateScene)
        s.templateScene = std::make_unique<Scene>("Templates", Scene::Kind::Assets);
    try {
        // The callback registers the root before its references are resolved, so a template that
        // refers to itself finds this entry instead of being built again without end.
        return TemplateBuilder::Build(*asset, *s.templateScene,
                                      [&s, &key](GameObject* root) { s.templates[key] = root; });
    } catch (...) {
        // The builder has destroyed the objects by now, so an entry left here would hand a
        // dangling pointer to the next call.
        s.templates.erase(key);
        throw;
    }
}

void Resources::UnloadAll() {
    Store& s = TheStore();
    // The map holds plain pointers to objects in the template scene, so it is emptied before that
    // scene is destroyed.
    s.templates.clear();
    s.templateScene.reset();
    s.files.clear();
}

}  // namespace engine
