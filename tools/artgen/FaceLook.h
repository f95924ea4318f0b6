// One portrait as its description line tells it: skin, hair, eyes, clothes and extras.
#pragma once
#include <set>
#include <string>

#include "Image.h"

struct FaceLook {
    std::string id;
    Rgba skin{}, hair{}, eye{}, outfit{}, accent{}, background{};
    std::string hairStyle = "short";
    std::set<std::string> features;

    bool Has(const std::string& f) const { return features.count(f) != 0; }
};
