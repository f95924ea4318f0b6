// Reads one how-to page: one entry a line, "title,body", where "@n" in the body is a line
// break and anything after a second comma is dropped. Lines end at LF, CR or CR LF, and a
// leading byte-order mark is dropped. A faulty line never stops the page: an empty line is
// skipped, a line without a comma is a title with an empty body, a line that is not UTF-8 is
// skipped; each is logged as one warning naming the page and the line.
#pragma once
#include <string_view>
#include <vector>

#include "core/data/TextPair.h"

class HowtoPageReader {
public:
    // The entries of a page's text in line order; `source` names the page in log lines.
    static std::vector<TextPair> Read(std::string_view source, std::string_view text);
};
