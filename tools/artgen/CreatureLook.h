// One creature as its description line tells it: body plan, colours and features.
#pragma once
#include <set>
#include <string>

#include "Image.h"

struct CreatureLook {
    std::string id;
    std::string plan;
    Rgba main{}, sub{}, accent{}, eye{};
    std::set<std::string> features;
    bool boss = false;
    int seed = 0;

    bool Has(const std::string& f) const { return features.count(f) != 0; }
};
