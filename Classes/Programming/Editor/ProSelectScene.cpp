/*
 * Shows the saved programs as a list of cells and leads from there into the editor. The
 * constructor loads the layout, wires its buttons, places them and calls initSelfPro, which makes
 * a cell for a new program and one for each name found in the program folder. Opening a program
 * replaces this scene with the editor and then has the editor read the file. Deleting asks first
 * and then builds the list anew.
 */
#include "Programming/Editor/ProSelectScene.h"

#include "AppShell/AdaptUIManager.h"
#include "AppShell/ConfigDataManager.h"
#include "AppShell/CultrureService.h"
#include "AppShell/GameSceneManager.h"
#include "AppShell/GlobalFunction.h"
#include "AppShell/PopMenu.h"
#include "Core/Log.h"
#include "DataExchange/Bluetooth/BlueService.h"
#include "Programming/Editor/ProgrammingScene.h"
#include "Services/Files.h"
#include "Widgets/Layout.h"

namespace tumbix {
namespace {

constexpr float TitleMargin = 20;
constexpr float NameMargin = 80;
constexpr float EnglishAddFontSize = 28;
constexpr int QuestionZ = 300;
constexpr char ExamplesFolder[] = "programmingOfficalFile/";

// Finds the button by name, fits its translated title to its width with the margin, and returns it
// so that a caller can set more on it.
Button* bind(Node& parent, std::string_view name, const std::string& titleKey, std::function<void()> action)
{
    auto* button = parent.require<Button>(name);
    GlobalFunction::setBtnTitleScaleByWidth(button, tr(titleKey), TitleMargin);
    button->onClick(std::move(action));
    return button;
}

void showName(Label* label, const std::string& name, float width)
{
    // The text is set first because the scale is worked out from it.
    label->setText(name);
    GlobalFunction::setScaleByWidth(label, width);
}

ProgrammingScene& openEditor()
{
    Scene* scene = GameSceneManager::getInstance()->replaceScene(SceneProgramming, ChangeMoveInR, SceneChangeSeconds);
    // A scene of another type makes this cast throw, so SceneProgramming must go on leading to a
    // ProgrammingScene.
    return dynamic_cast<ProgrammingScene&>(*scene);
}

} // namespace

// list_ is looked up through layout_ by its initialiser in the class, so layout_ has to be
// declared before it.
ProSelectScene::ProSelectScene() : layout_(addChild(loadLayout(skinPath("Scene/ProgrammingScene/ProSelectScene.xml"))))
{
    layout_->require<Button>("btn_return")->onClick(goBack);
    onBackKey(*this);
    bind(*layout_, "btn_official", "OfficialProgramming", [this] { setCurShowLayer(); });
    bind(*layout_, "btn_self", "MyProgramming", [this] { setCurShowLayer(); });
    setCurShowLayer();
    placeWidgets();
    initSelfPro();
}

void ProSelectScene::placeWidgets()
{
    AdaptUIManager::fitAndCenter(layout_);
    AdaptUIManager::setFillScreen(layout_->require("bg"));
    // The first pair is written out in full so that the list's element type can be deduced; the
    // others convert to it.
    for (const auto& [name, left] : {std::pair{"btn_return", 40.F}, {"btn_official", -1.F}, {"btn_self", -1.F}}) {
        Node* button = layout_->require(name);
        button->setPosition(AdaptUIManager::getToLTInByDis(button, left, 30, AnchorLeftTop));
    }
    for (Node* list : {layout_->require("lv_official"), layout_->require("lv_mine")}) {
        // As much is taken off the right as off the left, so the list can stay in the middle: a
        // visible width of 1400 and a strip of 50 give 1300.
        AdaptUIManager::setWorldConentSize(list,
                                           {stage().visibleSize().width - 2 * blueService().getLiuHaiPixel(), -1});
        list->setPosition(AdaptUIManager::getToRTInByRatio(list, 0.5F, -1, AnchorCenter));
    }
}

void ProSelectScene::setCurShowLayer()
{
    layout_->require<Button>("btn_official")->titleLabel().setTextColor(Black);
    auto* current = layout_->require<Button>("btn_self");
    current->setEnabled(false);
    current->titleLabel().setTextColor(White);
}

void ProSelectScene::initSelfPro()
{
    list_->removeAllItems();
    Node* cell = addCell(*list_, "FrameAddLayer");
    const auto onTouchAddPro = [] { goForward(SceneProgramming); };
    bind(*cell, "btn_add", "AddProgramming", onTouchAddPro);
    cell->require<Button>("btn_proAdd")->onClick(onTouchAddPro);

    // The frame of the first cell sets the room for the names in the program cells too.
    const float nameWidth = cell->require("sp_frameNormal")->width() - NameMargin;
    auto* label = cell->require<Label>("txt_name");
    if (config().getLanguageType() == LangEn)
        label->setFontSize(EnglishAddFontSize);
    showName(label, tr("AddProgrammingTitle"), nameWidth);

    std::vector<std::string> names;
    GlobalFunction::getFiles(programFolder(), names);
    for (int i = 0; i < std::ssize(names); ++i)
        addProgramCell(names[i], i, nameWidth);
}

void ProSelectScene::initOfficalPro()
{
    const JsonDocument examples(files::read(skinPath(ExamplesFolder) + "programmingConfig.json").value_or(""));
    if (!examples.exists())
        logDebug("Json Parse error");
    auto* list = layout_->require<ListView>("lv_official");
    list->removeAllItems();
    for (const JsonView example : examples["file"].items()) {
        const std::string file = example["fileName"].text().value_or("");
        // The name is later handed on together with folders, so an entry whose name is not plain
        // is left out.
        if (!files::isPlainName(file))
            continue;
        const std::string title = tr(example["lanKeyName"].text().value_or(""));
        Node* cell = addCell(*list, "FrameOfficialLayer");
        showName(cell->require<Label>("txt_name"), title, cell->require("sp_frameNormal")->width() - NameMargin);
        if (const auto picture = example["resName"].text())
            cell->require<Sprite>("sp_picture")->setPicture(skinPath(*picture));
        // file and title are locals of this turn of the loop, so the action holds copies.
        bind(*cell, "btn_open", "OpenProgramming", [file, title] { onTouchOpenOffical(file, title); });
    }
}

Node* ProSelectScene::addCell(ListView& list, const std::string& layout)
{
    const Ref<Node> content = loadLayout(skinPath("Scene/ProgrammingScene/" + layout + ".xml"));
    // Returns the content, not the panel around it, so that callers can search it for widgets by
    // name.
    return list.addItem(make<Panel>(content->size()))->addChild(content);
}

void ProSelectScene::addProgramCell(const std::string& name, int tag, float nameWidth)
{
    Node* cell = addCell(*list_, "FrameSelfLayer");
    showName(cell->require<Label>("txt_name"), name, nameWidth);
    for (Button* button : {bind(*cell, "btn_open", "OpenProgramming", [name] { onTouchOpenMine(name); }),
                           bind(*cell, "btn_delete", "DeleteProgramming", [this, name] { onTouchDeleteMine(name); })}) {
        // The actions go by the captured name; the tag is the place in the list of names, without
        // the cell for a new program.
        button->setTag(tag);
        button->titleLabel().setFont(skinPath(RegularFont));
    }
}

void ProSelectScene::onTouchOpenMine(const std::string& name)
{
    openEditor().readProgrammingFile(name);
}

void ProSelectScene::onTouchOpenOffical(const std::string& file, const std::string& title)
{
    openEditor().readProgrammingFile(file, programFolder(), skinPath(ExamplesFolder), title);
}

void ProSelectScene::onTouchDeleteMine(const std::string& name)
{
    // The path is worked out now and held by value, so the question does not depend on the cell
    // that asked it. When files::list gives no value, the empty default lets the path be removed.
    const auto remove = [this, path = programFolder() + name] {
        // A folder that still holds something is not the list's to delete.
        if (files::list(path).value_or(std::vector<std::string>()).empty())
            files::remove(path);
        initSelfPro();
    };
    addChild(PopMenu::question("IsDelete", remove), QuestionZ);
}

} // namespace tumbix
