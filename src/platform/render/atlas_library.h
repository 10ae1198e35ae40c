#pragma once

#include <map>
#include <memory>

#include "platform/art/atlas.h"

namespace zimblora {

// The atlas indexes that the running scene has read.
class AtlasLibrary {
public:
    // An atlas that is missing or damaged is logged once, and lacks what it could not give.
    std::shared_ptr<const Atlas> Get(const std::string& name);

    // Sprites and bone animations come from this atlas unless they name another.
    void SetOfScene(const std::string& name) { sceneAtlas_ = name; }
    std::shared_ptr<const Atlas> OfScene() { return Get(sceneAtlas_); }

private:
    std::map<std::string, std::shared_ptr<const Atlas>> atlases_;
    std::string sceneAtlas_;
};

}  // namespace zimblora
