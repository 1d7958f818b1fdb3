/*
 * Edits, draws and plays the notes on the staff. Adding and deleting both work at insertionIndex_,
 * which runs from -1 to the last note, and then call refreshAllMusicLog to place the pictures, the
 * content width and the blinking line anew. A preview is a chain of single timers: previewUpdate
 * plays one note, moves previewPosition_ on and schedules itself for when that note ends.
 * setPreviewing starts and ends the chain and switches editing off in between.
 */
#include "Programming/Melody/ProgrammingMusicLayer.h"

#include "AppShell/AudioCache.h"
#include "AppShell/ConfigDataManager.h"
#include "AppShell/PopMenu.h"
#include "Core/Text.h"

namespace tumbix {
namespace {

constexpr size_t MostNotes = 20;
constexpr double ShortestSeconds = 0.1;
constexpr int NoticeZ = 200;
constexpr int NoteZ = 10;
constexpr int HighlightZ = 20;

/// The staff follows the notes from this index on, and keeps this many before them in view.
constexpr int FirstFollowedNote = 9;
constexpr int NotesKeptInView = 4;
constexpr float FollowSeconds = 0.5F;
constexpr float PreviewDelay = 0.2F;
constexpr char PreviewTimer[] = "preview";

// A part of the picture that is scrolled out of view does not count as touched.
bool isTouched(const Node& node, Point world)
{
    return node.worldBounds().contains(world) && node.isUnclippedAt(world);
}

} // namespace

void ProgrammingMusicLayer::addMusicLogToTopCalled(MelodyNote note)
{
    // Refuses a note that is too short without any notice, but lets a rest through. At tempo 60 a
    // table entry of 0.02 would last 0.08 seconds.
    if (note.seconds(tempo_) < ShortestSeconds && !note.isRest())
        return;
    if (notes_.size() >= MostNotes) {
        addChild(PopMenu::notice("BEYONDSUMLIMIT"), NoticeZ);
        return;
    }

    // Each note gets both pictures at once; the lit one lies on top, hidden until the preview
    // shows it.
    const auto addPicture = [&](bool lit) {
        Sprite* picture =
            staff_->content().addChild(make<Sprite>(skinPath(note.picture(lit))), lit ? HighlightZ : NoteZ);
        picture->setAnchor({0.5F, 0});
        picture->setVisible(!lit);
        return picture;
    };
    // The index is raised first, so the note goes in behind the current one and becomes the
    // insertion point itself: from -1 it lands at 0.
    notes_.insert(notes_.begin() + ++insertionIndex_, {note, addPicture(false), addPicture(true)});
    refreshAllMusicLog();
    if (insertionIndex_ >= FirstFollowedNote)
        followNote(insertionIndex_, FollowSeconds);
}

void ProgrammingMusicLayer::deleteCalled()
{
    if (insertionIndex_ < 0)
        return;
    // Deleting note 4 makes note 3 the insertion point, and deleting note 0 gives -1. The pictures
    // are removed before the erase, which drops the pointers to them.
    const auto deleted = notes_.begin() + insertionIndex_--;
    deleted->normal->removeFromParent();
    deleted->highlight->removeFromParent();
    notes_.erase(deleted);
    refreshAllMusicLog();

    if (insertionIndex_ >= FirstFollowedNote) {
        followNote(insertionIndex_, FollowSeconds);
    } else {
        // A glide still running would otherwise scroll the staff away from the start again.
        staff_->stopAllActions();
        staff_->scrollToStart();
    }
}

void ProgrammingMusicLayer::refreshAllMusicLog()
{
    // The layout node gives a note's height and starting x, and the widths of the notes before it
    // are added: three notes 40 wide are shifted by 0, 40 and 80.
    float way = 0;
    for (const auto& [note, normal, highlight] : notes_) {
        normal->setPosition(staff_->require(note.anchorName())->position() + Point{way, 0});
        highlight->setPosition(normal->position());
        way += normal->width();
    }
    // Leaves half a view free after the notes: a staff 800 wide with 500 of notes gets 900.
    staff_->setContentSize({staff_->width() / 2 + way, staff_->height()});
    // Has to follow the loop, as the line takes its place from a note's new position.
    adjustBlinkLinePos(insertionIndex_);
}

void ProgrammingMusicLayer::adjustBlinkLinePos(int index)
{
    const Sprite* note = index >= 0 ? notes_.at(index).normal : nullptr;
    // Pictures are anchored at their bottom middle, so adding half the size puts the line at the
    // note's right edge, half its height up.
    blinkLine_->setPosition(note ? note->position() + note->size().center() : blinkLineStart_);
}

void ProgrammingMusicLayer::moveInsertionPoint(Point world)
{
    // A touch that hits nothing keeps the old index. Where pictures overlap the later note wins,
    // and the start marker wins over both.
    for (int i = 0; i < std::ssize(notes_); ++i) {
        if (isTouched(*notes_[i].normal, world))
            insertionIndex_ = i;
    }
    if (isTouched(*root_->require("musicTopLog"), world))
        insertionIndex_ = -1;
    adjustBlinkLinePos(insertionIndex_);
}

void ProgrammingMusicLayer::followNote(int index, float seconds)
{
    staff_->stopAllActions();
    // The first picture's width stands for every note's: index 9 at width 50 scrolls to 250. There
    // must be at least one note.
    staff_->run(glide(*staff_, seconds, notes_.front().normal->width() * static_cast<float>(index - NotesKeptInView)));
}

void ProgrammingMusicLayer::previewCalled()
{
    setPreviewing(!previewing_);
    if (previewing_)
        schedulePreview(PreviewDelay);
}

void ProgrammingMusicLayer::schedulePreview(float seconds)
{
    // The delay is passed on as the time that the next glide may take. The fixed name lets
    // setPreviewing cancel a pending note.
    timers().once(PreviewTimer, seconds, [this, seconds] { previewUpdate(seconds); });
}

void ProgrammingMusicLayer::previewUpdate(float secondsSinceLast)
{
    // Reached once the last note has had its full time, or at once if the melody is empty.
    if (previewPosition_ >= std::ssize(notes_)) {
        setPreviewing(false);
        return;
    }
    if (previewPosition_ == 0) {
        staff_->stopAllActions();
        staff_->scrollToStart();
    }

    // From here on the position is that of the next note, so note 8 already brings index 9 into
    // view.
    const MusicShowingLog& playing = notes_[previewPosition_++];
    playing.highlight->setVisible(true);
    if (previewPosition_ >= FirstFollowedNote)
        followNote(previewPosition_, secondsSinceLast);
    AudioCache::getInstance()->stopAllEffects();
    // A rest has semitone -1 and so plays piano0.wav.
    AudioCache::getInstance()->playEffect(formatText("piano%d.wav", playing.note.semitone() + 1));
    schedulePreview(static_cast<float>(playing.note.seconds(tempo_)));
}

void ProgrammingMusicLayer::setPreviewing(bool previewing)
{
    previewing_ = previewing;
    // Reset both ways, so a preview that was stopped starts again from the first note.
    previewPosition_ = 0;
    previewButton_->titleLabel().setTextColor(previewing ? ChosenColor : NormalColor);
    // Editing goes off while playing, because previewUpdate walks through notes_ by index from one
    // timer to the next.
    setBtnTouchDisabled(!previewing);
    if (previewing)
        return;
    timers().cancel(PreviewTimer);
    AudioCache::getInstance()->stopAllEffects();
    for (const MusicShowingLog& each : notes_)
        each.highlight->setVisible(false);
}

void ProgrammingMusicLayer::setBtnTouchDisabled(bool enabled)
{
    keyboard_->setEnabled(enabled);
    // The preview and confirm buttons are not listed, so this leaves them as they are during a
    // preview.
    for (const char* name : {"bottomScrolView", "rhythmBtn", "toolBtn", "musicDelayBtn", "deleteBtn"})
        root_->require<Widget>(name)->setTouchEnabled(enabled);
    for (CheckBox* toggle : lengthToggles_)
        toggle->setEnabled(enabled);
}

} // namespace tumbix
