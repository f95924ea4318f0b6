// Settings of the build: one JSON object of texts shipped with the game (company name,
// version, addresses, advertising ids, platform override, ...). The executable loads it
// once at start; tests load their own.
#pragma once
#include <map>
#include <optional>
#include <string>

namespace engine {

class Settings {
public:
    // Reads a JSON object whose values are texts (numbers and booleans are kept as their
    // JSON text). Returns false and logs the reason when the file is missing or malformed;
    // the settings loaded before stay as they were.
    bool LoadFile(const std::string& path);
    bool LoadText(const std::string& jsonText, const std::string& sourceName = "settings");

    std::optional<std::string> Find(const std::string& key) const;
    std::string Get(const std::string& key, const std::string& fallback = "") const;
    void Set(const std::string& key, std::string value) { values_[key] = std::move(value); }
    const std::string& SourcePath() const { return source_; }

    // The settings the running program uses.
    static Settings& Current();

private:
    std::map<std::string, std::string> values_;
    std::string source_;
};

}  // namespace engine
