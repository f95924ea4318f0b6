// Builds "TitleScene": the backdrop of the party before the dungeon gate with the game's
// name, the version, the information panel of the version gate, the start button, the
// warning before the start, the extra-options button and panel, the scene's fader, and the
// title's controller bound to every button.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Color.h"
#include "scenes/title/TitleSceneManager.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

class TitleScene {
public:
    static constexpr const char* kName = "TitleScene";
    static constexpr const char* kBackdrop = "image/ui/title_back";
    static constexpr const char* kLogoText = "トルミナズ";
    static constexpr const char* kLatinName = "T O R M I N A Z";
    static constexpr const char* kExOptionCaption = "その他";
    static constexpr const char* kStartCaption = "はじめる";
    static constexpr const char* kWarnText =
        "ゲームの進行は自動でセーブされます。\nセーブデータは1つのファイルだけに記録され、\n前の状態に戻すことはできません。";

    // The backdrop picture stretched over the canvas and tinted; the `plain` colour alone
    // when the picture is missing. The opening shows it too.
    static void Backdrop(engine::SceneObject& canvas, engine::Color tint, engine::Color plain);
    // The texts the scene's first frame shows, each with its size.
    static std::vector<std::pair<float, std::string>> FirstFrameTexts();

    // The scene with the game's own requests.
    static void Build(engine::Scene& scene);
    // The same with the given requests (a test server, a short time-out).
    static void Build(engine::Scene& scene, const TitleSceneManager::Requests& requests);
};
