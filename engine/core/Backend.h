// What a back end does each frame for the main loop: take the platform's events and input,
// draw the loaded scenes, and show the picture. The headless back end does none of it but
// keeps the same seam, so the whole game runs in tests.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace engine {

class SceneManager;

// How the program wants its window: what a windowed back end opens; the headless one
// needs none of it.
struct BackendOptions {
    std::string title = "game";
    // The window's size in pixels at the start (it can be resized).
    int width = 1280;
    int height = 720;
    bool vsync = true;
    // The interface font, a resource path without extension (.ttf or .otf) under the asset
    // roots; without one, texts are not drawn.
    std::string font;
    // The font's design size in pixels per em, for a pixel font drawn on such a grid: texts
    // are then rasterised at whole multiples of it (the nearest to their size on screen) and
    // laid out with that size's metrics. 0 = any pixel size (a font made of outlines).
    int fontDesignSize = 0;
    // Pictures the first scene shows (resource paths, as Sprites loads them): a windowed back
    // end decodes them while the window opens, so that the scene finds them ready.
    std::vector<std::string> picturesAhead;
    // Texts the first scenes show, each with its size in canvas units: a windowed back end
    // draws their glyphs into the font's atlases while the window opens.
    std::vector<std::pair<float, std::string>> textsAhead;
};

class Backend {
public:
    virtual ~Backend() = default;

    // Takes this frame's events and input; false when the platform asks the program to end.
    virtual bool PollEvents() = 0;
    virtual void Draw(SceneManager& scenes) = 0;
    virtual void Present() = 0;
    // True when no window or sound device exists.
    virtual bool IsHeadless() const = 0;
    // True when the loop should keep to real time (one fixed step per 1/60 s of the wall
    // clock); a headless run steps as fast as it can.
    virtual bool KeepsRealTime() const = 0;
    // Size of the screen (the window's drawable area) in pixels.
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;

    // The back end the program runs on (nullptr before one is installed).
    static Backend* Active() { return active_; }
    static Backend* SetActive(Backend* backend) { return std::exchange(active_, backend); }

private:
    static inline Backend* active_ = nullptr;
};

}  // namespace engine
