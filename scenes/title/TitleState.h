// The steps of the title screen: the version check and the information fetch, the title
// menu, the warning before the start, the way out, and the extra-options panel.
#pragma once
#include <string_view>

enum class TitleState { NONE, VERSIONCHECK, INFOCONNECT, INFO, NEEDUPDATE, CHECKFAIL, MAIN, WARN, MOVE, EXOPTION };

inline std::string_view StateName(TitleState s) {
    switch (s) {
        case TitleState::NONE: return "NONE";
        case TitleState::VERSIONCHECK: return "VERSIONCHECK";
        case TitleState::INFOCONNECT: return "INFOCONNECT";
        case TitleState::INFO: return "INFO";
        case TitleState::NEEDUPDATE: return "NEEDUPDATE";
        case TitleState::CHECKFAIL: return "CHECKFAIL";
        case TitleState::MAIN: return "MAIN";
        case TitleState::WARN: return "WARN";
        case TitleState::MOVE: return "MOVE";
        case TitleState::EXOPTION: return "EXOPTION";
    }
    return "?";
}
