// Components below a scene object, without those on the object itself.
#include <gtest/gtest.h>

#include "core/services/ComponentFinder.h"
#include "engine/core/Scene.h"
#include "support/HeadlessDriver.h"

namespace {

// The type searched for; Other below is there to be passed over.
class Mark : public engine::Component {};
class Other : public engine::Component {};

TEST(ComponentFinderTest, ActiveDescendantsInSearchOrderWithoutTheObjectItself) {
    HeadlessDriver driver;
    std::vector<Mark*> expected;
    std::vector<Mark*> found;
    driver.OpenBuilt("S", [&](engine::Scene& s) {
        auto& list = s.CreateObject("List");
        // Sits on the searched object itself, so it is left out of expected.
        list.AddComponent<Mark>();
        auto& a = list.CreateChild("A");
        expected.push_back(&a.AddComponent<Mark>());
        auto& a1 = a.CreateChild("A1");
        expected.push_back(&a1.AddComponent<Mark>());
        // Two on one object: both must be found, in the order they were added.
        expected.push_back(&a1.AddComponent<Mark>());
        auto& off = list.CreateChild("Off");
        off.AddComponent<Mark>();
        off.CreateChild("Below").AddComponent<Mark>();
        // Below stays active itself, but an inactive parent must hide it as well.
        off.SetActive(false);
        list.CreateChild("B").AddComponent<Other>();
        auto& c = list.CreateChild("C");
        expected.push_back(&c.AddComponent<Mark>());
        found = ComponentFinder::GetComponentsInChildrenExceptSelf<Mark>(list);
    });
    // Compares pointers, so the very same components must come in the same order.
    EXPECT_EQ(found, expected);
    // B carries an Other itself but has no children.
    EXPECT_TRUE(ComponentFinder::GetComponentsInChildrenExceptSelf<Other>(*driver.Find("List/B")).empty());
}

}  // namespace
