#pragma once

#include "platform/engine.h"

namespace zimblora {

struct TexturesContainer {
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Material> material;  // shared by everything that shows the image
    std::string name;                    // the resource path
};

// The image service. A renderer starts with a placeholder that names its image; this swaps in the real one,
// decoded once a scene. As a component, it does so for its own object when that begins.
class SpriteTexturesController final : public Behaviour {
public:
    using TexturePtr = std::shared_ptr<Texture>;
    using Entry = zimblora::TexturesContainer;
    static constexpr const char* kAtlasFolder = "Images/Atlas";

    // An image whose path holds one of these outlives its scene.
    static inline std::vector<std::string> ExceptionUnloadingTextures;

    // Each gives null, and logs the path, when the image is missing or damaged. A path that failed is not
    // tried again until the cache is emptied.
    static TexturePtr LoadTexture(const std::string& path);
    // On a large screen, its "@2x" variant if there is one.
    static TexturePtr LoadTexture(const std::string& imageName, const std::string& imagePath);
    // The image that the object's placeholder names; null when it has no placeholder.
    static TexturePtr LoadTexture(const SceneObject& object, const std::string& imagePath = kAtlasFolder);
    static void LoadAllTexturesInScene();
    static TexturePtr GetLoadedTexture(const std::string& path);
    static std::string GetTextureNameFromPath(const std::string& texturePath);
    static const std::vector<Entry>& TexturesContainer() { return texturesContainer; }

    static void ChangeTextures(const SceneObject& object);
    void ChangeTextures() { ChangeTextures(object()); }
    static void ChangeTexturesAllChild(SceneObject& parent);
    static void ChangeAllTexturesInScene();
    static bool ChangeMaterials(BoneAnimation& animation);
    static bool ChangeMaterials(const SceneObject& object);
    static void ChangeMaterialsAllChild(SceneObject& parent);
    static void ChangeAllMaterialsInScene();
    static std::vector<SceneObject*> FindObjectsInScene(bool includeInactive);

    static std::shared_ptr<Material> GetMaterialByTexture(const TexturePtr& texture);
    static void SetMaterialByTexture(const TexturePtr& texture, std::shared_ptr<Material> material);
    static void removeTexture(const TexturePtr& texture);
    static void removeAllTextures();

    // For a system that loses its textures while the game is paused.
    static void updateAllTextures();
    static void UpdateLoadedTextureInScene();
    static void UpdateLoadedMaterialsInScene();
    static void WP8UpdateAllTexturesAndMaterials(bool _isPause);
    // Logs what the cache holds, in megabytes.
    static void GetLoadTextureCount();

    void OnBegin() override { ChangeTextures(); }

private:
    static inline std::vector<Entry> texturesContainer;
    static inline std::vector<std::string> failedPaths;  // emptied with the cache
    static inline bool isPause = false;
};

}  // namespace zimblora
