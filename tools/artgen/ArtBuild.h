// Draws every picture of the game into an asset folder: creatures from their descriptions
// (one per enemy id of the enemy table), portraits, icons, signs, interface and textures.
#pragma once
#include <string>
#include <vector>

#include "CreatureLook.h"
#include "FaceLook.h"
#include "Image.h"

class ArtBuild {
public:
    ArtBuild(std::string sourceDir, std::string tablesDir, std::string outDir);
    // Returns the number of pictures written; throws std::runtime_error on a broken source.
    int Run();
    // Enemy ids of the enemy table (its second column), or none when the table is missing.
    static std::vector<std::string> EnemyIds(const std::string& tablePath);

private:
    void Write(const std::string& resourcePath, const Image& image);
    void WriteSheet(const std::string& resourcePath, const std::vector<Image>& cells);
    void WriteSliced(const std::string& resourcePath, const Image& image, int border);
    void Creatures(const std::vector<CreatureLook>& looks);
    void Faces(const std::vector<FaceLook>& faces);
    void Icons();
    void Interface();
    void Textures();

    std::string source_, tables_, out_;
    int written_ = 0;
};
