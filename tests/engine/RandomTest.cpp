#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Random.h"

using engine::Random;
using engine::ScriptedRandom;

TEST(Random, IntegerRangeExcludesUpperBoundAndCollapsesEmptyRanges) {
    Random r(7);
    for (int i = 0; i < 1000; ++i) {
        const int v = r.Range(0, 3);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 3);
    }
    EXPECT_EQ(r.Range(5, 5), 5);
    EXPECT_EQ(r.Range(5, 2), 5);
}

TEST(Random, FloatRangeStaysWithinBothEnds) {
    Random r(11);
    for (int i = 0; i < 1000; ++i) {
        const float v = r.Range(0.5f, 1.5f);
        EXPECT_GE(v, 0.5f);
        EXPECT_LE(v, 1.5f);
    }
    // Spans whose width rounds up in single precision still end exactly at their ends.
    struct Span {
        float min, max;
    };
    for (const Span s : {Span{-6.03797007f, 5.56778431f}, Span{-7.95331144f, 0.668970108f}, Span{0.5f, 1.5f}}) {
        EXPECT_EQ(Random::Lerp(s.min, s.max, 1.0f), s.max);
        EXPECT_EQ(Random::Lerp(s.min, s.max, 0.0f), s.min);
        EXPECT_LE(Random::Lerp(s.min, s.max, 0.99999994f), s.max);
    }
}

TEST(Random, SeededStreamsRepeat) {
    Random a(42), b(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

// The message of the logic error a draw throws, empty when it answers.
template <typename Draw>
std::string Refusal(Draw&& draw) {
    try {
        draw();
    } catch (const std::logic_error& error) {
        return error.what();
    }
    return "";
}

TEST(ScriptedRandom, AnswersOnlyTheRangesItExpectsInOrder) {
    ScriptedRandom s;
    s.Expect(0, 3, 2).Expect(0.8f, 1.2f, 1.25f - 0.25f).Expect(5, 5, 5).Expect(0, 11, 0).Expect(0, 12, 0);
    EXPECT_EQ(s.Range(0, 3), 2);
    EXPECT_EQ(s.Range(0.8f, 1.2f), 1.0f);
    EXPECT_EQ(s.Range(5, 5), 5);  // an empty range still names itself
    EXPECT_EQ(Refusal([&] { s.Range(0, 12); }),
              "scripted random: Range(0, 12) was asked where Range(0, 11) was expected");
    EXPECT_EQ(Refusal([&] { s.Range(0.0f, 12.0f); }),
              "scripted random: Range(0f, 12f) was asked where Range(0, 12) was expected");
    EXPECT_EQ(Refusal([&] { s.Range(0, 13); }), "scripted random: Range(0, 13) was asked, and no draw was expected");
    EXPECT_EQ(s.Remaining(), 0u);

    // A float range must match exactly, not merely contain the value.
    s.Expect(0.8f, 1.2f, 1.0f);
    EXPECT_NE(Refusal([&] { s.Range(0.8f, 1.21f); }), "");
    s.Expect(1, 4, 3);
    EXPECT_NE(Refusal([&] { s.Range(1, 5); }), "");  // a wider range with the same value in it

    // A value the expected range can never give is refused when it is queued.
    EXPECT_NE(Refusal([&] { s.Expect(0, 5, 5); }), "");
    EXPECT_NE(Refusal([&] { s.Expect(0, 5, -1); }), "");
    EXPECT_NE(Refusal([&] { s.Expect(3, 3, 4); }), "");
    EXPECT_NE(Refusal([&] { s.Expect(0.5f, 1.5f, 1.6f); }), "");
    EXPECT_EQ(s.Remaining(), 0u);
}

TEST(ScriptedRandom, InstallsAsTheRulesStreamForAScope) {
    ScriptedRandom s;
    s.Expect(0, 2, 1);
    {
        engine::ScopedRules scope(s);
        EXPECT_EQ(Random::Rules().Range(0, 2), 1);
    }
    EXPECT_NE(&Random::Rules(), &s);
}

TEST(Random, InstallingAStreamReturnsThePreviousOneAndNullRestoresTheDefault) {
    Random& defaultFlavour = Random::Flavour();
    Random& rules = Random::Rules();
    ScriptedRandom a, b;
    Random* before = Random::SetFlavour(&a);
    EXPECT_EQ(Random::SetFlavour(&b), &a);
    EXPECT_EQ(&Random::Flavour(), &b);
    EXPECT_EQ(&Random::Rules(), &rules);  // the other stream is untouched
    EXPECT_EQ(Random::SetFlavour(nullptr), &b);
    EXPECT_EQ(&Random::Flavour(), &defaultFlavour);
    Random::SetFlavour(before);
}
