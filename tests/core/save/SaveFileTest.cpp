// The save file: its bytes, reading it back, an independent decoder, unreadable files kept
// aside, and writes that stop at any step without breaking the file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/platform/Base64.h"
#include "core/save/SaveCipher.h"
#include "core/save/SaveCipherSetup.h"
#include "core/save/SaveData.h"
#include "core/save/SaveDataBase.h"
#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Settings.h"

namespace fs = std::filesystem;
using Step = engine::FileSystem::WriteStep;

namespace {

// A file system that fails, or lets the process die, at a chosen step of a write, and can
// refuse to move files aside.
class FaultyFiles : public engine::FileSystem {
public:
    // While this is empty it equals no step, so the write runs just as in the base class.
    std::optional<Step> failAt;
    // Has no effect by itself: it is only looked at once a step has matched failAt.
    bool dieThere = false;
    bool refuseMoveAside = false;

    std::string MoveAside(const std::string& path, const std::string& target) override {
        // Thrown before the base call, so the unreadable file is still in its old place when the
        // store handles the error.
        if (refuseMoveAside) throw std::system_error(EACCES, std::generic_category(), "cannot move " + path + " aside");
        return FileSystem::MoveAside(path, target);
    }

protected:
    // The answer steers the write: true lets the step go ahead, false makes it count as failed.
    bool BeforeStep(Step step) override {
        if (failAt != step) return true;
        // _exit runs no destructors and no exit handlers, so nothing tidies up the temporary file,
        // just as in a sudden death. The code 3 is what the death test waits for.
        if (dieThere) _exit(3);
        return false;
    }
};

// Binary mode keeps every byte as it is. A file that cannot be opened reads as no bytes, so tests
// for which that matters check with fs::exists as well.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The unnamed stream is closed at the end of the statement, so the bytes can be read back on the
// next line. Former contents are replaced, but the folder must exist already.
void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Gives each test a folder of its own and a known cipher, and gathers log lines in log_. The
// cipher's iv and key are static, so they are saved first and put back afterwards for tests that
// run later in the same process.
class SaveFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the real name over the X's, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/savefile-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder_ = pattern;
        savedIv_ = SaveCipher::iv;
        savedKey_ = SaveCipher::key;
        // Both texts are exactly 16 bytes long, the block and key size of AES-128. Keep that
        // length when changing them.
        SaveCipher::iv = "iv for the tests";
        SaveCipher::key = "key for tests 16";
    }
    void TearDown() override {
        SaveCipher::iv = savedIv_;
        SaveCipher::key = savedKey_;
        fs::remove_all(folder_);
    }

    fs::path File() const { return folder_ / "Qev.pavoskelrim.savedata.json"; }
    // Each call builds a new store that reads the file afresh, so Open().GetInt(...) shows what is
    // on disk and not what another store holds in memory.
    SaveDataBase Open(engine::FileSystem& files = engine::FileSystem::Real()) { return SaveDataBase(folder_.string(), "Qev", files); }
    // The file as the store writes it, from a document text.
    std::string FileBytes(const std::string& document) { return "\xEF\xBB\xBF" + SaveCipher::Encrypt(document) + "\n"; }
    // The directory is listed in no fixed order, so callers either expect a single file or sort
    // what they get.
    std::vector<std::string> KeptFiles() const {
        std::vector<std::string> kept;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            std::string name = entry.path().filename().string();
            if (name.find(".unreadable-") != std::string::npos) kept.push_back(entry.path().string());
        }
        return kept;
    }

    fs::path folder_;
    std::string log_;

private:
    std::string savedIv_, savedKey_;
    // Declared after log_ and therefore destroyed before it, so the sink cannot append to a string
    // that is already gone.
    engine::ScopedLogSink sink_{[this](engine::LogLevel, std::string_view line) { log_ += std::string(line) + "\n"; }};
};

}  // namespace

