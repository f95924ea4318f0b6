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

TEST(ScriptedRandom, PopsQueuedValuesAndRejectsBadOnes) {
    ScriptedRandom s;
    s.Push(2).Push(0.25f).Push(9).Push(3);
    EXPECT_EQ(s.Range(0, 3), 2);
    EXPECT_FLOAT_EQ(s.Range(0.0f, 1.0f), 0.25f);
    EXPECT_THROW(s.Range(0, 5), std::logic_error);   // 9 is outside [0, 5)
    EXPECT_THROW(s.Range(0.0f, 1.0f), std::logic_error);  // an int was queued
    EXPECT_THROW(s.Range(0, 5), std::logic_error);   // queue empty
    EXPECT_EQ(s.Remaining(), 0u);
}

TEST(ScriptedRandom, InstallsAsTheRulesStreamForAScope) {
    ScriptedRandom s;
    s.Push(1);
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
