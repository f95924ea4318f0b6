// The slide-in sheet base run headless through a sheet of the test's own that records its
// hooks: created parked, the switch-off on the 46th hidden frame, and Call during the count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "menus/kit/UISheetBaseClass.h"
#include "menus/kit/WindowSkin.h"
#include "support/HeadlessDriver.h"

namespace {

// Steps a slide-in sheet through headless frames and checks when it is parked, shown and switched
// off. The test's sheet logs its hooks together with the state number at that moment, so one
// comparison proves both the order of the hooks and that the state had changed before they ran.
// The fixture builds the sheet under a canvas, and the tests move it with Call, Close and counted
// frames.
class LogSheet : public UISheetBaseClass {
public:
    std::vector<std::string> log;  // each hook with the state it saw
    // Counted rather than logged, so 100 shown frames add nothing to the log.
    int updates = 0;

    int HideCount() const { return hideCount; }
    glm::vec2 At() const { return rect->LocalPosition(); }

protected:
    void OnCall() override { Note("OnCall"); }
    void OnClose() override { Note("OnClose"); }
    void Prepare() override { Note("Prepare"); }
    void UpdatePlus() override { ++updates; }

private:
    void Note(const char* hook) { log.push_back(std::string(hook) + " " + std::to_string(static_cast<int>(state))); }
};

struct Sheets {
    HeadlessDriver driver;
    LogSheet* sheet = nullptr;

    Sheets() {
        driver.OpenBuilt("Sheets", [this](engine::Scene& scene) {
            engine::SceneObject& canvas = scene.CreateObject("Canvas");
            canvas.AddComponent<engine::Canvas>();
            sheet = &WindowSkin::Element(canvas, "Sheet", {120, 40}, {800, 480}).AddComponent<LogSheet>();
        });
    }
    bool On() const { return sheet->Object().ActiveSelf(); }
};

using Log = std::vector<std::string>;
// Built with the same cast as Note, so the expected logs hold even if the enum's values change.
const std::string kHide = std::to_string(static_cast<int>(SheetState::HIDE));
const std::string kMain = std::to_string(static_cast<int>(SheetState::MAIN));

}  // namespace

TEST(UISheetBaseClass, CreatedParkedAndHiddenItClosesOnItsFortySixthHiddenFrame) {
    Sheets s;
    EXPECT_EQ(s.sheet->State(), SheetState::HIDE);
    EXPECT_EQ(s.sheet->At(), UISheetBaseClass::kParked);
    s.driver.RunFrames(45);
    // Prepare has run once, while the state was already HIDE.
    EXPECT_EQ(s.sheet->log, (Log{"Prepare " + kHide}));
    EXPECT_TRUE(s.On());
    EXPECT_EQ(s.sheet->HideCount(), 45);
    s.driver.RunFrames(1);
    EXPECT_FALSE(s.On());
    EXPECT_EQ(s.sheet->State(), SheetState::CLOSED);
    EXPECT_EQ(s.sheet->HideCount(), 0);
    EXPECT_EQ(s.sheet->updates, 0);  // never while hidden

    // A closed sheet comes back on with Call, its hook running last.
    s.sheet->Call();
    // No frame has run since Call, so switching on, state and position must all change inside it.
    EXPECT_TRUE(s.On());
    EXPECT_EQ(s.sheet->State(), SheetState::MAIN);
    EXPECT_EQ(s.sheet->At(), UISheetBaseClass::kShown);
    s.driver.RunFrames(100);
    EXPECT_EQ(s.sheet->updates, 100);
    // No OnClose appears: the switch-off by the count does not go through that hook, and coming
    // back on does not repeat Prepare.
    EXPECT_EQ(s.sheet->log, (Log{"Prepare " + kHide, "OnCall " + kMain}));
}

TEST(UISheetBaseClass, CallDuringTheHiddenCountBringsItBackAndTheNextCloseCountsFromZero) {
    Sheets s;
    s.driver.RunFrames(1);
    s.sheet->Call();
    s.sheet->Close();
    EXPECT_EQ(s.sheet->State(), SheetState::HIDE);
    EXPECT_EQ(s.sheet->At(), UISheetBaseClass::kParked);
    s.driver.RunFrames(30);
    // One hidden frame ran before the first Call, so 30 and not 31 shows that the count began
    // afresh.
    EXPECT_EQ(s.sheet->HideCount(), 30);

    s.sheet->Call();
    EXPECT_EQ(s.sheet->State(), SheetState::MAIN);
    EXPECT_EQ(s.sheet->At(), UISheetBaseClass::kShown);
    EXPECT_EQ(s.sheet->HideCount(), 0);
    s.driver.RunFrames(100);
    EXPECT_TRUE(s.On());

    s.sheet->Close();
    // Had the earlier 30 frames been kept, the sheet would go off after 16 more, well inside these
    // 45.
    s.driver.RunFrames(45);
    EXPECT_TRUE(s.On());
    s.driver.RunFrames(1);
    EXPECT_FALSE(s.On());
    EXPECT_EQ(s.sheet->log, (Log{"Prepare " + kHide, "OnCall " + kMain, "OnClose " + kHide, "OnCall " + kMain,
                                 "OnClose " + kHide}));
}