TEST_F(SaveFileTest, FileIsMarkBase64LineAndLineFeedAndChangesOnlyAtSave) {
    SaveDataBase store = Open();
    EXPECT_FALSE(fs::exists(File()));
    store.SetInt("money", 120);
    store.SetString("name", "ルメ");
    store.Save();

    std::string bytes = ReadFile(File());
    ASSERT_TRUE(bytes.starts_with("\xEF\xBB\xBF"));
    ASSERT_TRUE(bytes.ends_with("\n"));
    // Drops the three bytes of the mark and the one line feed, four in all.
    std::string line = bytes.substr(3, bytes.size() - 4);
    // A line break inside the text would fail here too, so this also proves that the Base64 is a
    // single line.
    EXPECT_EQ(line.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="), std::string::npos);
    std::string document = SaveCipher::Decrypt(line);
    // Decrypt leaves the zero fill on, so the text is compared up to the first zero byte. The
    // document is 51 bytes here, so with whole blocks of 16 the decrypted text has at least 64.
    // Numbers are stored as strings.
    EXPECT_EQ(document.substr(0, document.find('\0')), R"({"keys":["money","name"],"values":["120","ルメ"]})");
    EXPECT_EQ(document.size() % 16, 0u);

    store.SetInt("money", 5);
    // Setting a value changes memory only: the file keeps its bytes, and a new store still reads
    // 120 and not 5.
    EXPECT_EQ(ReadFile(File()), bytes);
    EXPECT_EQ(Open().GetInt("money", 0), 120);
}

TEST_F(SaveFileTest, OrderAndEscapedValuesSurviveSaveAndReload) {
    const std::string awkward = "quote \" backslash \\ line\nbreak tab\t 日本語のテキスト";
    {
        SaveDataBase store = Open();
        // This order is neither ascending nor descending, so a store that sorted its keys would be
        // caught.
        for (const char* key : {"zeta", "alpha", "mid"}) store.SetString(key, key);
        store.SetString("awkward", awkward);
        store.Save();
    }
    {
        // The first store is gone by now, so everything checked here came from the file.
        SaveDataBase store = Open();
        EXPECT_EQ(store.Keys(), (std::vector<std::string>{"zeta", "alpha", "mid", "awkward"}));
        EXPECT_EQ(store.GetString("awkward", ""), awkward);
        store.SetString("new", "1");
        // Changing a key that exists keeps its place, so alpha stays second, while the new key
        // goes to the end.
        store.SetString("alpha", "changed");
        store.Save();
    }
    SaveDataBase store = Open();
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"zeta", "alpha", "mid", "awkward", "new"}));
    EXPECT_EQ(store.GetString("alpha", ""), "changed");
    EXPECT_FALSE(store.UnreadableFileKeptAs());
}

TEST_F(SaveFileTest, OpensslDeciphersTheFileWithTheShippedKey) {
    engine::Settings settings;
    ASSERT_TRUE(settings.LoadFile(std::string(TORMINAZ_CONFIG_DIR) + "/settings.json"));
    // The openssl command below takes the key and iv that SaveCipher holds after this call;
    // TearDown puts the former ones back.
    ASSERT_TRUE(SaveCipherSetup::Run(settings, true));
    {
        SaveDataBase store = Open();
        store.SetInt("money", 99999);
        store.SetString("record", R"({"playTime":12,"note":"日本"})");
        store.Save();
    }
    // Going through unsigned char matters: where char is signed, a byte such as 0xEF would be
    // widened to ffffffef and cut to the wrong two digits. The buffer holds two digits and the end
    // mark.
    auto hex = [](const std::string& bytes) {
        std::string out;
        char digits[3];
        for (unsigned char c : bytes) {
            std::snprintf(digits, sizeof digits, "%02x", c);
            out += digits;
        }
        return out;
    };
    const fs::path line = folder_ / "line.b64", plain = folder_ / "plain.json";
    std::string bytes = ReadFile(File());
    // Only the mark is cut off, as openssl would not take it for Base64.
    WriteFile(line, bytes.substr(3));
    // The option -A reads the Base64 as one line, and -nopad stops openssl from checking and
    // removing its usual padding, since the store fills the last block with zeros.
    std::string command = "openssl enc -d -aes-128-cbc -nopad -a -A -K " + hex(SaveCipher::key) + " -iv " +
                          hex(SaveCipher::iv) + " -in " + line.string() + " -out " + plain.string() + " 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    std::string document = ReadFile(plain);
    // Cuts the zero fill after the last real byte. If there were only zeros, npos + 1 would wrap
    // to 0 and the whole text would go.
    document.erase(document.find_last_not_of('\0') + 1);
    auto json = nlohmann::json::parse(document);
    EXPECT_EQ(json["keys"], nlohmann::json({"money", "record"}));
    EXPECT_EQ(json["values"][0], "99999");
    // This value is itself JSON kept as a string, so it has to be parsed a second time.
    EXPECT_EQ(nlohmann::json::parse(json["values"][1].get<std::string>())["note"], "日本");
}

