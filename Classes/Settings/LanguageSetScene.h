#pragma once

#include "AppShell/Constants.h"
#include "Scene/Layer.h"
#include "Widgets/CheckBox.h"

namespace tumbix {

/// Chooses the interface language. A change acts and is stored at once, and leads home by the switch screen.
class LanguageSetScene : public Layer {
public:
    static Ref<Scene> createScene() { return makeSceneWith<LanguageSetScene>(); }

    LanguageSetScene();

    void Chebox1Callback(eLanguageType language);
    void CheboxCallback() { Chebox1Callback(LangCh); }

private:
    void updateCheckBox();

    /// Each has its language as its tag.
    std::vector<CheckBox*> boxes_;
};

/// A short spinner, after which the home scene is built in the new language.
class LanguageSwitchScene : public Layer {
public:
    static Ref<Scene> createScene() { return makeSceneWith<LanguageSwitchScene>(); }

    LanguageSwitchScene();
};

} // namespace tumbix
