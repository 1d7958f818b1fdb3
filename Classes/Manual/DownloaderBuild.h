#pragma once

#include "AppShell/Config/Records.h"
#include "Scene/Layer.h"

namespace tumbix {

class Button;
class ProgressBar;
class Sprite;

enum enumDownStatues : int { DownNotDownloaded, DownDownloading, DownDownloaded, DownTaskError };

/// One manual of the grid, drawn around its position: downloads, opens and deletes it.
/// The grid replaces its cells at any time, so whatever lasts longer finds a cell by the manual's id.
class DownloaderBuild : public Layer {
public:
    DownloaderBuild(const manual& record, int index);

    /// The manual's cell in the grid on stage; null when there is none.
    static DownloaderBuild* shownCell(int manualId);

    void onTaskProgress(float percent);
    void onFileTaskSuccess();
    void onTaskError(const std::string& message);
    /// Throws the downloaded manual away and downloads it again.
    void manualUpdate();

    enumDownStatues getdownloadStautes() const { return downloadStautes_; }
    bool getTouchEnabled() const { return downloadStautes_ == DownDownloaded; }
    int getCurIndex() const { return curIndex_; }
    const std::string& getManualUrl() const { return record_.down_address; }
    int getManualtag() const { return manualTag_; }

private:
    void findNodes();
    void addTapListener();
    void checkIntertState() const;
    enumDownStatues initDownStaues() const;
    void changeCurStaues(enumDownStatues state);
    void watchUnpacking();

    void downCallback();
    void openImageElement();
    void removeImageElement();
    static void deleteManual(int manualId);

    std::string thumbnailPath() const { return subDirector_ + "thumbnail.png"; }

    manual record_;
    int curIndex_ = 0;
    int manualTag_ = 0;
    std::string zipPath_;
    std::string subDirector_;
    enumDownStatues downloadStautes_ = DownNotDownloaded;
    bool isTap_ = false;

    Node* root_ = nullptr;
    Sprite* frame_ = nullptr;
    Sprite* icon_ = nullptr;
    Button* downloadButton_ = nullptr;
    Button* deleteButton_ = nullptr;
    Button* openButton_ = nullptr;
    Node* barGround_ = nullptr;
    ProgressBar* bar_ = nullptr;
};

} // namespace tumbix
