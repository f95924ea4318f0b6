/*
 * Assembles the review prompt as one framed object holding the question, the two answer buttons
 * and the component that handles them, and returns that component.
 */
#include "menus/settings/ReviewWindowLayout.h"

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/kit/Bt_default.h"
#include "menus/kit/WindowCore.h"
#include "menus/kit/WindowSkin.h"
#include "menus/settings/ReviewWindowClass.h"

ReviewWindowClass& ReviewWindowLayout::Build(engine::SceneObject& canvas) {
    engine::SceneObject& frame = WindowSkin::Frame(canvas, kName, WindowCore::kParked, kSize).Object();
    WindowSkin::Label(frame, "Text", kQuestion, {0.0f, 40.0f}, {580.0f, 140.0f}, WindowSkin::kTextSize,
                      engine::TextAnchor::MiddleCenter);
    Bt_default& store = WindowSkin::Button(frame, kStoreButton, "評価する", {-130.0f, -90.0f});
    Bt_default& later = WindowSkin::Button(frame, kCancelButton, "あとで", {130.0f, -90.0f});
    // Its scm stays null here. Until it is set, the answers still close the prompt, but they
    // neither save nor hand control back to the dungeon scene.
    auto& prompt = frame.AddComponent<ReviewWindowClass>();
    WindowSkin::Bind(store, prompt, [](ReviewWindowClass& r) { r.ActBt_Store(); });
    WindowSkin::Bind(later, prompt, [](ReviewWindowClass& r) { r.ActBt_Cancel(); });
    return prompt;
}
