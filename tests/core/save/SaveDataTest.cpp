// The save store in memory: typed reads and writes, records and lists as JSON, the key
// check, the order of keys and the reading of the save document.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/save/JsonRecord.h"
#include "core/save/JsonText.h"
#include "core/save/SaveDataBase.h"
#include "core/save/SaveKeyError.h"
#include "engine/core/Log.h"

namespace {

// Exercises one store held in memory, from single values up to the whole save document. Each value
// is kept as text under its key, and the typed calls convert on the way in and out, with records
// and lists going through JSON. The fixture gives every test its own empty store and gathers the
// log. The later tests leave the store object aside and check the document parser and the string
// quoting beneath it.
enum class Kind { Plain, Rare, Cursed };

// The defaults differ from zero and empty, so a field that kept its fresh value can be told from
// one that was cleared. The order in JSON_RECORD is the stored order.
struct Inner {
    int a = 1;
    std::string s = "x";
    JSON_RECORD(Inner, a, s)
};

// Holds one field of each supported sort: number, flag, text, enum, list, nested record and float.
struct Sample {
    int px = 0;
    bool open = false;
    std::string name = "fresh";
    Kind kind = Kind::Plain;
    std::vector<int> counts;
    Inner inner;
    float rate = 0.5f;
    JSON_RECORD(Sample, px, open, name, kind, counts, inner, rate)
};

class SaveDataTest : public ::testing::Test {
protected:
    // The folder does not exist, so there is no save file to read and the store starts empty.
    SaveDataTest() : store_("/nonexistent/folder/for/saves", "Qev") {}

    SaveDataBase store_;
    // Must stand before the sink, whose callback writes into it until the sink is destroyed.
    std::string log_;

private:
    engine::ScopedLogSink sink_{[this](engine::LogLevel, std::string_view line) { log_ += std::string(line) + "\n"; }};
};

}  // namespace

TEST_F(SaveDataTest, NamesTheFileAfterTheCompany) {
    // The store adds the closing slash to the folder it was given.
    EXPECT_EQ(store_.Path(), "/nonexistent/folder/for/saves/");
    EXPECT_EQ(store_.FileName(), "Qev.pavoskelrim.savedata.json");
    EXPECT_TRUE(store_.Keys().empty());
}

TEST_F(SaveDataTest, TypedReadsOfStoredTexts) {
    // Each text is read as int and as bool. The default serves an absent key only: a stored text
    // that is no int, such as "", "1.5" or the out-of-range 2147483648, reads as 0. Blanks around
    // the number and a plus sign are accepted.
    struct Case {
        const char* text;  // nullptr: the key is absent
        int defaultValue;
        int asInt;
    } cases[] = {
        {"12", 5, 12}, {"", 5, 0},  {nullptr, 5, 5}, {"-7", 5, -7},          {" 3 ", 5, 3},
        {"abc", 5, 0}, {"1.5", 5, 0}, {"+4", 5, 4},  {"2147483648", 5, 0}, {"2147483647", 5, 2147483647},
    };
    for (const Case& c : cases) {
        store_.DeleteKey("k");
        if (c.text) store_.SetString("k", c.text);
        EXPECT_EQ(store_.GetInt("k", c.defaultValue), c.asInt) << (c.text ? c.text : "(absent)");
        EXPECT_EQ(store_.GetBool("k", c.defaultValue != 0), c.asInt != 0) << (c.text ? c.text : "(absent)");
    }
    store_.DeleteKey("k");
    EXPECT_TRUE(store_.GetBool("k", true));
    EXPECT_FALSE(store_.GetBool("k", false));
    // Any number other than zero counts as true, not just the "1" that SetBool writes.
    store_.SetString("k", "2");
    EXPECT_TRUE(store_.GetBool("k", false));
    EXPECT_EQ(store_.GetString("k", "d"), "2");
    EXPECT_EQ(store_.GetString("absent", "d"), "d");
}