TEST_F(SaveFileTest, UnreadableFileIsKeptAsideAndTheStoreStartsEmpty) {
    // Each case breaks a different stage of reading: the decoding, the block size (20 bytes are no
    // multiple of 16), the JSON, and the rule that a key appears once. The last has no bytes at
    // all.
    const std::pair<const char*, std::string> cases[] = {
        {"not Base64", "\xEF\xBB\xBF!!! this is not base64 !!!\n"},
        {"no whole block", "\xEF\xBB\xBF" + engine::Base64::Encode(std::string(20, 'x')) + "\n"},
        {"no document", FileBytes("hello, world")},
        {"key listed twice", FileBytes(R"({"keys":["a","a"],"values":["1","2"]})")},
        {"empty file", ""},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        // Clears away the file kept by the case before, which would otherwise be counted by
        // KeptFiles.
        fs::remove_all(folder_);
        fs::create_directory(folder_);
        WriteFile(File(), bytes);

        SaveDataBase store = Open();
        EXPECT_TRUE(store.Keys().empty());
        ASSERT_TRUE(store.UnreadableFileKeptAs());
        EXPECT_EQ(KeptFiles(), std::vector<std::string>{*store.UnreadableFileKeptAs()});
        EXPECT_TRUE(store.UnreadableFileKeptAs()->starts_with(File().string() + ".unreadable-"));
        EXPECT_EQ(ReadFile(*store.UnreadableFileKeptAs()), bytes);
        // The file was moved, not copied, so its old name is free for the next save.
        EXPECT_FALSE(fs::exists(File()));
        // The notice is handed out once: the first call gives the path, the second nothing.
        EXPECT_EQ(store.TakeUnreadableNotice(), store.UnreadableFileKeptAs());
        EXPECT_FALSE(store.TakeUnreadableNotice());

        store.SetInt("fresh", 1);
        store.Save();
        EXPECT_EQ(Open().GetInt("fresh", 0), 1);
        // A later save and reopen neither adds a kept file nor removes the one there.
        EXPECT_EQ(KeptFiles().size(), 1u);
    }
}

TEST_F(SaveFileTest, WrongKeyCountsAsUnreadable) {
    WriteFile(File(), FileBytes(R"({"keys":["a"],"values":["1"]})"));
    // The new key also has 16 bytes, so it is the content of the key that is wrong and not its
    // length. The file was encrypted before the change.
    SaveCipher::key = "some other key!!";
    SaveDataBase store = Open();
    EXPECT_TRUE(store.UnreadableFileKeptAs());
    EXPECT_FALSE(store.HasKey("a"));
}

