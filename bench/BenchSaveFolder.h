// A temporary folder for the save-file benchmarks, removed afterwards, with the save cipher
// set to a fixed key and initialisation vector.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "core/save/SaveCipher.h"

struct BenchSaveFolder {
    explicit BenchSaveFolder(const std::string& prefix) {
        std::string pattern = "/tmp/" + prefix + "-XXXXXX";
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder for " + prefix);
        path = pattern;
        SaveCipher::iv = "bench iv 0123456";
        SaveCipher::key = "bench key 012345";
    }
    ~BenchSaveFolder() { std::filesystem::remove_all(path); }
    BenchSaveFolder(const BenchSaveFolder&) = delete;
    BenchSaveFolder& operator=(const BenchSaveFolder&) = delete;

    std::string path;
};
