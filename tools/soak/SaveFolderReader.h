// Reads the save of a data folder without changing anything in it: whether there is one,
// whether it can be read, and what it holds exactly as written (the resume penalty that a
// start would apply is left out; the caller applies it where it expects it). The folder is
// only read: a temporary file that a cut-off save left stays where it is, and an unreadable
// file is reported, not moved aside.
#pragma once
#include <filesystem>
#include <string>

#include "core/player/RecordClass.h"
#include "tools/soak/Holdings.h"

class MasterDataTables;

class SaveFolderReader {
public:
    // `tables` gives the item, enemy and floor definitions; `company` the save file's name.
    SaveFolderReader(const MasterDataTables& tables, std::string company);

    struct Result {
        enum class Kind { None, Unreadable, Read } kind = Kind::None;
        Holdings holdings;      // as stored (Read only)
        bool onGame = false;    // the stored in-game flag: a start applies the resume penalty
        bool penaltyDue = false;  // onGame and a dungeon floor
        RecordClass record;     // the play records (Read only)
        std::string why;        // what could not be read (Unreadable only)
    };
    Result Read(const std::filesystem::path& folder) const;
    std::filesystem::path SaveFile(const std::filesystem::path& folder) const;

private:
    const MasterDataTables& tables_;
    std::string company_;
};
