// Reads the shipped data tables from an assets folder: a resource path names the file
// <root>/<path>.txt. A table that cannot be read is reported as a DataTableError.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "core/data/MasterDataTables.h"

class MasterDataFiles {
public:
    // The whole file, none when it cannot be opened.
    static std::optional<std::string> ReadText(const std::filesystem::path& file);
    // The file of a resource path below root.
    static std::filesystem::path PathOf(const std::filesystem::path& root, std::string_view resourcePath);
    // The five tables read now; the character tables when the loader asks for them.
    static MasterDataTables::Sources FromFolder(const std::filesystem::path& root);
    // Reads and loads every table; throws DataTableError.
    static void LoadInto(MasterDataTables& tables, const std::filesystem::path& root);
};
