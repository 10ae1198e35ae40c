#include "platform/render/atlas_library.h"

#include "platform/engine.h"

namespace zimblora {

std::shared_ptr<const Atlas> AtlasLibrary::Get(const std::string& name) {
    auto& atlas = atlases_[name];
    if (atlas) return atlas;
    const std::string path = "Images/Atlas/" + name;
    auto index = ParseAtlas(engine().resources.Read(path, Resources::Kind::json).value_or(""));
    if (!index) log::Error("No atlas index " + path);
    return atlas = std::make_shared<Atlas>(index ? std::move(*index) : Atlas{.name = name});
}

}  // namespace zimblora
