// Tiles PNG files on a dark backdrop at their own size.
#include "ContactSheet.h"

#include <algorithm>
#include <stdexcept>

#include "PngFile.h"

// Reads the inputs, makes each cell as wide and as high as the largest picture needs, and pastes
// the pictures centred in their cells, row by row, into one PNG.
void ContactSheet::Make(const std::vector<std::string>& inputs, int columns, const std::string& output) {
    if (inputs.empty() || columns < 1) throw std::runtime_error("contact sheet: nothing to tile");
    std::vector<Image> images;
    int cellW = 0, cellH = 0;
    for (const auto& in : inputs) {
        images.push_back(PngFile::Read(in));
        cellW = std::max(cellW, images.back().Width());
        cellH = std::max(cellH, images.back().Height());
    }
    // Rounds up so that a part-filled last row counts: 7 pictures in 3 columns give (7 + 2) / 3 =
    // 3 rows.
    const int pad = 8, n = static_cast<int>(images.size()), rows = (n + columns - 1) / columns;
    // With fewer pictures than columns the sheet shrinks to fit them.
    const int cols = std::min(columns, n);
    Image sheet(cols * (cellW + pad) + pad, rows * (cellH + pad) + pad, Rgba{46, 42, 58, 255});
    for (int i = 0; i < n; ++i) {
        const Image& im = images[i];
        const int x = pad + (i % columns) * (cellW + pad) + (cellW - im.Width()) / 2;
        const int y = pad + (i / columns) * (cellH + pad) + (cellH - im.Height()) / 2;
        sheet.Paste(im, x, y);
    }
    PngFile::Write(output, sheet);
}
