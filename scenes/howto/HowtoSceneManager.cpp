/*
 * Owns the page entries that the category sheet reads and starts the scene's flow: the pages are
 * loaded first, then the main sheet is called.
 */
#include "scenes/howto/HowtoSceneManager.h"

#include "engine/res/Resources.h"
#include "scenes/howto/HowtoMainSheet.h"
#include "scenes/howto/HowtoPageReader.h"

// Filled at construction, so the captions are ready for sheets that prepare themselves before
// OnStart.
HowtoSceneManager::HowtoSceneManager() {
    for (std::size_t i = 0; i < kCategoryCount; ++i) categoryNames[i] = kCategories[i].caption;
}

void HowtoSceneManager::OnStart() {
    SelCategory = 0;
    LoadHowtoTexts();
    if (hms) hms->Call();
}

void HowtoSceneManager::LoadHowtoTexts() {
    for (std::size_t i = 0; i < kCategoryCount; ++i) {
        // A missing page is logged by the loader and leaves its category without entries.
        howtoTexts[i] = engine::Resources::Current().LoadText(kCategories[i].page);
        details[i] = howtoTexts[i] ? HowtoPageReader::Read(kCategories[i].page, howtoTexts[i]->text)
                                   : std::vector<TextPair>{};
    }
}

const std::vector<TextPair>& HowtoSceneManager::Entries(int category) const {
    // Static, since the function returns a reference that must outlive the call.
    static const std::vector<TextPair> none;
    if (category < 0 || category >= static_cast<int>(kCategoryCount)) return none;
    return details[static_cast<std::size_t>(category)];
}
