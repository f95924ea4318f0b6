// Keys and the pointer as a frame sees them: edges last one frame, held state stays.
#include <gtest/gtest.h>

#include "support/HeadlessDriver.h"
#include "engine/input/Input.h"

using engine::Input;
using engine::Key;

namespace {
// Records what each frame saw of the Up key, the back key and the pointer.
struct Probe : engine::Component {
    std::vector<std::string> seen;
    void OnUpdate() override {
        std::string s;
        s += Input::GetKeyDown(Key::Up) ? 'D' : '-';
        s += Input::GetKey(Key::Up) ? 'H' : '-';
        s += Input::GetKeyUp(Key::Up) ? 'U' : '-';
        s += Input::BackPressed() ? 'B' : '-';
        s += Input::PointerBegan() ? 'P' : '-';
        seen.push_back(s);
    }
};
}  // namespace

TEST(InputState, EdgesLastOneFrameAndHeldStays) {
    HeadlessDriver driver;
    Probe* probe = nullptr;
    driver.OpenBuilt("Input", [&](engine::Scene& s) { probe = &s.CreateObject("Probe").AddComponent<Probe>(); });
    Input::Reset();
    driver.RunFrames(1);
    Input::SetKey(Key::Up, true);
    Input::SetKey(Key::Escape, true);
    Input::SetPointer(true, {10, 20});
    driver.RunFrames(2);
    Input::SetKey(Key::Up, false);
    driver.RunFrames(1);
    // Pressed and released within one frame counts as both.
    Input::SetKey(Key::Up, true);
    Input::SetKey(Key::Up, false);
    driver.RunFrames(1);
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"-----", "DH-BP", "-H---", "--U--", "D-U--"}));
    EXPECT_TRUE(Input::PointerHeld());
    EXPECT_EQ(Input::PointerPosition(), glm::vec2(10, 20));
    Input::Reset();
}
