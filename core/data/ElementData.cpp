/*
 * Translates between element names and Element values, and looks up how an attacker fares against
 * a defender. The numeric values of Element index both the name list and the table, so the three
 * must keep one order.
 */
#include "core/data/ElementData.h"

namespace {
constexpr Affinity W = Affinity::WIN;
constexpr Affinity L = Affinity::LOSE;
constexpr Affinity D = Affinity::DRAW;
// Rows: attacker; columns: defender; both in element order.
constexpr Affinity kTable[6][6] = {
    {D, L, W, D, W, D},  // KAMI
    {W, D, L, D, W, D},  // YOU
    {L, W, D, D, W, D},  // ONI
    {D, D, D, D, D, D},  // REI
    {W, W, W, D, D, D},  // HITO
    {D, D, D, D, D, D},  // NONE
};

bool InRange(Element e) { return static_cast<int>(e) >= 0 && static_cast<int>(e) < 6; }
}  // namespace

Element ElementData::GetELEMENT(std::string_view name) {
    for (std::size_t i = 0; i < Ename.size(); ++i) {
        if (Ename[i] == name) return static_cast<Element>(i);
    }
    // An unknown name becomes KAMI, whereas GetName turns an out-of-range element into the NONE
    // name.
    return Element::KAMI;
}

std::string ElementData::GetName(Element element) {
    if (!InRange(element)) return std::string(Ename[static_cast<std::size_t>(Element::NONE)]);
    return std::string(Ename[static_cast<std::size_t>(element)]);
}

// KAMI against ONI reads row 0, column 2: WIN. The table isn't mirrored: KAMI and HITO each win
// when attacking the other.
Affinity ElementData::IsWIN(Element attacker, Element defender) {
    if (!InRange(attacker) || !InRange(defender)) return Affinity::DRAW;
    return kTable[static_cast<int>(attacker)][static_cast<int>(defender)];
}
