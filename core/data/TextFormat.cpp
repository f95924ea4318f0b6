/*
 * Substitutes text in one left-to-right pass, building a separate result instead of editing in
 * place.
 */
#include "core/data/TextFormat.h"

std::string TextFormat::ReplaceAll(std::string text, std::string_view what, std::string_view with) {
    // An empty pattern would match everywhere without moving the search forward.
    if (what.empty()) return text;
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, from)) {
        out.append(text, from, at - from);
        out.append(with);
        // The search resumes behind the match in the source, so inserted text is not searched
        // again: "a" to "aa" turns "aba" into "aabaa".
        from = at + what.size();
    }
    out.append(text, from, std::string::npos);
    return out;
}
