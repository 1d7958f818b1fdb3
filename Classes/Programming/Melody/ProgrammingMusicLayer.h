#pragma once

#include "AppShell/Constants.h"
#include "Programming/Core/ElementData.h"
#include "Programming/Melody/Melody.h"
#include "Scene/Layer.h"
#include "Widgets/Button.h"
#include "Widgets/CheckBox.h"
#include "Widgets/ScrollView.h"

#include <optional>

namespace tumbix {

/// A note of the melody with its two pictures on the staff.
struct MusicShowingLog {
    MelodyNote note;
    Sprite* normal = nullptr;
    /// Shown once the preview has reached the note.
    Sprite* highlight = nullptr;
};

/// The melody editor: a keyboard, five note lengths and a staff of up to twenty notes. It lies in a value pad and
/// always opens empty. Confirming hands the melody's text to the block and removes the pad.
class ProgrammingMusicLayer : public Layer {
public:
    static Ref<ProgrammingMusicLayer> create() { return make<ProgrammingMusicLayer>(); }
    ProgrammingMusicLayer();

    /// An input of a note or chord block.
    void setElementData(ElementData* input) { input_ = input; }
    /// An unknown index gives the first instrument.
    static std::string getToolsNameByIndex(int index);

private:
    static constexpr Color ChosenColor{19, 126, 170};
    static constexpr Color NormalColor{0, 165, 232};

    /// Scrolls a view sideways from wherever it is.
    static Action glide(ScrollView& view, float seconds, float offset);

    void initLayerUI();
    void initKeyboard();
    Button* createWhiteBtnByName(const std::string& templateName, const std::string& markerName, int index);
    Button* createBlackBtnByName(const std::string& templateName, int index);
    Button* cloneKey(const std::string& templateName);
    void addKey(Button& button, int key);
    void addLengthToggle(int length);
    void playIntro();
    void musicNumSelectCalled(int key);
    void musicLogSelectCalled(int length);
    void confirm();

    // The staff (ProgrammingMusicLayerStaff.cpp).
    void addMusicLogToTopCalled(MelodyNote note);
    void deleteCalled();
    void refreshAllMusicLog();
    void adjustBlinkLinePos(int index);
    void moveInsertionPoint(Point world);
    /// Brings the note with this index into view.
    void followNote(int index, float seconds);
    void previewCalled();
    void previewUpdate(float secondsSinceLast);
    void schedulePreview(float seconds);
    void setPreviewing(bool previewing);
    /// True makes the widgets that edit touchable.
    void setBtnTouchDisabled(bool enabled);

    Weak<ElementData> input_;
    Node* root_ = nullptr;
    ScrollView* keyboard_ = root_->require<ScrollView>("bottomScrolView");
    ScrollView* staff_ = root_->require<ScrollView>("topScrollView");
    Node* blinkLine_ = staff_->require("blinkLine");
    Point blinkLineStart_ = blinkLine_->position();
    Button* previewButton_ = root_->require<Button>("previewBtn");
    /// With the rest button.
    std::vector<Button*> keys_;
    std::array<CheckBox*, musicLogTime.size()> lengthToggles_{};

    /// In beats per minute.
    int tempo_ = 60;
    int instrument_ = 0;
    /// Keys add notes only once there is one.
    std::optional<int> length_;
    std::vector<MusicShowingLog> notes_;
    /// The note after which the next one goes; -1 for the start.
    int insertionIndex_ = -1;
    int previewPosition_ = 0;
    bool previewing_ = false;
};

} // namespace tumbix
