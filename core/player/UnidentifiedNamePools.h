// The fixed alias lists of the unidentified data, disc and card kinds, each handed out
// freshly shuffled: as many swaps as the list is long, each of two positions drawn
// uniformly from the whole list.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine { class Random; }

class UnidentifiedNamePools {
public:
    static std::vector<std::string> DataNames(engine::Random& random);
    static std::vector<std::string> DiscNames(engine::Random& random);
    static std::vector<std::string> CardNames(engine::Random& random);

    // The lists in their fixed order.
    static const std::vector<std::string_view>& DataList();
    static const std::vector<std::string_view>& DiscList();
    static const std::vector<std::string_view>& CardList();

    // The list, shuffled as above.
    static std::vector<std::string> Shuffled(const std::vector<std::string_view>& list, engine::Random& random);
};