TEST_F(SaveDataTest, TypedWritesAsTexts) {
    store_.SetInt("int", -3);
    store_.SetBool("yes", true);
    store_.SetBool("no", false);
    store_.SetFloat("real", 0.1f);
    store_.SetString("text", "そのまま");
    EXPECT_EQ(store_.GetString("int", ""), "-3");
    EXPECT_EQ(store_.GetString("yes", ""), "1");
    EXPECT_EQ(store_.GetString("no", ""), "0");
    // Compared exactly, without a tolerance: the stored text must carry enough digits to give the
    // same float again.
    EXPECT_EQ(store_.GetFloat("real", 9.f), 0.1f);
    EXPECT_EQ(store_.GetString("text", ""), "そのまま");
    EXPECT_EQ(store_.GetInt("int", 0), -3);
}

TEST_F(SaveDataTest, RecordsAreJsonWithOneMemberPerFieldInOrder) {
    Sample sample;
    sample.px = 3;
    sample.open = true;
    sample.name = "n";
    sample.kind = Kind::Cursed;
    sample.counts = {1, 2};
    sample.inner = {5, "y"};
    sample.rate = 0.1f;
    store_.SetClass("rec", sample);
    // The enum is stored as its number, Cursed being 2, so reordering Kind would change the
    // meaning of stored records. The float is written as 0.1, not with the digits of its double
    // value.
    EXPECT_EQ(store_.GetString("rec", ""),
              R"({"px":3,"open":true,"name":"n","kind":2,"counts":[1,2],"inner":{"a":5,"s":"y"},"rate":0.1})");

    Sample back = store_.GetClass("rec", Sample{});
    EXPECT_EQ(back.px, 3);
    EXPECT_EQ(back.kind, Kind::Cursed);
    EXPECT_EQ(back.counts, (std::vector<int>{1, 2}));
    EXPECT_EQ(back.inner.s, "y");
    EXPECT_EQ(back.rate, 0.1f);
}

TEST_F(SaveDataTest, MissingOrMistypedFieldsKeepTheFreshValue) {
    // The fallback differs from a fresh Sample only in its name, so the name tells which of the
    // two a result was built from.
    Sample fallback;
    fallback.name = "the default";

    store_.SetString("rec", R"({"name":"only","px":"three","inner":{"a":7}})");
    Sample partial = store_.GetClass("rec", fallback);
    EXPECT_EQ(partial.name, "only");
    // A field of the wrong type is passed over and the rest of the record is still read. The gaps
    // are filled from a fresh Sample, not from the caller's fallback.
    EXPECT_EQ(partial.px, 0);
    EXPECT_EQ(partial.inner.a, 7);
    EXPECT_EQ(partial.inner.s, "x");
    EXPECT_EQ(partial.rate, 0.5f);

    // Numbers the field cannot hold would wrap round or be undefined when converted.
    store_.SetString("rec", R"({"px":1e300,"kind":4294967298,"counts":[1,4294967297],"rate":1e300,"inner":{"a":-3e9}})");
    // Cut to 32 bits, 4294967298 would become 2, which is Cursed, and 4294967297 would become 1.
    // Both are refused instead. One bad element costs the whole list, so the valid 1 in front of
    // it is gone too.
    Sample huge = store_.GetClass("rec", fallback);
    EXPECT_EQ(huge.px, 0);
    EXPECT_EQ(huge.kind, Kind::Plain);
    EXPECT_TRUE(huge.counts.empty());
    EXPECT_EQ(huge.rate, 0.5f);
    EXPECT_EQ(huge.inner.a, 1);
    // The outermost int values are still accepted, and a fraction is cut towards zero: 7.9 gives
    // 7.
    store_.SetString("rec", R"({"px":-2147483648,"counts":[2147483647],"rate":-1.5,"inner":{"a":7.9}})");
    Sample edge = store_.GetClass("rec", fallback);
    // Written as a difference because 2147483648 does not fit an int, so its negation would not be
    // an int constant.
    EXPECT_EQ(edge.px, -2147483647 - 1);
    EXPECT_EQ(edge.counts, std::vector<int>{2147483647});
    EXPECT_EQ(edge.rate, -1.5f);
    EXPECT_EQ(edge.inner.a, 7);

    EXPECT_EQ(store_.GetClass("absent", fallback).name, "the default");
    // The last two are valid JSON but no objects. All four give the caller's fallback, as an
    // absent key does.
    for (const char* notRecord : {"", "{broken", "[1,2]", "12"}) {
        store_.SetString("rec", notRecord);
        EXPECT_EQ(store_.GetClass("rec", fallback).name, "the default") << notRecord;
    }
    EXPECT_NE(log_.find("\"rec\""), std::string::npos);
}

