// Element names and the affinity table of an attacking element against a defending one.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "core/data/Element.h"

class ElementData {
public:
    // Display names in element order.
    static constexpr std::array<std::string_view, 6> Ename{"神", "妖", "鬼", "霊", "人", "無"};

    // The element whose name equals the text; KAMI when none does.
    static Element GetELEMENT(std::string_view name);
    static std::string GetName(Element element);
    static Affinity IsWIN(Element attacker, Element defender);
};
