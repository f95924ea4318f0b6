#include "engine/platform/Settings.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

bool Settings::LoadFile(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        Log::Error("settings: " + path + " is a folder, not a settings file");
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("settings: cannot open " + path);
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    return LoadText(text.str(), path);
}

bool Settings::LoadText(const std::string& jsonText, const std::string& sourceName) {
    nlohmann::json doc = nlohmann::json::parse(jsonText, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("settings: " + sourceName + " is not a JSON object");
        return false;
    }
    std::map<std::string, std::string> values;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        values[it.key()] = it.value().is_string() ? it.value().get<std::string>() : it.value().dump();
    }
    values_ = std::move(values);
    source_ = sourceName;
    return true;
}

std::optional<std::string> Settings::Find(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

std::string Settings::Get(const std::string& key, const std::string& fallback) const {
    auto found = Find(key);
    return found ? *found : fallback;
}

Settings& Settings::Current() {
    static Settings settings;
    return settings;
}

}  // namespace engine
