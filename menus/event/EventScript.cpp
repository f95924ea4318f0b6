/*
 * Turns a script asset into the list of pages that the talk window runs. Load finds and reads the
 * text, then Read checks it and cuts each line into a label and a body, which SpeakerOf and
 * PageText convert. Nothing is kept between calls, and a fault leaves a shorter or empty list.
 */
#include "menus/event/EventScript.h"

#include "core/data/TableReader.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"

namespace {

void Warn(std::string_view source, std::size_t line, std::string_view problem) {
    engine::Log::Warning(TableReader::LineMessage("event script", source, line, problem));
}

}  // namespace

std::vector<TextValuePair> EventScript::Load(std::string_view path) {
    // Asked first so that a missing script makes this reader's one line, not the loader's.
    if (!engine::Resources::Current().Resolve(path, {".txt"})) {
        Warn(path, 0, "no such text asset; the event has no pages");
        return {};
    }
    const auto asset = engine::Resources::Current().LoadText(path);
    if (!asset) return {};  // the loader has said why
    return Read(asset->path, asset->text);
}

std::vector<TextValuePair> EventScript::Read(std::string_view source, std::string_view text) {
    const std::vector<std::string_view> lines = TableReader::SplitLines(text);
    if (lines.empty()) {
        Warn(source, 0, "the script is empty; the event has no pages");
        return {};
    }
    // Every line is checked before the first page is made, so a bad line near the end refuses the
    // whole script and no event stops half way.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (std::string bad = TableReader::InvalidUtf8(lines[i]); !bad.empty()) {
            Warn(source, i + 1, bad.append("; the script is refused and the event has no pages"));
            return {};
        }
    }
    std::vector<TextValuePair> pages;
    pages.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const std::size_t comma = line.find(',');
        if (comma == std::string_view::npos) {
            Warn(source, i + 1, "no comma after the speaker; the line is skipped");
            continue;
        }
        std::string_view body = line.substr(comma + 1);
        // Without a second comma find gives npos and the whole rest stays. "べっける,Hi@nyou,note"
        // becomes speaker 1 with "Hi", a line break and "you".
        body = body.substr(0, body.find(','));
        pages.emplace_back(PageText(body), SpeakerOf(line.substr(0, comma)));
    }
    return pages;
}

int EventScript::SpeakerOf(std::string_view label) {
    // A substring test, so extra characters round the name do no harm.
    if (label.find(kLumeName) != std::string_view::npos) return kLume;
    if (label.find(kVekkelName) != std::string_view::npos) return kVekkel;
    return kLume;
}

std::string EventScript::PageText(std::string_view text) {
    std::string shown;
    // Each marker shrinks from two bytes to one, so this size is enough.
    shown.reserve(text.size());
    std::size_t start = 0;
    for (std::size_t at = text.find("@n"); at != std::string_view::npos; at = text.find("@n", start)) {
        shown += text.substr(start, at - start);
        shown += '\n';
        start = at + 2;
    }
    shown += text.substr(start);
    return shown;
}
