/*
 * Keeps the save in memory as pairs of text and moves it between the dictionary and the enciphered
 * file. The constructor loads: it reads the bytes, drops the byte order mark, deciphers, parses
 * and replaces the dictionary; Save goes the same way backwards. Setters and deletions change
 * memory only, so nothing of theirs reaches the disk before Save. A file that fails at reading,
 * deciphering or parsing goes through KeepUnreadable, whose pending flag makes Save move that file
 * away before it writes.
 */
#include "core/save/SaveDataBase.h"

#include <charconv>
#include <ctime>
#include <stdexcept>
#include <system_error>

#include "core/save/JsonText.h"
#include "core/save/SaveCipher.h"
#include "core/save/SaveKeyError.h"
#include "engine/core/Log.h"

namespace {

// Save puts this mark in front of the enciphered line, and Load strips it before deciphering.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The result is a view into the caller's text, which must outlive it. Text of nothing but white
// space gives an empty view; without that early return, substr would be asked to start at npos and
// would throw.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\r\f\v";
    auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    auto last = text.find_last_not_of(kSpace);
    return text.substr(first, last - first + 1);
}

// Reads the one JSON object of the document into the two lists of the dictionary form,
// without building a tree. Members other than "keys" and "values" are skipped; anything
// else in those two lists, or a document that is no object, fails the read.
class DocumentReader : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit DocumentReader(Serialization<std::string, std::string>& form) : form_(form) {}

    bool null() override { return Other(); }
    bool boolean(bool) override { return Other(); }
    bool number_integer(number_integer_t) override { return Other(); }
    bool number_unsigned(number_unsigned_t) override { return Other(); }
    bool number_float(number_float_t, const string_t&) override { return Other(); }
    bool binary(binary_t&) override { return Other(); }

    bool string(string_t& value) override {
        if (depth_ == 2 && list_) {
            list_->push_back(std::move(value));
            return true;
        }
        return Other();
    }
    bool start_object(std::size_t) override {
        if (depth_ > 0 && !Other()) return false;
        ++depth_;
        return true;
    }
    bool end_object() override {
        --depth_;
        return true;
    }
    bool key(string_t& name) override {
        // Keys deeper down are passed over, so in {"x":{"keys":["a"]}} the inner name leaves
        // member_ null and "a" is skipped.
        if (depth_ == 1) {
            member_ = name == "keys" ? &form_.keys : name == "values" ? &form_.values : nullptr;
        }
        return true;
    }
    bool start_array(std::size_t) override {
        if (depth_ == 1 && member_) {
            list_ = member_;
            // A repeated member starts its list afresh, so the last one counts.
            list_->clear();
        } else if (!Other()) {
            return false;
        }
        ++depth_;
        return true;
    }
    bool end_array() override {
        if (--depth_ == 1) list_ = nullptr;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    // A value that is not a string of one of the two lists: allowed only inside a member
    // that is skipped. The document itself must be an object.
    bool Other() {
        if (depth_ == 0) return false;
        // A number as the value of "keys" fails here; a number inside that list fails on the next
        // line.
        if (depth_ == 1) return member_ == nullptr;
        return list_ == nullptr;
    }

    Serialization<std::string, std::string>& form_;
    // Counts the open objects and arrays: 0 before the document, 1 among its members, 2 inside one
    // of its lists or a skipped value.
    int depth_ = 0;
    // The list named by the latest top-level key, null while a member is skipped.
    std::vector<std::string>* member_ = nullptr;
    // Set while the array of that list is open; like member_, it points into form_.
    std::vector<std::string>* list_ = nullptr;
};

// Reads a document of exactly the shape the store writes, only the members "keys" and
// "values" with arrays of strings, white space allowed between the parts. False for
// anything else, which the general reader then takes.
bool ReadPlainDocument(std::string_view text, Serialization<std::string, std::string>& form) {
    std::size_t at = 0;
    auto skipSpace = [&] {
        while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r')) ++at;
    };
    // A failed take may move past white space but not past the character it met, so a missing
    // comma can be followed at once by a test for the closing bracket.
    auto take = [&](char c) {
        skipSpace();
        if (at >= text.size() || text[at] != c) return false;
        ++at;
        return true;
    };
    auto readList = [&](std::vector<std::string>& list) {
        list.clear();
        if (!take('[')) return false;
        if (take(']')) return true;
        std::string item;
        // A comma must be followed by another string, so ["a",] fails.
        do {
            skipSpace();
            if (!JsonText::ReadQuoted(text, at, item)) return false;
            list.push_back(std::move(item));
        } while (take(','));
        return take(']');
    };

    if (!take('{')) return false;
    if (take('}')) return true;
    std::string name;
    do {
        skipSpace();
        if (!JsonText::ReadQuoted(text, at, name) || !take(':')) return false;
        if (name == "keys") {
            if (!readList(form.keys)) return false;
        } else if (name == "values") {
            if (!readList(form.values)) return false;
        } else {
            return false;
        }
    } while (take(','));
    return take('}');
}

