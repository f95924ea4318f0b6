// Story flags: the opening seen, the first dungeon-scene start, the first setting out (which
// hands over the return code) and the first battle.
#pragma once
#include "core/save/JsonRecord.h"

class EventProgress {
public:
    bool f_opening = false;
    bool f_tutorial = false;
    bool f_getreturncode = false;
    bool f_firstbattle = false;

    JSON_RECORD(EventProgress, f_opening, f_tutorial, f_getreturncode, f_firstbattle)
};
