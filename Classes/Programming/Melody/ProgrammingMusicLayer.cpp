/*
 * Builds the melody editor from its layout and handles the keys, the length toggles and the
 * confirm button. Keys are cloned from templates in the keyboard, and their tags tie each one to
 * its marker and its colour. A key press goes to musicNumSelectCalled, which recolours the keys
 * and, once a length is chosen, passes the note on to the staff. confirm joins the notes in order
 * into one text, hands it to the input's owner and closes the pad.
 */
#include "Programming/Melody/ProgrammingMusicLayer.h"

#include "AppShell/AdaptUIManager.h"
#include "AppShell/ConfigDataManager.h"
#include "AppShell/CultrureService.h"
#include "AppShell/GlobalFunction.h"
#include "AppShell/LayerMask.h"
#include "Core/Text.h"
#include "Programming/Core/ElementBase.h"
#include "Programming/Core/MelodyOwner.h"
#include "Widgets/Layout.h"

namespace tumbix {
namespace {

constexpr int RootZ = 101;
constexpr int FirstKeyTag = 636;
/// From a key's tag to its marker's.
constexpr int MarkerTagOffset = 333;
constexpr int FirstToggleTag = 700;
constexpr int FirstToggleHolderTag = 1700;
constexpr int BlockerTag = 777;

constexpr int KeysPerOctave = 7;
constexpr float KeyGap = 2;
/// How far a key's texts lie below its middle, as a share of its y.
constexpr float KeyTextDrop = 0.65F;
constexpr char FirstKeyTemplate[] = "musicNumTemp1Btn";

/// The opening slide goes one width of the keyboard to the right and comes back by this share of it.
constexpr float IntroReturn = 0.35F;
constexpr float IntroSeconds = 1;

// The distance between the left edges of two white keys: a template 100 wide gives 102.
float keyPitch(Node& keyboard)
{
    return keyboard.require(FirstKeyTemplate)->width() + KeyGap;
}

} // namespace

// root_ has to be set before the widget pointers declared after it, because their default
// initialisers look the widgets up in it. Keep that order of declaration in the class.
ProgrammingMusicLayer::ProgrammingMusicLayer()
    : root_(addChild(GlobalFunction::loadLocalisedLayout("Scene/ProgrammingScene/ImputMidiTypeLayer.xml"), RootZ))
{
    initLayerUI();
}

std::string ProgrammingMusicLayer::getToolsNameByIndex(int index)
{
    return tr(musicToolName[index >= 0 && index < std::ssize(musicToolName) ? index : 0]);
}

Action ProgrammingMusicLayer::glide(ScrollView& view, float seconds, float offset)
{
    // The starting offset is read when this outer function is called, not when glide is, so a
    // second glide in a sequence can set out from where the first one ended. Halfway from 0 to 200
    // the view stands at 100. The view is held by reference and must outlive the action, and the
    // duration must not be 0.
    return {seconds, [&view, seconds, offset](ActionTarget&) -> Action::Player {
                return [&view, seconds, offset, from = view.scrollOffset().x](double time) {
                    view.scrollTo({std::lerp(from, offset, static_cast<float>(time) / seconds), 0});
                };
            }};
}

void ProgrammingMusicLayer::initLayerUI()
{
    root_->addChild(make<LayerMask>(), -1);
    AdaptUIManager::fitAndCenter(root_);
    AdaptUIManager::setFillScreen(root_->require("bg"));

    TouchListener* listener = root_->addTouchListener();
    listener->swallows = true;
    listener->began = [this](const Touch& touch) {
        moveInsertionPoint(touch.location);
        return true;
    };
    // Lets a touch on the staff go on to the root's listener, which moves the insertion point.
    staff_->setSwallowsTouches(false);
    blinkLine_->run(actions::forever(actions::blink(2, 2)));

    root_->require<Button>("sureBtn")->onClick([this] { confirm(); });
    root_->require<Button>("deleteBtn")->onClick([this] { deleteCalled(); });
    previewButton_->onClick([this] { previewCalled(); });
    // These two only show their values.
    root_->require<Button>("toolBtn")->setTitle(getToolsNameByIndex(instrument_));
    root_->require<Button>("rhythmBtn")->setTitle(std::to_string(tempo_));

    initKeyboard();
    for (int length = 0; length < std::ssize(lengthToggles_); ++length)
        addLengthToggle(length);
    playIntro();
}

void ProgrammingMusicLayer::initKeyboard()
{
    // Only white keys count towards the width, since the black ones are placed at multiples of the
    // same pitch.
    keyboard_->setContentSize({keyPitch(*keyboard_) * WhiteKeyCount, keyboard_->height()});
    for (int i = 0; i < WhiteKeyCount; ++i) {
        // Keys 0 to 6 use the first template, 7 to 13 the second and 14 to 20 the third.
        const std::string octave = formatText("musicNumTemp%d", i / KeysPerOctave + 1);
        addKey(*createWhiteBtnByName(octave + "Btn", octave + "Text", i), i);
    }
    for (int i = 0; i < BlackKeyCount; ++i)
        addKey(*createBlackBtnByName("blackTempBtn", i), WhiteKeyCount + i);
    // The rest button is not cloned but goes through addKey as well, so it is recoloured along
    // with the others. Its tag is 635.
    addKey(*root_->require<Button>("musicDelayBtn"), RestKey);
}

Button* ProgrammingMusicLayer::cloneKey(const std::string& templateName)
{
    // The template itself stays where it is; the clone is made visible whatever the template's
    // state.
    Node* key = keyboard_->content().addChild(cloneLayoutNode(*keyboard_->require<Button>(templateName)));
    GlobalFunction::LayoutChangeLanguage(key);
    key->setVisible(true);
    return static_cast<Button*>(key);
}

Button* ProgrammingMusicLayer::createWhiteBtnByName(const std::string& templateName, const std::string& markerName,
                                                    int index)
{
    Button* key = cloneKey(templateName);
    key->setName(formatText("whiteBtn%d", index + 1));
    // The titles start again in each octave: index 9 is titled 3.
    key->setTitle(std::to_string(index % KeysPerOctave + 1));
    key->setSwallowsTouches(false);
    // Positions count from the first template for every octave, so index 9 stands nine pitches to
    // its right whichever template it was cloned from.
    const Point first = keyboard_->require(FirstKeyTemplate)->position();
    key->setPosition(first + Point{keyPitch(*keyboard_) * static_cast<float>(index), 0});

    // With the first key at y 100 the drop is 65. The title's y is set outright, while the marker
    // is moved down from its place in the layout.
    const float drop = KeyTextDrop * first.y;
    key->titleLabel().setY(first.y - drop - key->height() / 2);
    Node* marker = key->require(markerName);
    marker->setY(marker->position().y - drop);
    // Must equal the tag that addKey gives the button plus the offset, or musicNumSelectCalled
    // cannot find the marker. Key 0 has tag 636 and its marker 969.
    marker->setTag(FirstKeyTag + index + MarkerTagOffset);
    return key;
}

Button* ProgrammingMusicLayer::createBlackBtnByName(const std::string& templateName, int index)
{
    Button* key = cloneKey(templateName);
    key->setName(formatText("blackBtn%d", index + 1));
    // Shifts the key from the template's place by the number of white keys that the table gives
    // for it.
    key->setX(key->position().x + keyPitch(*keyboard_) * static_cast<float>(blackBtnPosIndex.at(index)));
    return key;
}

void ProgrammingMusicLayer::addKey(Button& button, int key)
{
    button.setTag(FirstKeyTag + key);
    button.onClick([this, key] { musicNumSelectCalled(key); });
    keys_.push_back(&button);
}

void ProgrammingMusicLayer::addLengthToggle(int length)
{
    const auto picture = [length](const char* look) {
        return skinPath(formatText("Texture/ProgrammingUI/Midi/music%dLog%s.png", length + 1, look));
    };
    // The holder is never moved, so the toggle can take the layout node's position as it is, and
    // the highlight can take the toggle's.
    Node* holder = root_->addChild(make<Node>());
    holder->setTag(FirstToggleHolderTag + length);
    CheckBox* toggle = lengthToggles_.at(length) = holder->addChild(make<CheckBox>(picture("S"), picture("N")));
    toggle->setTag(FirstToggleTag + length);
    toggle->setPosition(root_->require(formatText("music%dLogNode", length + 1))->position());
    // The new state is ignored, because musicLogSelectCalled sets every check itself. Tapping the
    // chosen toggle again leaves it chosen.
    toggle->onChange([this, length](bool) { musicLogSelectCalled(length); });
}

void ProgrammingMusicLayer::playIntro()
{
    // A transparent mask lies over the editor during the slide, and the last step of the sequence
    // takes it away.
    LayerMask* blocker = root_->addChild(make<LayerMask>(), 1);
    blocker->setBgOpacity(0);
    blocker->setTag(BlockerTag);
    // With a keyboard 1000 wide the view scrolls to 1000 and then back to 650.
    keyboard_->run(actions::sequence({glide(*keyboard_, IntroSeconds, keyboard_->width()),
                                      glide(*keyboard_, IntroSeconds, keyboard_->width() * (1 - IntroReturn)),
                                      actions::call([blocker] { blocker->removeFromParent(); })}));
}

void ProgrammingMusicLayer::musicNumSelectCalled(int key)
{
    for (Button* button : keys_) {
        const Color color = button->tag() == FirstKeyTag + key ? ChosenColor : NormalColor;
        button->titleLabel().setTextColor(color);
        if (auto* marker = button->childByTag<Label>(button->tag() + MarkerTagOffset))
            marker->setTextColor(color);
    }
    // Until a length is chosen, a press only colours the key.
    if (length_)
        addMusicLogToTopCalled({key, *length_});
}

void ProgrammingMusicLayer::musicLogSelectCalled(int length)
{
    length_ = length;
    const CheckBox* chosen = lengthToggles_.at(length);
    for (CheckBox* toggle : lengthToggles_)
        toggle->setChecked(toggle == chosen);
    Node* highlight = root_->require("leftLogBg_0");
    highlight->setVisible(true);
    highlight->setPosition(chosen->position());
}

void ProgrammingMusicLayer::confirm()
{
    std::string text;
    // With no notes the text is empty, and it is still handed to the owner.
    for (const MusicShowingLog& each : notes_)
        text += each.note.text(tempo_, instrument_);
    // If the input has gone or its owner takes no melody, the text is dropped and the pad closes
    // all the same.
    if (auto* owner = input_ ? dynamic_cast<MelodyOwner*>(input_->ownerElement) : nullptr)
        owner->setDataString(text);
    // Comes last, since removing the pad can destroy this layer with it.
    parent()->removeFromParent();
}

} // namespace tumbix
