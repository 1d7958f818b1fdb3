#pragma once

#include "Programming/Core/ElementHost.h"
#include "Programming/Editor/ElementPalette.h"

namespace tumbix {

class InputBoxLayer;

/// The block editor: the canvas, the palette and the basket, the run button, and the program's file.
class ProgrammingScene : public Scene, public ElementHost {
public:
    ProgrammingScene();
    ~ProgrammingScene() override;

    Node* getNodeProgrammingBg() const override { return nodeProgrammingBg_; }
    Node* getNodeDeleteElement() const override { return nodeDeleteElement_; }
    ElementBase* getNodeBeginElement() const override { return nodeBeginElement_; }
    void setLvMenuBgVisible(bool visible) override { palette_.setLvMenuBgVisible(visible); }
    void startDeleteAction() override;
    void stopDeleteAction() override;
    /// Visits the program's first 200 levels, one after another, until the visitor returns true.
    void ergodicActiveElement(const std::function<bool(ElementBase*)>& visitor) const;

    // The file (ProgrammingSceneFiles.cpp).

    /// Opens a file of `openPath` as `displayName`, to be saved into `savePath`. Empty texts stand for the user's
    /// folder and the file's own name. After a bad file the editor holds a new, unnamed program.
    void readProgrammingFile(const std::string& name, const std::string& savePath = {},
                             const std::string& openPath = {}, const std::string& displayName = {});
    /// Tells the user how it went. Unless `saveAs`, a new name renames the program.
    bool saveProgrammingFile(const std::string& name, bool saveAs);
    /// The text of the file. A block that is still being dragged is left loose first.
    std::string getSaveData();
    const std::string& getFileName() const { return fileName_; }

private:
    /// Above the save dialog and the sending overlay.
    static constexpr int NoticeZ = 300;

    void initUI();
    void placeWidgets();
    void zoomBy(double step);
    void onTouchClear();

    // The run (ProgrammingSceneRun.cpp).
    void onTouchBegin();
    void runProgram();
    void stopProgram();
    /// Back to Run, with no overlay or panel left, and nothing written or told. A lost link ends a run so: the
    /// controller stops the program when the link goes, unless offline programming keeps it running, and the link
    /// forgets what waits for it. A stop written then could reach the robot of a newer link.
    void endRunning();
    /// The running look when the controller reports a program running: at the editor's start, or once a robot is
    /// back. Only a program that this editor has sent whole, and not stopped since, gets its panel again.
    void showReportedRun();
    void setRunning(bool running);
    /// The robot has taken the program whole: the overlay goes, and the panel and the notices come. Nothing once a
    /// stop or a lost link has ended the sending.
    void removeDownloadCodeLayer();
    void showProgrammingShowLayer();

    void initMoreMenu();
    void removeMoreMenu();
    /// Notes the times of the sounds' hidden waits, as the file holds them.
    void keepSavedWaits();
    /// Whether the file holds the program, with the hidden waits back at those times.
    bool isUnchanged();
    /// Leaves, first offering to save a program that is new or has changed.
    void readyToSavaFile();
    void saveAsFile(bool saveAs, bool leave);
    void confirmName(InputBoxLayer& dialog, bool saveAs, bool leave);
    void returnScene();

    Node* layout_ = nullptr;
    ElementPalette palette_;
    Node* nodeProgrammingBg_ = layout_->require("node_programmingBg");
    Node* nodeDeleteElement_ = layout_->require("Panel_delete");
    Node* basket_ = nodeDeleteElement_->require("img_basket");
    Button* runButton_ = layout_->require<Button>("btn_start");
    ElementBase* nodeBeginElement_ = nullptr;
    Point bgLayoutPos_ = nodeProgrammingBg_->position();

    /// Set by the back key, which then acts no more. A failed save leaves the editor without a dialog, and clears it.
    bool backKeyUsed_ = false;
    bool isRunning_ = false;
    /// The last run's program was taken whole, and no stop or new run has come since: a robot that comes back running
    /// a program runs this one.
    bool isSentWhole_ = false;
    Node* downloadCodeLayer_ = nullptr;
    Node* programmingShowLayer_ = nullptr;

    /// Empty for a new program, like the folder that it was read from and the text last read or written.
    std::string fileName_;
    std::string fileOpenPath_;
    std::string fileSaveData_;
    std::string fileSavePath_;
    /// Each sound's hidden wait with the time that the file holds. Only a compile changes that time, and a run is no
    /// edit.
    std::vector<std::pair<Ref<ElementBase>, std::string>> savedWaits_;
};

/// The folder of the user's programs.
std::string programFolder();

} // namespace tumbix
