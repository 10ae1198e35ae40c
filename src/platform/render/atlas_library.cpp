/*
 * Reads an atlas index when it is first asked for and keeps the result, good or bad, under its
 * name.
 */
#include "platform/render/atlas_library.h"

#include "platform/engine.h"

namespace zimblora {

std::shared_ptr<const Atlas> AtlasLibrary::Get(const std::string& name) {
    // Makes an empty entry when there is none; both returns below fill it through this reference.
    auto& atlas = atlases_[name];
    if (atlas) return atlas;
    const std::string path = "Images/Atlas/" + name;
    auto index = ParseAtlas(engine().resources.Read(path, Resources::Kind::json).value_or(""));
    if (!index) {
        log::Error("No atlas index " + path);
        // Kept like a good one, so later calls neither read nor log again.
        return atlas = std::make_shared<Atlas>(Atlas{.name = name, .isUnreadable = true});
    }
    if (!index->leftOut.empty()) {
        std::string names;
        for (const std::string& entry : index->leftOut) names += (names.empty() ? "" : ", ") + entry;
        log::Error(path + " leaves out what is malformed or lies outside its image: " + names);
    }
    return atlas = std::make_shared<Atlas>(std::move(*index));
}

}  // namespace zimblora