TEST_F(SaveDataTest, ListsUseTheListForm) {
    store_.SetList("list", std::vector<Inner>{{1, "a"}, {2, "b"}});
    // A list is wrapped in an object with the single member "target", so its stored text is an
    // object like that of a record.
    EXPECT_EQ(store_.GetString("list", ""), R"({"target":[{"a":1,"s":"a"},{"a":2,"s":"b"}]})");
    auto back = store_.GetList("list", std::vector<Inner>{});
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].s, "b");
    EXPECT_EQ(store_.GetList("absent", std::vector<Inner>{{9, "d"}}).at(0).a, 9);
    // An object without "target" is a readable list with nothing in it, so the result is empty and
    // the default is not used.
    store_.SetString("list", "{}");
    EXPECT_TRUE(store_.GetList("list", std::vector<Inner>{{9, "d"}}).empty());
}

TEST_F(SaveDataTest, EmptyKeyIsRefusedAndChangesNothing) {
    store_.SetString("kept", "1");
    // Reads, HasKey and DeleteKey are held to the same rule as writes: an empty key throws and is
    // not treated as absent.
    const std::vector<std::function<void()>> operations = {
        [&] { store_.SetInt("", 1); },
        [&] { store_.GetInt("", 1); },
        [&] { store_.SetBool("", true); },
        [&] { store_.GetBool("", true); },
        [&] { store_.SetFloat("", 1.f); },
        [&] { store_.GetFloat("", 1.f); },
        [&] { store_.SetString("", "v"); },
        [&] { store_.GetString("", "v"); },
        [&] { store_.SetClass("", Inner{}); },
        [&] { store_.GetClass("", Inner{}); },
        [&] { store_.SetList("", std::vector<int>{1}); },
        [&] { store_.GetList("", std::vector<int>{}); },
        [&] { store_.HasKey(""); },
        [&] { store_.DeleteKey(""); },
    };
    for (std::size_t i = 0; i < operations.size(); ++i) {
        try {
            operations[i]();
            // Reached only if nothing was thrown. It records the failure without leaving the loop,
            // so the remaining operations are still tried.
            ADD_FAILURE() << "operation " << i << " took an empty key";
        } catch (const SaveKeyError& error) {
            EXPECT_STREQ(error.what(), "invalid key!!");
        }
    }
    EXPECT_EQ(store_.Keys(), std::vector<std::string>{"kept"});
}

