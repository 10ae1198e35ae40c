/*
 * Loads images by resource path into one static cache and puts them on the renderers that hold
 * placeholders. A request by object takes the image's name from its placeholder, picks the variant
 * for the screen, and ends in the loader by path, which looks in the cache before it reads and
 * decodes. Each cache entry can also hold a material, through which sprites with the same image
 * come to share one. Emptying the cache forgets failures as well, and the reload after a pause
 * refills the cache before it touches the scene.
 */
#include "framework/images/sprite_textures_controller.h"

namespace zimblora {
namespace {

using TexturePtr = SpriteTexturesController::TexturePtr;

constexpr std::string_view kLargeSuffix = "@2x";
constexpr float kLargestPlainScreen = 768;  // pixels across

// Takes the width in portrait and the height in landscape, so a 1536 by 2048 screen is large
// either way up. Exactly 768 across is still plain.
bool IsLargeScreen() {
    const Screen& screen = engine().screen;
    return (screen.IsPortrait() ? screen.size.x : screen.size.y) > kLargestPlainScreen;
}

Texture* TextureOf(const Renderer* renderer) {
    return renderer && renderer->material ? renderer->material->mainTexture.get() : nullptr;
}

// Finds the new texture by the old one's name, so the cache must be refilled first. Anything not
// cached under the atlas folder keeps what it has.
template <class Shown>
void ReattachImages() {
    for (const SceneObject* object : SpriteTexturesController::FindObjectsInScene(true)) {
        const Shown* renderer = object->Get<Shown>();
        const Texture* old = TextureOf(renderer);
        const auto fresh = old ? SpriteTexturesController::GetLoadedTexture(
                                     SpriteTexturesController::kAtlasFolder + ("/" + old->name))
                               : nullptr;
        if (fresh) renderer->material->mainTexture = fresh;
    }
}

}  // namespace

TexturePtr SpriteTexturesController::LoadTexture(const std::string& path) {
    if (auto cached = GetLoadedTexture(path)) return cached;
    // Spares a repeated read and log line for a missing file, such as an absent "@2x" variant that
    // many objects ask for.
    if (std::ranges::count(failedPaths, path) > 0) return nullptr;
    const auto bytes = engine().resources.Read(path, Resources::Kind::image);
    TexturePtr texture = bytes ? engine().graphics.Decode(*bytes) : nullptr;
    if (!texture) {
        if (bytes) log::Error("Create Error texture");
        log::Error(path + " Load Error text");
        failedPaths.push_back(path);
        return nullptr;
    }
    texture->name = GetTextureNameFromPath(path);
    // Marks the "@2x" image as having two pixels where the plain one has one.
    texture->density = path.ends_with(kLargeSuffix) ? 2 : 1;
    texturesContainer.push_back({.texture = texture, .name = path});
    return texture;
}

TexturePtr SpriteTexturesController::LoadTexture(const std::string& imageName, const std::string& imagePath) {
    if (imageName.empty()) return nullptr;
    const std::string path = imagePath + "/" + imageName;
    // On a large screen "bear" in "Images/Atlas" is tried as "Images/Atlas/bear@2x", then as
    // "Images/Atlas/bear".
    const TexturePtr large = IsLargeScreen() ? LoadTexture(path + std::string(kLargeSuffix)) : nullptr;
    return large ? large : LoadTexture(path);
}

TexturePtr SpriteTexturesController::LoadTexture(const SceneObject& object, const std::string& imagePath) {
    const Texture* texture = TextureOf(object.Get<Renderer>());
    // A real texture gives null here, so changing an object a second time does nothing.
    return texture && texture->IsPlaceholder() ? LoadTexture(texture->name, imagePath) : nullptr;
}

// Only fills the cache, and only for active objects; the renderers keep their placeholders.
void SpriteTexturesController::LoadAllTexturesInScene() {
    for (const SceneObject* object : FindObjectsInScene(false)) LoadTexture(*object);
}

TexturePtr SpriteTexturesController::GetLoadedTexture(const std::string& path) {
    const auto entry = std::ranges::find(texturesContainer, path, &Entry::name);
    return entry == texturesContainer.end() ? nullptr : entry->texture;
}

std::string SpriteTexturesController::GetTextureNameFromPath(const std::string& texturePath) {
    return texturePath.substr(texturePath.rfind('/') + 1);
}

void SpriteTexturesController::ChangeTextures(const SceneObject& object) {
    const TexturePtr texture = LoadTexture(object);
    if (!texture) return;
    auto& material = object.Get<Renderer>()->material;
    // The first object to show an image files its own material, and later ones drop theirs for it.
    // A change to that material then shows on all of them.
    if (auto shared = GetMaterialByTexture(texture)) {
        material = shared;
    } else {
        material->mainTexture = texture;
        SetMaterialByTexture(texture, material);
    }
}

void SpriteTexturesController::ChangeTexturesAllChild(SceneObject& parent) {
    for (const SceneObject* object : parent.Tree()) ChangeTextures(*object);
}

void SpriteTexturesController::ChangeAllTexturesInScene() {
    for (const SceneObject* object : FindObjectsInScene(true)) ChangeTextures(*object);
}

// True means that the animation has a material, even when no texture was swapped.
bool SpriteTexturesController::ChangeMaterials(BoneAnimation& animation) {
    if (!animation.material) return false;
    if (const TexturePtr texture = LoadTexture(animation.object())) {
        // A new material leaves others that hold the old one unchanged.
        animation.material = std::make_shared<Material>(Material{.name = animation.material->name,
                                                                 .mainTexture = texture,
                                                                 .shader = FindShader(kAlphaBlendedShader)});
    }
    return true;
}

bool SpriteTexturesController::ChangeMaterials(const SceneObject& object) {
    auto* animation = object.Get<BoneAnimation>();
    return animation && ChangeMaterials(*animation);
}

void SpriteTexturesController::ChangeMaterialsAllChild(SceneObject& parent) {
    for (const SceneObject* object : parent.Tree()) ChangeMaterials(*object);
}

void SpriteTexturesController::ChangeAllMaterialsInScene() {
    for (const SceneObject* object : FindObjectsInScene(true)) ChangeMaterials(*object);
}

std::vector<SceneObject*> SpriteTexturesController::FindObjectsInScene(bool includeInactive) {
    std::vector<SceneObject*> objects;
    for (SceneObject* root : engine().world.Roots()) {
        for (SceneObject* object : root->Tree(SceneObject::Include::inactive)) {
            if (includeInactive || object->IsActive()) objects.push_back(object);
        }
    }
    return objects;
}

// Null means either that the texture is not cached or that no material has been filed for it yet.
std::shared_ptr<Material> SpriteTexturesController::GetMaterialByTexture(const TexturePtr& texture) {
    const auto entry = std::ranges::find(texturesContainer, texture, &Entry::texture);
    return entry == texturesContainer.end() ? nullptr : entry->material;
}

void SpriteTexturesController::SetMaterialByTexture(const TexturePtr& texture,
                                                    std::shared_ptr<Material> material) {
    const auto entry = std::ranges::find(texturesContainer, texture, &Entry::texture);
    if (entry != texturesContainer.end()) entry->material = std::move(material);
}

// Drops only the cache's share: a material that still holds the texture keeps it alive.
void SpriteTexturesController::removeTexture(const TexturePtr& texture) {
    std::erase_if(texturesContainer, [&](const Entry& entry) { return entry.texture == texture; });
}

void SpriteTexturesController::removeAllTextures() {
    failedPaths.clear();
    std::erase_if(texturesContainer, [](const Entry& entry) {
        // An entry stays if its path contains any of the texts, so "Common" keeps
        // "Images/Atlas/Common_1".
        return std::ranges::none_of(ExceptionUnloadingTextures, [&](const std::string& text) {
            return entry.name.find(text) != std::string::npos;
        });
    });
}

void SpriteTexturesController::updateAllTextures() {
    // Copied because the removal erases the entries whose paths the loop still needs. Those are
    // full paths, so an "@2x" image comes back as "@2x".
    const std::vector<Entry> former = texturesContainer;
    removeAllTextures();
    for (const Entry& entry : former) LoadTexture(entry.name);
}

void SpriteTexturesController::UpdateLoadedTextureInScene() {
    updateAllTextures();
    ReattachImages<Sprite>();
}

// Relies on a cache already refilled by UpdateLoadedTextureInScene.
void SpriteTexturesController::UpdateLoadedMaterialsInScene() { ReattachImages<BoneAnimation>(); }

void SpriteTexturesController::WP8UpdateAllTexturesAndMaterials(bool _isPause) {
    // True only on the change from paused to running, so a repeated false does not reload
    // everything again.
    const bool isBack = std::exchange(isPause, _isPause) && !_isPause;
    if (!isBack) return;
    UpdateLoadedTextureInScene();
    UpdateLoadedMaterialsInScene();
}

void SpriteTexturesController::GetLoadTextureCount() {
    log::Info(std::to_string(texturesContainer.size()));
    int total = 0;
    for (const Entry& entry : texturesContainer) {
        // Counts four bytes a pixel and rounds down: 2048 by 2048 gives 16, while 256 by 256 gives
        // 0. The total adds these rounded figures, so many small images make it too low.
        const int megabytes = entry.texture->width * entry.texture->height * 4 / (1024 * 1024);
        log::Info(entry.name + " = " + std::to_string(megabytes) + "Mb");
        total += megabytes;
    }
    log::Info("size = " + std::to_string(total) + "Mb");
}

}  // namespace zimblora
