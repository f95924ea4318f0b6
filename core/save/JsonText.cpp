/*
 * Writes and reads quoted JSON strings by copying runs of plain bytes whole and stopping only
 * where a byte needs a decision. Both directions share one lookup table for those runs and leave
 * multi-byte text to the UTF-8 helper. They differ on malformed UTF-8: writing replaces it and
 * carries on, while reading fails.
 */
#include "core/save/JsonText.h"

#include <array>

#include "engine/ui/Utf8.h"

namespace {

// Bytes that can be copied as they are inside a JSON string: printable ASCII except the
// quotation mark and the backslash.
constexpr std::array<bool, 256> MakePlain() {
    std::array<bool, 256> plain{};
    // From 0x80 up the table stays false, so that those bytes leave the fast run and have their
    // UTF-8 sequence checked.
    for (int c = 0x20; c < 0x80; ++c) plain[c] = c != '"' && c != '\\';
    return plain;
}
constexpr std::array<bool, 256> kPlain = MakePlain();

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// Gives -1 for anything but a hex digit; both letter cases are accepted, although the writer emits
// lower case only.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Needs four digits inside the text, so "00e9" gives 0xE9. On failure `value` may hold the digits
// read so far and must not be used.
bool ReadHex4(std::string_view json, std::size_t at, unsigned& value) {
    if (at + 4 > json.size()) return false;
    value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        int digit = HexValue(json[at + i]);
        if (digit < 0) return false;
        value = value * 16 + static_cast<unsigned>(digit);
    }
    return true;
}

}  // namespace

// Adds to whatever `out` already holds, so a caller can build a larger document in one string.
void JsonText::AppendQuoted(std::string& out, std::string_view text) {
    static const char* kHex = "0123456789abcdef";
    out.push_back('"');
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t run = at;
        while (run < text.size() && kPlain[static_cast<unsigned char>(text[run])]) ++run;
        out.append(text.data() + at, run - at);
        at = run;
        if (at == text.size()) break;
        unsigned char c = static_cast<unsigned char>(text[at]);
        if (c >= 0x80) {
            std::size_t length = engine::Utf8::SequenceLength(text, at);
            if (length == 0) {
                // One replacement stands for one bad byte; moving on by a single byte lets a valid
                // sequence right after it survive.
                out.append(kReplacement);
                ++at;
            } else {
                out.append(text.data() + at, length);
                at += length;
            }
            continue;
        }
        out.push_back('\\');
        switch (c) {
            case '"': out.push_back('"'); break;
            case '\\': out.push_back('\\'); break;
            case '\b': out.push_back('b'); break;
            case '\f': out.push_back('f'); break;
            case '\n': out.push_back('n'); break;
            case '\r': out.push_back('r'); break;
            case '\t': out.push_back('t'); break;
            default:
                out.append("u00");
                out.push_back(kHex[c >> 4]);
                out.push_back(kHex[c & 15]);
        }
        ++at;
    }
    out.push_back('"');
}

// On failure `at` stays where it was, but `out` has lost its old content and may hold part of the
// string. `json` must not view the buffer of `out`, which is cleared before reading.
bool JsonText::ReadQuoted(std::string_view json, std::size_t& at, std::string& out) {
    if (at >= json.size() || json[at] != '"') return false;
    std::size_t i = at + 1;
    out.clear();
    while (true) {
        std::size_t run = i;
        while (run < json.size() && kPlain[static_cast<unsigned char>(json[run])]) ++run;
        out.append(json.data() + i, run - i);
        i = run;
        // The text ended before a closing quotation mark.
        if (i >= json.size()) return false;
        unsigned char c = static_cast<unsigned char>(json[i]);
        if (c == '"') break;
        if (c >= 0x80) {
            std::size_t length = engine::Utf8::SequenceLength(json, i);
            if (length == 0) return false;
            out.append(json.data() + i, length);
            i += length;
            continue;
        }
        if (c != '\\' || i + 1 >= json.size()) return false;  // a raw control character
        char escape = json[i + 1];
        // Steps past the backslash and the escape letter, so for "u" the index stands on the first
        // hex digit.
        i += 2;
        switch (escape) {
            case '"': out.push_back('"'); break;
            case '\\': out.push_back('\\'); break;
            case '/': out.push_back('/'); break;
            case 'b': out.push_back('\b'); break;
            case 'f': out.push_back('\f'); break;
            case 'n': out.push_back('\n'); break;
            case 'r': out.push_back('\r'); break;
            case 't': out.push_back('\t'); break;
            case 'u': {
                unsigned code;
                if (!ReadHex4(json, i, code)) return false;
                i += 4;
                if (code >= 0xDC00 && code <= 0xDFFF) return false;  // a lone low surrogate
                // A high surrogate is only half a character and must be followed at once by an
                // escaped low one.
                if (code >= 0xD800 && code <= 0xDBFF) {
                    unsigned low;
                    if (i + 2 > json.size() || json[i] != '\\' || json[i + 1] != 'u' || !ReadHex4(json, i + 2, low) ||
                        low < 0xDC00 || low > 0xDFFF) {
                        return false;
                    }
                    i += 6;
                    // Each half carries 10 bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 =
                    // 0x1F600.
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                }
                out += engine::Utf8::Encode(code);
                break;
            }
            default: return false;
        }
    }
    // The caller's position moves only now, once the whole string has proved valid.
    at = i + 1;
    return true;
}
