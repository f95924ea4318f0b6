/*
 * Holds one save store for the whole run and builds it lazily from the place last configured.
 * Configure and Reset only drop the store; the next call to Store makes a new one.
 */
#include "core/save/SaveData.h"

#include <stdexcept>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"

// A static inside the function is built on first use, whatever the order in which other globals
// are initialised.
SaveData::Place& SaveData::Where() {
    static Place place;
    return place;
}

std::unique_ptr<SaveDataBase>& SaveData::Instance() {
    static std::unique_ptr<SaveDataBase> store;
    return store;
}

void SaveData::Configure(std::string folder, std::string companyName, engine::FileSystem* files) {
    Where() = Place{std::move(folder), std::move(companyName), files, true};
    // Changes not yet saved go with the old store, and references got from Store() dangle.
    Instance().reset();
}

void SaveData::Configure(std::string folder) {
    std::string company = engine::Settings::Current().Get("companyName");
    if (company.empty()) engine::Log::Warning("save: the setting \"companyName\" is missing; the save file has no company name");
    Configure(std::move(folder), std::move(company));
}

void SaveData::Reset() { Instance().reset(); }

SaveDataBase& SaveData::Store() {
    auto& store = Instance();
    if (!store) {
        const Place& place = Where();
        if (!place.configured) throw std::logic_error("save: the store was used before its folder was set");
        // If the constructor throws, the pointer stays empty and the next call tries again.
        store = std::make_unique<SaveDataBase>(place.folder, place.companyName,
                                               place.files ? *place.files : engine::FileSystem::Real());
    }
    return *store;
}

bool SaveData::Save() {
    // Stands outside the try, so a failure to create the store reaches the caller instead of
    // becoming false.
    SaveDataBase& store = Store();
    try {
        store.Save();
        return true;
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("save: the game could not be saved: ") + error.what());
        return false;
    }
}
