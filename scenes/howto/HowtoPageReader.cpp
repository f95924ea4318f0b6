/*
 * Turns a page into title and body pairs in a single pass over its lines, logging a faulty line
 * and going on with the next.
 */
#include "scenes/howto/HowtoPageReader.h"

#include <string>

#include "core/data/TableReader.h"
#include "core/data/TextFormat.h"
#include "engine/core/Log.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void Warn(std::string_view source, std::size_t line, std::string_view problem) {
    engine::Log::Warning(TableReader::LineMessage("how-to page", source, line, problem));
}

}  // namespace

std::vector<TextPair> HowtoPageReader::Read(std::string_view source, std::string_view text) {
    // Left in place, the mark would become part of the first title.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    const std::vector<std::string_view> lines = TableReader::SplitLines(text);
    std::vector<TextPair> entries;
    entries.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        if (line.empty()) {
            // Messages count lines from 1, the index from 0.
            Warn(source, i + 1, "empty line; skipped");
            continue;
        }
        if (std::string bad = TableReader::InvalidUtf8(line); !bad.empty()) {
            Warn(source, i + 1, bad.append("; skipped"));
            continue;
        }
        const std::size_t comma = line.find(',');
        if (comma == std::string_view::npos) {
            Warn(source, i + 1, "no comma after the title; the entry has no text");
            entries.emplace_back(std::string(line), std::string());
            continue;
        }
        std::string_view body = line.substr(comma + 1);
        // Without a second comma find gives npos and substr keeps the whole rest. "A,B@nC,D"
        // yields the title "A" and the body "B", a line break, "C"; a "@n" in the title stays as
        // written.
        body = body.substr(0, body.find(','));
        entries.emplace_back(std::string(line.substr(0, comma)), TextFormat::LineBreaks(std::string(body)));
    }
    return entries;
}
