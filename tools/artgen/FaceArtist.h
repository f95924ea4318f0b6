// Draws character portraits: a head-and-shoulders bust on a tinted, framed backdrop, and
// the empty portrait of a party slot that holds nobody.
#pragma once
#include "FaceLook.h"
#include "Image.h"

class FaceArtist {
public:
    // size is the picture's side in pixels before scaling; the bust is laid out for 48.
    Image Draw(const FaceLook& look, int size, bool framed) const;
    Image DrawEmpty(int size) const;
    // The tinted square behind a bust, with its frame.
    static void Backdrop(Image& image, Rgba colour);
};
