// The save store: an order-keeping dictionary of text keys and text values, with typed
// reads and writes, loaded once from the enciphered save file and written back whole by
// Save. A save file that cannot be read is moved aside, kept, and the store starts empty.
// A temporary file that a cut-off save left beside the file is removed when the store loads.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/save/JsonRecord.h"
#include "core/save/OrderedDictionary.h"
#include "core/save/Serialization.h"
#include "engine/platform/FileSystem.h"

class SaveDataBase {
public:
    static constexpr const char* kFileNameSuffix = ".pavoskelrim.savedata.json";

    // Sets the folder and the file name (`companyName` + kFileNameSuffix) and loads the file
    // when there is one. Throws std::runtime_error, touching nothing, when a file exists
    // but the save cipher has not been set up.
    SaveDataBase(const std::string& folder, const std::string& companyName,
                 engine::FileSystem& files = engine::FileSystem::Real());

    const std::string& Path() const { return path; }
    const std::string& FileName() const { return fileName; }
    std::string FullPath() const { return path + fileName; }

    // Every operation with a key throws SaveKeyError ("invalid key!!") for an empty key
    // and then changes nothing.
    void SetInt(const std::string& key, int value);
    // The default when the key is absent; 0 when the text is no decimal integer.
    int GetInt(const std::string& key, int defaultValue) const;
    void SetBool(const std::string& key, bool value);
    bool GetBool(const std::string& key, bool defaultValue) const;
    void SetFloat(const std::string& key, float value);
    float GetFloat(const std::string& key, float defaultValue) const;
    void SetString(const std::string& key, const std::string& value);
    std::string GetString(const std::string& key, const std::string& defaultValue) const;

    template <typename T>
    void SetClass(const std::string& key, const T& record) {
        CheckKey(key);
        saveDictionary.Set(key, JsonRecord::ToText(record));
    }
    // The default when the key is absent; a record read from the stored text otherwise, or
    // the default, with a warning, when that text is no such record.
    template <typename T>
    T GetClass(const std::string& key, T defaultValue) const {
        auto record = ReadRecord<T>(key);
        return record ? std::move(*record) : std::move(defaultValue);
    }
    template <typename T>
    void SetList(const std::string& key, const std::vector<T>& list) {
        CheckKey(key);
        saveDictionary.Set(key, JsonRecord::ToText(Serialization<T>(list)));
    }
    template <typename T>
    std::vector<T> GetList(const std::string& key, std::vector<T> defaultValue) const {
        auto form = ReadRecord<Serialization<T>>(key);
        return form ? std::move(form->target) : std::move(defaultValue);
    }

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();
    std::vector<std::string> Keys() const;
    const OrderedDictionary<std::string, std::string>& Dictionary() const { return saveDictionary; }

    // Writes the whole dictionary to the file, atomically. Throws std::system_error (the
    // old file is then kept whole) or std::runtime_error when the cipher is not set up.
    void Save();

    // The compact JSON document of the dictionary, and the dictionary read back from one
    // (none when the text holds no such document or lists a key twice).
    std::string DocumentText() const;
    static std::optional<OrderedDictionary<std::string, std::string>> ParseDocument(std::string_view text);

    // Where an unreadable save file was kept, if the load found one.
    const std::optional<std::string>& UnreadableFileKeptAs() const { return unreadableKeptAs_; }
    // The same, but only the first time it is asked, so the player is told once.
    std::optional<std::string> TakeUnreadableNotice();

private:
    static void CheckKey(const std::string& key);
    void Load();
    void RemoveStaleTemporary();
    void KeepUnreadable(const std::string& reason);
    void MoveUnreadableAside();

    static void WarnNotRecord(const std::string& key);
    // None when the key is absent or its text is no such record (with a warning).
    template <typename T>
    std::optional<T> ReadRecord(const std::string& key) const {
        CheckKey(key);
        const std::string* text = saveDictionary.Find(key);
        if (!text) return std::nullopt;
        auto value = JsonRecord::FromText<T>(*text);
        if (!value) WarnNotRecord(key);
        return value;
    }

    std::string path;
    std::string fileName;
    OrderedDictionary<std::string, std::string> saveDictionary;

    engine::FileSystem& files_;
    bool unreadablePending_ = false;  // an unreadable file still lies where the save goes
    std::optional<std::string> unreadableKeptAs_;
    bool noticeTaken_ = false;
};