TEST_F(SaveFileTest, AnUnreadableFileThatCannotBeMovedIsNeverOverwritten) {
    const std::string bytes = FileBytes("garbage");
    WriteFile(File(), bytes);
    FaultyFiles files;
    files.refuseMoveAside = true;
    // The failed move does not stop the store from opening; it starts empty and reports no kept
    // file.
    SaveDataBase store = Open(files);
    EXPECT_TRUE(store.Keys().empty());
    EXPECT_FALSE(store.UnreadableFileKeptAs());
    store.SetInt("fresh", 1);
    // Save tries the move again and gives up when that fails, before it writes over the old bytes.
    EXPECT_THROW(store.Save(), std::system_error);
    EXPECT_EQ(ReadFile(File()), bytes);

    files.refuseMoveAside = false;  // the next save keeps it first
    store.Save();
    ASSERT_TRUE(store.UnreadableFileKeptAs());
    EXPECT_EQ(ReadFile(*store.UnreadableFileKeptAs()), bytes);
    EXPECT_EQ(Open().GetInt("fresh", 0), 1);
}

TEST_F(SaveFileTest, AFileIsNotTouchedWhileTheCipherIsNotSetUp) {
    const std::string bytes = FileBytes(R"({"keys":["a"],"values":["1"]})");
    WriteFile(File(), bytes);
    // Must come after FileBytes, which needs the key to encrypt. Without a key a good file cannot
    // be told from a broken one, so opening throws and does not move the file aside.
    SaveCipher::key.clear();
    EXPECT_THROW(Open(), std::runtime_error);
    EXPECT_EQ(ReadFile(File()), bytes);
    EXPECT_TRUE(KeptFiles().empty());
}

TEST_F(SaveFileTest, AWriteStoppedAtAnyStepLeavesTheOldOrTheNewFile) {
    // The fillers bring each generation to several kilobytes. The store is opened inside, so each
    // save starts from whatever an earlier one left on disk.
    auto saveGeneration = [&](engine::FileSystem& files, const std::string& generation) {
        SaveDataBase store = Open(files);
        store.SetString("generation", generation);
        for (int i = 0; i < 200; ++i) store.SetInt("filler_" + std::to_string(i), i);
        store.Save();
    };
    auto generationOnDisk = [&] { return Open().GetString("generation", "none"); };

    // The cast relies on the steps being numbered from 0 without gaps.
    for (int index = 0; index < engine::FileSystem::kWriteStepCount; ++index) {
        const Step step = static_cast<Step>(index);
        SCOPED_TRACE(engine::FileSystem::StepName(step));
        // Relies on the steps being declared in the order they run. A stop at Rename itself comes
        // before the renaming, so the old file still counts; after it the new one is in place and
        // a failure no longer costs the save.
        const bool renamed = step > Step::Rename;
        saveGeneration(engine::FileSystem::Real(), "old");

        // The step fails: the write is abandoned and reported, the temporary file removed.
        FaultyFiles failing;
        failing.failAt = step;
        if (renamed) {
            EXPECT_NO_THROW(saveGeneration(failing, "new"));
        } else {
            EXPECT_THROW(saveGeneration(failing, "new"), std::system_error);
        }
        EXPECT_EQ(generationOnDisk(), renamed ? "new" : "old");
        EXPECT_FALSE(fs::exists(engine::FileSystem::TemporaryPathFor(File().string())));

        // The process dies at the step: whatever it leaves, the next run reads a whole file,
        // removes the temporary file left beside it and saves over the leftovers.
        saveGeneration(engine::FileSystem::Real(), "old");
        FaultyFiles dying;
        dying.failAt = step;
        dying.dieThere = true;
        // The statement runs in a child process, so the test survives the exit, while the files
        // the child leaves behind are on the same disk.
        EXPECT_EXIT(saveGeneration(dying, "new"), ::testing::ExitedWithCode(3), "");
        const std::string temporary = engine::FileSystem::TemporaryPathFor(File().string());
        // Has to be checked before the next store opens, as opening removes the file. A death at
        // Open comes before it is created, and after Rename it has taken the real name.
        EXPECT_EQ(fs::exists(temporary), step > Step::Open && !renamed);
        EXPECT_EQ(generationOnDisk(), renamed ? "new" : "old");
        EXPECT_FALSE(fs::exists(temporary));
        EXPECT_TRUE(KeptFiles().empty());
        saveGeneration(engine::FileSystem::Real(), "after");
        EXPECT_EQ(generationOnDisk(), "after");
    }
}

