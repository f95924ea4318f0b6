// Draws the interface skin: window frames, buttons in their three looks, panels, HP bars,
// the talk balloon, the touch guides and walking buttons, the floor label, the menu
// backdrop, the encounter band, the page cursor, the fade cover and the loading sheet.
// Every picture is drawn at half size and doubled, so its pixels match the game's art.
#pragma once
#include <string>

#include "Image.h"

class InterfaceArtist {
public:
    // Nine-slice pictures: border is the width in final pixels of each untouched edge.
    struct Sliced {
        Image image;
        int border;
    };
    Sliced Window(bool dark) const;
    Sliced Button(const std::string& look) const;  // "normal", "pressed", "disabled"
    Sliced Panel() const;
    Sliced Highlight() const;
    Sliced ItemRow() const;
    Sliced Balloon() const;
    Image HpBarBack() const;
    Image HpBarFill(Rgba colour) const;
    Image TouchGuide(bool left) const;
    Image WalkButton(const std::string& direction) const;  // "front", "left", "right"
    Image FloorPanel() const;
    Image MenuBackdrop() const;
    Image Band() const;
    Image Cursor() const;
    Image Fade() const;
    // One minimap chip: white, so its colour can be set, with a faint inner edge.
    Image MapChip() const;
    Image LoadingBack() const;
    // The loading sheet's animation: frames of a little runner, side by side.
    Image LoadingFrames(int frames) const;
};
