#include "Settings/LanguageSetScene.h"

#include "AppShell/AdaptUIManager.h"
#include "AppShell/ConfigDataManager.h"
#include "AppShell/CultrureService.h"
#include "AppShell/GameSceneManager.h"
#include "AppShell/GlobalFunction.h"
#include "AppShell/PageFrame.h"
#include "Core/Log.h"
#include "Services/Settings.h"
#include "Widgets/Layout.h"
#include "Widgets/ListView.h"

#include <cstdlib>

namespace tumbix {
namespace {

/// By `eLanguageType`, each in its own language.
constexpr std::array LanguageNames{"中文", "English"};
constexpr float SpinnerDegreesPerSecond = 180;

} // namespace

LanguageSetScene::LanguageSetScene()
{
    Node* box = pageFrame::addPage(*this, "LanguageSet");
    require<Sprite>("help_bg")->setPicture(skinPath("Texture/bg_transparent.png"));
    Node* menu = require("menu");
    menu->setPosition(AdaptUIManager::getToLTInByDis(menu, -1, 30, AnchorTopCenter));

    Node* languages = box->addChild(loadLayout(skinPath("Scene/helpSetScene/language_listview.xml")));
    languages->setPosition({30, 30});
    auto* list = languages->require<ListView>("ListView_language");
    list->setItemModel(list->item(0));
    for (const eLanguageType language : {LangCh, LangEn}) {
        Node* row = language < list->itemCount() ? list->item(language) : list->addModelItem();
        row->require<Label>("text_language")->setText(LanguageNames[language]);
        CheckBox* checkBox = boxes_.emplace_back(row->require<CheckBox>("CheckBox"));
        checkBox->setTag(language);
        checkBox->onChange([this, language](bool) { Chebox1Callback(language); });
    }
    updateCheckBox();
}

void LanguageSetScene::Chebox1Callback(eLanguageType language)
{
    if (language != config().getLanguageType()) {
        config().setLanguageType(language);
        Settings::getInstance()->setInt("saveLanguage", language);
        logDebug("selectLanguage---->%d", int(language));
        CultrureService::getInstance()->loadCurrentLanguage();
        run(actions::after(0.1F, [] { goForward(SceneLanguageSwitch); }));
    }
    updateCheckBox();
}

void LanguageSetScene::updateCheckBox()
{
    for (CheckBox* box : boxes_)
        box->setChecked(box->tag() == config().getLanguageType());
}

LanguageSwitchScene::LanguageSwitchScene()
{
    pageFrame::addGround(*this);
    Label* label = addChild(make<Label>(tr("Switch"), BoldFont, 30), 10);
    label->setPosition(VisibleRect::center());
    GlobalFunction::setScaleByWidth(label, 150);

    Sprite* spinner = addChild(make<Sprite>(skinPath("Texture/HelpSetSceneUI/ui_lang_white.png")));
    spinner->setPosition(VisibleRect::center());
    AdaptUIManager::setMinScale(spinner, true);
    spinner->setScale(spinner->scale() * 1.1F);

    const float seconds = 1 + static_cast<float>(std::rand() % 100) / 100;
    spinner->run(actions::sequence(
        {actions::rotateBy(seconds, seconds * SpinnerDegreesPerSecond), actions::call([] { goForward(SceneMain); })}));
}

} // namespace tumbix
