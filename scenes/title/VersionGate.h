// The rules of the title's version gate, apart from the screen: reading a version text,
// comparing the published version with the app's, and the texts the title shows for the
// answers (the update request, the information text made plain).
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class VersionGate {
public:
    // The longest information text shown, in bytes; a longer one is cut at a character.
    static constexpr std::size_t kMaxInfoBytes = 64 * 1024;

    // A dotted version ("1.2", "1.10", "2") as its numbers, read without the locale; blanks
    // around it are allowed. None for anything else (empty, signs, exponents, letters).
    static std::optional<std::vector<unsigned>> Parse(std::string_view text);
    // Whether `published` is above `app`, number by number ("1.10" is above "1.9"); missing
    // numbers count as 0, so "1.0" equals "1".
    static bool IsNewer(const std::vector<unsigned>& published, const std::vector<unsigned>& app);
    // The text without the blanks around it.
    static std::string_view Trim(std::string_view text);

    // The request to update, naming the published version as the server wrote it.
    static std::string UpdateText(std::string_view publishedVersion);
    // The information body as the title shows it: Windows line ends made plain line ends,
    // and cut to kMaxInfoBytes without splitting a character. Colour tags stay as they are
    // (the text is shown without interpreting them).
    static std::string InfoText(std::string_view body);
};