TEST_F(SaveFileTest, OnlyOurOwnStaleTemporaryFileIsRemovedAndOnlyWithTheCipherSetUp) {
    const std::string temporary = engine::FileSystem::TemporaryPathFor(File().string());
    // Near misses that a loose match would delete: another save's name, an unrelated .tmp file,
    // and our own name with a longer ending.
    const fs::path others[] = {folder_ / "Other.pavoskelrim.savedata.json.tmp", folder_ / "notes.tmp",
                               fs::path(File().string() + ".tmp2")};
    for (const fs::path& other : others) WriteFile(other, "not ours");
    WriteFile(temporary, "half a save");

    const std::string key = SaveCipher::key;
    SaveCipher::key.clear();
    EXPECT_TRUE(Open().Keys().empty());  // no save file, so the store opens, but touches nothing
    EXPECT_TRUE(fs::exists(temporary));
    SaveCipher::key = key;

    EXPECT_TRUE(Open().Keys().empty());
    EXPECT_FALSE(fs::exists(temporary));
    for (const fs::path& other : others) EXPECT_EQ(ReadFile(other), "not ours") << other;
    EXPECT_NE(log_.find("removed " + temporary), std::string::npos) << log_;
}

TEST_F(SaveFileTest, FacadeLoadsOnFirstUseAndReportsAFailedSave) {
    FaultyFiles files;
    // The facade goes on using this pointer, as failAt set further down still takes effect, so it
    // must be let go before files leaves scope.
    SaveData::Configure(folder_.string(), "Qev", &files);
    SaveData::SetInt("money", 7);
    EXPECT_TRUE(SaveData::Save());
    // Drops the loaded store, so the next read has to come from disk.
    SaveData::Reset();
    EXPECT_EQ(SaveData::GetInt("money", 0), 7);
    EXPECT_FALSE(SaveData::TakeUnreadableNotice());

    files.failAt = Step::Write;
    SaveData::SetInt("money", 8);
    // Where the store throws, the facade logs the failure and returns false.
    EXPECT_FALSE(SaveData::Save());
    EXPECT_NE(log_.find("could not be saved"), std::string::npos);
    SaveData::Reset();
    // The 8 was only in memory and went with the reset; the file still holds 7.
    EXPECT_EQ(SaveData::GetInt("money", 0), 7);

    SaveData::Configure(folder_.string(), "Other", &files);
    EXPECT_EQ(SaveData::GetInt("money", 0), 0);
    // Detaches the facade from the local files object, and the reset drops any store that still
    // refers to it.
    SaveData::Configure(folder_.string(), "Qev", nullptr);
    SaveData::Reset();
}

TEST_F(SaveFileTest, TwoUnreadableFilesAreBothKeptAndSaveMakesItsFolder) {
    WriteFile(File(), "first broken file");
    ASSERT_TRUE(Open().UnreadableFileKeptAs());
    WriteFile(File(), "second broken file");
    // The second file must get a different kept name even though it follows at once, or it would
    // replace the first.
    ASSERT_TRUE(Open().UnreadableFileKeptAs());
    std::vector<std::string> contents;
    for (const std::string& kept : KeptFiles()) contents.push_back(ReadFile(kept));
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first broken file", "second broken file"}));

    // Neither a nor b exists yet, so Save has to create both levels.
    SaveDataBase nested((folder_ / "a" / "b").string(), "Qev");
    nested.SetInt("x", 1);
    nested.Save();
    EXPECT_TRUE(fs::exists(folder_ / "a" / "b" / "Qev.pavoskelrim.savedata.json"));
}
