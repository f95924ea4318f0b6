// The reader of event scripts: one line of the text is one page, "speaker label,page text"
// (anything after a second comma is ignored), "@n" in the text is a line break, and the
// label picks the face. Lines end at LF, CR or CR LF; a final line break adds no page. A fault
// is logged as one warning naming the script (and the line), and the reader gives what it
// can, so an event always has a list of pages to run, if an empty one.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "core/data/TextValuePair.h"

class EventScript {
public:
    static constexpr int kLume = 0;
    static constexpr int kVekkel = 1;
    static constexpr const char* kLumeName = "ルメちゃん";
    static constexpr const char* kVekkelName = "べっける";

    // The pages of the script asset at that resource path, in file order. A missing asset
    // gives no pages.
    static std::vector<TextValuePair> Load(std::string_view path);
    // The pages of a script's text; `source` names the script in log lines. A line without a
    // comma is skipped; a text that is not UTF-8, or an empty one, gives no pages.
    static std::vector<TextValuePair> Read(std::string_view source, std::string_view text);
    // The speaker of a label: the heroine when it names her (also when it names both), else
    // the mechanic when it names him, else the heroine.
    static int SpeakerOf(std::string_view label);
    // The page text as shown: every "@n" becomes a line break.
    static std::string PageText(std::string_view text);
};
