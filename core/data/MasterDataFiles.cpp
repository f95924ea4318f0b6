/*
 * Turns resource paths into files below a root folder and gathers their texts as the Sources that
 * MasterDataTables::Load consumes. The five shared tables must all be readable before loading
 * starts.
 */
#include "core/data/MasterDataFiles.h"

#include "engine/res/Resources.h"

std::optional<std::string> MasterDataFiles::ReadText(const std::filesystem::path& file) {
    return engine::Resources::ReadFile(file);
}

std::filesystem::path MasterDataFiles::PathOf(const std::filesystem::path& root, std::string_view resourcePath) {
    // The ending is appended to the text, so a dot inside a resource path is kept.
    return root / (std::string(resourcePath) + ".txt");
}

MasterDataTables::Sources MasterDataFiles::FromFolder(const std::filesystem::path& root) {
    const auto read = [&root](std::string_view table) {
        const auto file = PathOf(root, table);
        std::optional<std::string> text = ReadText(file);
        if (!text) throw DataTableError(std::string(table), 0, "cannot read the file " + file.string());
        return std::move(*text);
    };
    MasterDataTables::Sources sources;
    sources.memoryTable = read(MasterDataTables::kMemoryTable);
    sources.itemTable = read(MasterDataTables::kItemTable);
    sources.equipmentTable = read(MasterDataTables::kEquipmentTable);
    sources.enemyTable = read(MasterDataTables::kEnemyTable);
    sources.floorTable = read(MasterDataTables::kFloorTable);
    // Copies root, because this function is kept in sources and called after FromFolder has
    // returned. An unreadable character table gives an empty optional here instead of throwing.
    sources.charaTable = [root](std::string_view id) {
        return ReadText(PathOf(root, std::string(MasterDataTables::kCharaTablePrefix) + std::string(id)));
    };
    return sources;
}

void MasterDataFiles::LoadInto(MasterDataTables& tables, const std::filesystem::path& root) {
    // FromFolder finishes first, so if it throws, Load is never entered and tables stays as it
    // was.
    tables.Load(FromFolder(root));
}
