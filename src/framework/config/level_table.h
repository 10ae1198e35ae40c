#pragma once

#include <string>
#include <vector>

namespace zimblora {

// One level. A position counts from 1 for letters and is 100 + d for the digit d.
class GameSceneController {
public:
    static constexpr int kAbsent = -1;
    static constexpr int kFirstDigit = 100;

    GameSceneController(std::string caption, std::string background, std::string scene, int ruId, int enId)
        : name(std::move(caption)),
          imgBg(std::move(background)),
          sceneName(std::move(scene)),
          langRuId(ruId),
          langEnId(enId) {}

    const std::string& Name() const { return name; }
    const std::string& ImgBg() const { return imgBg; }
    const std::string& SceneName() const { return sceneName; }
    int LangRuId() const { return langRuId; }
    // The position in the current language.
    int LangId() const;

    // What the level's images are named after: "Level_05".
    std::string ArtName() const;

private:
    std::string name;
    std::string imgBg;
    std::string sceneName;
    int langRuId;
    int langEnId;
};

// Every level of both languages, in the Russian order.
std::vector<GameSceneController> LevelTable();

}  // namespace zimblora