// Local time, 15 characters for a four-digit year, which fits the buffer with its terminator.
std::string DateStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    return stamp;
}

// A stored number: the trimmed text, a "+" before it allowed; 0 when the text is no number
// of that type as a whole.
template <typename Number>
Number StoredNumber(const std::string& text) {
    std::string_view digits = Trimmed(text);
    // from_chars accepts no leading plus, so one is dropped: " +12 " gives 12. "+-5" keeps its
    // plus and therefore reads as 0, not as -5.
    if (digits.size() > 1 && digits[0] == '+' && digits[1] != '-') digits.remove_prefix(1);
    Number value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Asking for the whole text to be used up makes "12abc" 0 instead of 12; a number outside the
    // range of the type gives 0 as well.
    if (error != std::errc() || end != digits.data() + digits.size()) return 0;
    return value;
}

}  // namespace

// An empty folder gets no slash, since "/" alone would point at the root of the file system;
// "saves" becomes "saves/". Load runs in the body, once the path and the name that it joins are
// set.
SaveDataBase::SaveDataBase(const std::string& folder, const std::string& companyName, engine::FileSystem& files)
    : path(folder.empty() || folder.back() == '/' ? folder : folder + "/"),
      fileName(companyName + kFileNameSuffix),
      files_(files) {
    Load();
}

void SaveDataBase::CheckKey(const std::string& key) {
    if (key.empty()) throw SaveKeyError();
}

void SaveDataBase::WarnNotRecord(const std::string& key) {
    engine::Log::Warning("save: the value of \"" + key + "\" is not a record of its kind; the default is used");
}

void SaveDataBase::SetInt(const std::string& key, int value) { SetString(key, std::to_string(value)); }

int SaveDataBase::GetInt(const std::string& key, int defaultValue) const {
    CheckKey(key);
    const std::string* text = saveDictionary.Find(key);
    return text ? StoredNumber<int>(*text) : defaultValue;
}

void SaveDataBase::SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }

bool SaveDataBase::GetBool(const std::string& key, bool defaultValue) const {
    // The stored text goes through the integer reader: "1" and "7" are true, while the word "true"
    // is no integer and reads as false, whatever the default.
    return GetInt(key, defaultValue ? 1 : 0) != 0;
}

void SaveDataBase::SetFloat(const std::string& key, float value) {
    CheckKey(key);
    char text[32];
    // Without a format, to_chars writes the shortest text that reads back as the same float, such
    // as 0.1 for 0.1f. The buffer has room for the longest such text, so the error is not looked
    // at.
    auto [end, error] = std::to_chars(text, text + sizeof text, value);
    (void)error;
    saveDictionary.Set(key, std::string(text, end));
}

float SaveDataBase::GetFloat(const std::string& key, float defaultValue) const {
    CheckKey(key);
    const std::string* text = saveDictionary.Find(key);
    // Only an absent key gives the default; stored text that is no number gives 0.
    return text ? StoredNumber<float>(*text) : defaultValue;
}

void SaveDataBase::SetString(const std::string& key, const std::string& value) {
    CheckKey(key);
    saveDictionary.Set(key, value);
}

std::string SaveDataBase::GetString(const std::string& key, const std::string& defaultValue) const {
    CheckKey(key);
    const std::string* text = saveDictionary.Find(key);
    return text ? *text : defaultValue;
}

bool SaveDataBase::HasKey(const std::string& key) const {
    CheckKey(key);
    return saveDictionary.Contains(key);
}

void SaveDataBase::DeleteKey(const std::string& key) {
    CheckKey(key);
    saveDictionary.Remove(key);
}

void SaveDataBase::DeleteAll() { saveDictionary.Clear(); }

std::vector<std::string> SaveDataBase::Keys() const { return saveDictionary.Keys(); }

std::string SaveDataBase::DocumentText() const {
    std::size_t size = 32;
    // An estimate that saves reallocations: the fixed parts take 23 of the 32 characters, each
    // entry adds 6 for four quotes and two commas, and an eighth of the value allows for escapes.
    // With more escapes the string simply grows.
    for (const auto& [key, value] : saveDictionary.Entries()) size += key.size() + value.size() + value.size() / 8 + 6;
    std::string document;
    document.reserve(size);
    document += "{\"keys\":[";
    bool first = true;
    for (const auto& entry : saveDictionary.Entries()) {
        if (!first) document.push_back(',');
        first = false;
        JsonText::AppendQuoted(document, entry.first);
    }
    document += "],\"values\":[";
    first = true;
    // This second pass must run in the same order as the first, because position is the only link
    // between a key and its value.
    for (const auto& entry : saveDictionary.Entries()) {
        if (!first) document.push_back(',');
        first = false;
        JsonText::AppendQuoted(document, entry.second);
    }
    document += "]}";
    return document;
}

