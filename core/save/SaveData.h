// The save store of the run, reached from everywhere through static operations. The store
// is created, and the save file read, by the first operation after Configure.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/save/SaveDataBase.h"

class SaveData {
public:
    // Where the save file lives: `folder` (the persistent data folder) and the company name.
    // Drops a store already made, so that the next operation reads the file from there.
    // Without `files`, the real file system is used.
    static void Configure(std::string folder, std::string companyName, engine::FileSystem* files = nullptr);
    // The same with the company name of the current settings ("companyName").
    static void Configure(std::string folder);
    // Drops the store; the next operation reads the file again.
    static void Reset();

    // The store, created and loaded on first use. Throws std::logic_error before Configure,
    // std::runtime_error when a save file exists but the cipher has not been set up.
    static SaveDataBase& Store();

    static void SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
    static int GetInt(const std::string& key, int defaultValue) { return Store().GetInt(key, defaultValue); }
    static void SetBool(const std::string& key, bool value) { Store().SetBool(key, value); }
    static bool GetBool(const std::string& key, bool defaultValue) { return Store().GetBool(key, defaultValue); }
    static void SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
    static float GetFloat(const std::string& key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
    static void SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
    static std::string GetString(const std::string& key, const std::string& defaultValue) {
        return Store().GetString(key, defaultValue);
    }
    template <typename T>
    static void SetClass(const std::string& key, const T& record) {
        Store().SetClass(key, record);
    }
    template <typename T>
    static T GetClass(const std::string& key, T defaultValue) {
        return Store().GetClass(key, std::move(defaultValue));
    }
    template <typename T>
    static void SetList(const std::string& key, const std::vector<T>& list) {
        Store().SetList(key, list);
    }
    template <typename T>
    static std::vector<T> GetList(const std::string& key, std::vector<T> defaultValue) {
        return Store().GetList(key, std::move(defaultValue));
    }
    static bool HasKey(const std::string& key) { return Store().HasKey(key); }
    static void DeleteKey(const std::string& key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    static std::vector<std::string> Keys() { return Store().Keys(); }

    // Writes the whole store to the file now. A failure is logged and leaves the old file
    // whole; the result says whether the file was written, and the game plays on either way.
    static bool Save();

    // Where an unreadable save file was kept, the first time it is asked after the load.
    static std::optional<std::string> TakeUnreadableNotice() { return Store().TakeUnreadableNotice(); }

private:
    struct Place {
        std::string folder;
        std::string companyName;
        engine::FileSystem* files = nullptr;
        bool configured = false;
    };
    static Place& Where();
    static std::unique_ptr<SaveDataBase>& Instance();
};
