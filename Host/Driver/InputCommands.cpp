// The driver as a finger, a keyboard and a pair of eyes.

#include "Core/Text.h"
#include "Driver/Driver.h"
#include "Widgets/EditBox.h"

#include <charconv>

namespace tumbix {
namespace {

// A drag is slow at first, as the editor wants it before it picks a block up.
constexpr int StillFrames = 15;
constexpr int SlowMoves = 5;
constexpr float SlowMoveLength = 2;
constexpr int FastMoves = 10;

Node& requireTarget(const std::string& target)
{
    Node* node = findTarget(*stage().scene(), target);
    if (!node)
        throw std::runtime_error("nothing shown matches " + target);
    return *node;
}

/// The centre of a target that a finger can reach, moved by `heights` of the target's own height.
Point reachableCentre(const std::string& target, Point heights = {})
{
    const Node& node = requireTarget(target);
    const Rect bounds = node.worldBounds();
    const Point centre = bounds.center() + heights * bounds.height;
    if (!Rect::of(stage().visibleSize()).contains(centre) || !node.isUnclippedAt(centre))
        throw std::runtime_error(target + " is off screen or clipped");
    return centre;
}

} // namespace

void Driver::touchOnce(TouchPhase phase, Point location)
{
    const Finger finger{0, location};
    AppHost::touch(phase, {&finger, 1});
}

void Driver::touch(Words words)
{
    const auto phase = static_cast<TouchPhase>(words.choiceAt(0, {"down", "move", "up", "cancel"}));
    std::vector<Finger> fingers;
    for (size_t at = 1; at < words.size() || fingers.empty(); at += 3)
        fingers.push_back({truncateToInt(words.numberAt(at)), words.pointAt(at + 1)});
    AppHost::touch(phase, fingers);
}

void Driver::tap(Words words)
{
    const Point centre = reachableCentre(words.rest());
    touchOnce(TouchPhase::Began, centre);
    touchOnce(TouchPhase::Ended, centre);
    runFrames(1);
}

void Driver::drag(Words words)
{
    // A word that is no number starts two targets, and a shift of the end may follow; both are found before the
    // finger moves.
    const std::string& first = words.at(0);
    float number = 0;
    const bool targets = std::from_chars(first.data(), first.data() + first.size(), number).ec != std::errc();
    const Point from = targets ? reachableCentre(words.at(0)) : words.pointAt(0);
    const Point to = !targets            ? words.pointAt(2)
                     : words.size() == 4 ? reachableCentre(words.at(1), words.pointAt(2))
                                         : reachableCentre(words.at(1));
    const auto act = [this](TouchPhase phase, Point location) {
        touchOnce(phase, location);
        runFrames(1);
    };
    act(TouchPhase::Began, from);
    runFrames(StillFrames);
    const Point slowStep = from == to ? Point() : (to - from) * (SlowMoveLength / (to - from).length());
    for (int move = 1; move <= SlowMoves; ++move)
        act(TouchPhase::Moved, from + slowStep * static_cast<float>(move));
    const Point left = to - (from + slowStep * SlowMoves);
    for (int movesLeft = FastMoves - 1; movesLeft >= 0; --movesLeft)
        act(TouchPhase::Moved, to - left * (static_cast<float>(movesLeft) / FastMoves));
    act(TouchPhase::Ended, to);
}

void Driver::key(Words words)
{
    words.choiceAt(0, {"back"});
    if (!stage().isPaused()) {
        stage().key(BackKey, false);
        stage().key(BackKey, true);
    }
    runFrames(1);
}

void Driver::type(Words words)
{
    const Ref<EditBox> box = EditBox::lastFocused();
    if (!box || !box->isOnStage())
        throw std::runtime_error("no edit box has been tapped");
    box->beginEditing();
    box->replaceText(words.empty() ? "" : words.rest());
    box->endEditing();
}

void Driver::expect(Words words)
{
    requireTarget(words.rest());
}

void Driver::expectNo(Words words)
{
    if (findTarget(*stage().scene(), words.rest()))
        throw std::runtime_error(words.rest() + " is shown");
}

} // namespace tumbix
