/*
 * Reads dotted version texts into lists of numbers, compares two such lists, and prepares the
 * texts shown for the answers. Parse trims its input itself, and its lists go to IsNewer, which
 * accepts different lengths.
 */
#include "scenes/title/VersionGate.h"

#include <algorithm>
#include <charconv>

#include "engine/ui/Utf8.h"

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
}  // namespace

std::string_view VersionGate::Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<std::vector<unsigned>> VersionGate::Parse(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return std::nullopt;
    std::vector<unsigned> numbers;
    std::size_t at = 0;
    while (true) {
        // Without a further dot, find gives npos and min turns it into the text's end, so "1.10"
        // yields the parts "1" and "10".
        const std::size_t dot = std::min(text.find('.', at), text.size());
        const std::string_view part = text.substr(at, dot - at);
        // from_chars alone would take a leading "-"; only plain digits make a number.
        if (part.empty() || !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        unsigned value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // The part holds only digits by now, so what fails here is a number too large for
        // unsigned.
        if (error != std::errc() || end != part.data() + part.size()) return std::nullopt;
        numbers.push_back(value);
        if (dot == text.size()) return numbers;
        // After a trailing dot, as in "1.", this equals the text's size; the next part is then
        // empty and the whole text is refused.
        at = dot + 1;
    }
}

bool VersionGate::IsNewer(const std::vector<unsigned>& published, const std::vector<unsigned>& app) {
    const std::size_t n = std::max(published.size(), app.size());
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned p = i < published.size() ? published[i] : 0u;
        const unsigned a = i < app.size() ? app[i] : 0u;
        // The first differing number decides: for "1.10" against "1.9" the ones match, then 10 > 9
        // gives true. Equal versions run through the loop and are not newer.
        if (p != a) return p > a;
    }
    return false;
}

std::string VersionGate::UpdateText(std::string_view publishedVersion) {
    std::string text = "新しいバージョン（";
    text += publishedVersion;
    text += "）の\nトルミナズが\nリリースされています。\n\nプレイするためには更新が必要です。\nストアからの更新をお願いいたします。";
    return text;
}

std::string VersionGate::InfoText(std::string_view body) {
    if (body.size() >= kMaxInfoBytes) {
        // Cut at the limit (the request cuts there too): the last character, when the cut
        // went through it, is dropped whole.
        body = body.substr(0, kMaxInfoBytes);
        // Steps back over UTF-8 continuation bytes, so that start - 1 is the last character's lead
        // byte. If two bytes of a three-byte character remain, both go.
        std::size_t start = body.size();
        while (start > 0 && (static_cast<unsigned char>(body[start - 1]) & 0xC0) == 0x80) --start;
        if (start > 0 && engine::Utf8::SequenceLength(body, start - 1) == 0) body = body.substr(0, start - 1);
    }
    std::string text;
    text.reserve(body.size());
    for (std::size_t i = 0; i < body.size(); ++i) {
        // Only the "\r" of a "\r\n" pair is skipped; a lone "\r" stays in the text.
        if (body[i] == '\r' && i + 1 < body.size() && body[i + 1] == '\n') continue;
        text += body[i];
    }
    return text;
}