std::optional<OrderedDictionary<std::string, std::string>> SaveDataBase::ParseDocument(std::string_view text) {
    // Whatever follows the document's closing brace (the cipher's zero padding) is not read.
    Serialization<std::string, std::string> form;
    bool parsed = ReadPlainDocument(text, form);
    if (!parsed) {
        // The plain reader may have stopped halfway with items already in the lists, and the
        // second reader clears a list only when it meets its array.
        form.keys.clear();
        form.values.clear();
        DocumentReader reader(form);
        try {
            // The last argument switches off the check that the input ends after the document;
            // with it on, the padding would fail the parse.
            parsed = nlohmann::json::sax_parse(text, &reader, nlohmann::json::input_format_t::json, false);
        } catch (const nlohmann::json::exception&) {
            parsed = false;
        }
    }
    if (!parsed || !form.BuildTarget()) return std::nullopt;
    // A member of a local object is not moved implicitly, so without the move the dictionary would
    // be copied.
    return std::move(form.target);
}

void SaveDataBase::Load() {
    const std::string full = FullPath();
    const bool exists = files_.Exists(full);
    if (exists && !SaveCipher::IsReady()) {
        throw std::runtime_error("save: the cipher is not set up, so " + fileName + " is left untouched");
    }
    // Like the save itself, touched only once the cipher is set up.
    if (SaveCipher::IsReady()) RemoveStaleTemporary();
    // Tested after the removal above, because a first save that was cut off can leave a temporary
    // file without a save file.
    if (!exists) return;
    std::string bytes;
    try {
        bytes = files_.ReadAll(full);
    } catch (const std::system_error& error) {
        KeepUnreadable(error.code().message());
        return;
    }
    std::string_view text = bytes;
    // A file without the mark loads too. The newline that Save appends is not removed here and
    // goes on to Decrypt.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::string document;
    try {
        document = SaveCipher::Decrypt(text);
    } catch (const std::invalid_argument& error) {
        KeepUnreadable(error.what());
        return;
    }
    auto dictionary = ParseDocument(document);
    if (!dictionary) {
        KeepUnreadable("no save document inside");
        return;
    }
    // Replaced in one go after all stages have succeeded, so a failed load never leaves part of a
    // document behind.
    saveDictionary = std::move(*dictionary);
}

void SaveDataBase::RemoveStaleTemporary() {
    const std::string temporary = engine::FileSystem::TemporaryPathFor(FullPath());
    try {
        if (files_.Remove(temporary)) {
            engine::Log::Info("save: removed " + temporary + ", left by a save that was cut off");
        }
    } catch (const std::system_error& error) {
        // The next save writes over it anyway.
        engine::Log::Warning(std::string("save: ") + error.what());
    }
}

void SaveDataBase::KeepUnreadable(const std::string& reason) {
    engine::Log::Warning("save: " + fileName + " cannot be read (" + reason + "); the game starts anew");
    saveDictionary.Clear();
    // Raised before the move is tried, so a move that throws leaves it set and Save tries again.
    unreadablePending_ = true;
    try {
        MoveUnreadableAside();
    } catch (const std::system_error& error) {
        engine::Log::Error(std::string("save: ") + error.what() + "; it is moved before the next save");
    }
}

void SaveDataBase::MoveUnreadableAside() {
    // A throw here leaves the pending flag set and stops a calling Save before it writes. The kept
    // name is the one MoveAside returns, not the one asked for.
    unreadableKeptAs_ = files_.MoveAside(FullPath(), FullPath() + ".unreadable-" + DateStamp());
    unreadablePending_ = false;
    engine::Log::Warning("save: the unreadable file is kept as " + *unreadableKeptAs_);
}

std::optional<std::string> SaveDataBase::TakeUnreadableNotice() {
    // Asking before the file has been moved uses nothing up: the notice is still given once a
    // later Save manages the move.
    if (!unreadableKeptAs_ || noticeTaken_) return std::nullopt;
    noticeTaken_ = true;
    return unreadableKeptAs_;
}

void SaveDataBase::Save() {
    // The unreadable file must be kept before anything is written over it.
    if (unreadablePending_) MoveUnreadableAside();
    // Enciphering comes before the folders and the file are touched, so a throw here writes
    // nothing.
    std::string line = SaveCipher::Encrypt(DocumentText());
    std::string bytes;
    bytes.reserve(kByteOrderMark.size() + line.size() + 1);
    bytes.append(kByteOrderMark).append(line).push_back('\n');
    // An empty path means the working directory, which has to be named "." as a folder.
    files_.MakeFolders(path.empty() ? "." : path);
    files_.WriteAtomic(FullPath(), bytes);
}