TEST_F(SaveDataTest, KeysKeepTheOrderOfFirstSetting) {
    store_.SetInt("c", 1);
    store_.SetInt("a", 2);
    store_.SetInt("b", 3);
    // Setting an existing key replaces the value in place, while deleting and setting it again
    // moves it to the end.
    store_.SetInt("a", 20);
    EXPECT_EQ(store_.Keys(), (std::vector<std::string>{"c", "a", "b"}));
    store_.DeleteKey("c");
    store_.SetInt("c", 4);
    EXPECT_EQ(store_.Keys(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(store_.GetInt("a", 0), 20);
    EXPECT_EQ(store_.GetInt("b", 0), 3);
    // Keys and values are parallel arrays matched by position, and numbers stand as quoted texts.
    EXPECT_EQ(store_.DocumentText(), R"({"keys":["a","b","c"],"values":["20","3","4"]})");
    store_.DeleteAll();
    EXPECT_EQ(store_.DocumentText(), R"({"keys":[],"values":[]})");
}

TEST_F(SaveDataTest, ARecordValueIsEscapedInsideTheDocument) {
    store_.SetClass("r", Inner{1, "say \"hi\"\\ \n 日本語"});
    // The text is escaped twice, once as a field of the record and once as a string of the
    // document. The line break is \n in the record and \\n in the document.
    EXPECT_EQ(store_.DocumentText(), R"({"keys":["r"],"values":["{\"a\":1,\"s\":\"say \\\"hi\\\"\\\\ \\n 日本語\"}"]})");
    auto back = SaveDataBase::ParseDocument(store_.DocumentText());
    ASSERT_TRUE(back);
    // Parsing the document removes the outer layer only, which leaves the record's own JSON text.
    EXPECT_EQ(*back->Find("r"), store_.GetString("r", ""));
}

TEST(SaveDocumentTest, ReadsPairsAndRefusesWhatIsNoSaveDocument) {
    using namespace std::string_literals;
    // A key without a value is dropped, members of other names are skipped, and zero bytes after
    // the document are allowed, as deciphering leaves them there. A repeated key or one that is no
    // string refuses the whole document, while an object without either array is simply empty.
    struct Case {
        std::string text;
        std::vector<std::string> keys;  // empty with `readable` false: refused
        bool readable;
    } cases[] = {
        {R"({"keys":["a","b","c"],"values":["1","2"]})", {"a", "b"}, true},
        {R"({"keys":["a"],"values":["1"]})"s + std::string(15, '\0'), {"a"}, true},
        {R"({"other":{"x":[1,{"y":2}]},"keys":["k"],"values":["v"],"n":3})", {"k"}, true},
        {R"({})", {}, true},
        {R"({"keys":["a","a"],"values":["1","2"]})", {}, false},
        {R"({"keys":[1],"values":["1"]})", {}, false},
        {R"({"keys":"a","values":["1"]})", {}, false},
        {R"({"keys":[["a"]],"values":["1"]})", {}, false},
        {R"(["keys"])", {}, false},
        {R"("text")", {}, false},
        {R"({"keys":["k"])", {}, false},
        {"", {}, false},
        {"\x8f\x12garbage", {}, false},
    };
    for (const Case& c : cases) {
        auto dictionary = SaveDataBase::ParseDocument(c.text);
        // Stops the test at a mismatch, since the check below would otherwise run on the wrong
        // kind of result.
        ASSERT_EQ(dictionary.has_value(), c.readable) << c.text;
        if (dictionary) {
            EXPECT_EQ(dictionary->Keys(), c.keys) << c.text;
        }
    }
    // The opposite surplus: the third value has no key and is ignored.
    auto pairs = SaveDataBase::ParseDocument(R"({"keys":["a","b"],"values":["1","2","3"]})");
    ASSERT_TRUE(pairs);
    EXPECT_EQ(*pairs->Find("b"), "2");
}

TEST(SaveDocumentTest, StringsAgreeWithTheJsonLibrary) {
    using Json = nlohmann::json;
    const std::string texts[] = {
        "",          "plain",          "quote \" and \\ backslash", "line\nbreak\ttab\rret\b\f",
        "\x01\x1f\x7f", "日本語のテキスト", "emoji 😀 four bytes",       "slash / stays",
    };
    for (const std::string& text : texts) {
        std::string written;
        JsonText::AppendQuoted(written, text);
        EXPECT_EQ(written, Json(text).dump()) << text;
        for (const std::string& form : {written, Json(text).dump(-1, ' ', true)}) {  // raw and \u-escaped
            std::size_t at = 0;
            std::string read;
            ASSERT_TRUE(JsonText::ReadQuoted(form, at, read)) << form;
            EXPECT_EQ(read, text);
            // The position ends just behind the closing quote, where a caller goes on reading.
            EXPECT_EQ(at, form.size());
        }
    }
    // Bytes that are not UTF-8 are replaced, so the document stays readable.
    for (const std::string bad : {"\xff", "a\xc3", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80"}) {
        std::string written;
        JsonText::AppendQuoted(written, bad);
        // The inputs are a stray byte, a cut sequence, an overlong form, an encoded surrogate and
        // a code point above U+10FFFF. With false as its last argument parse returns a discarded
        // value instead of throwing.
        EXPECT_FALSE(Json::parse(written, nullptr, false).is_discarded()) << written;
        std::size_t at = 0;
        std::string read;
        EXPECT_TRUE(JsonText::ReadQuoted(written, at, read));
    }
    // In turn: a missing closing quote, a raw control character, an unknown escape, a low
    // surrogate without its high one, and a high one without its low one.
    for (const std::string broken : {"\"no end", "\"raw\ncontrol\"", "\"bad \\q\"", "\"lone \\udc00\"", "\"half \\ud83d\""}) {
        std::size_t at = 0;
        std::string read;
        EXPECT_FALSE(JsonText::ReadQuoted(broken, at, read)) << broken;
    }
}
