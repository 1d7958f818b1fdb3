#include "Manual/ManualBuildLayer.h"

#include "AppShell/VisibleRect.h"
#include "Scene/Sprite.h"

namespace tumbix {
namespace {

constexpr float TapSlack = 5;
constexpr float SwipeToTurn = 100;
constexpr float DoubleTapSeconds = 0.25F;
constexpr float EaseSeconds = 0.15F;
/// Added to both distances of a pinch, so that fingers that start close together do not zoom wildly.
constexpr float PinchDamping = 256;

} // namespace

void ManualBuildLayer::onTouches(TouchPhase phase, std::span<const Touch> touches)
{
    switch (phase) {
    case TouchPhase::Began:
        touchesAtBegin_ = touches.size();
        tapCandidate_ = tapCandidate_ || touches.size() == 1;
        draggingPage_ = false;
        dragAllowed_ = !moving_;
        break;
    case TouchPhase::Moved: onTouchesMoved(touches); break;
    case TouchPhase::Ended:
        if (touches.size() == 1 && tapCandidate_ && touchArea_.contains(touches[0].location) && isPageComplete())
            noteTap(touches[0].location);
        endGesture();
        break;
    case TouchPhase::Cancelled:
        tapCandidate_ = false;
        swipeDistance_ = 0;
        endGesture();
        break;
    }
}

void ManualBuildLayer::onTouchesMoved(std::span<const Touch> touches)
{
    moving_ = true;
    const bool tooMany = touches.size() > 2 || touchesAtBegin_ > 2;
    if (touches.size() == 1 && !tooMany) {
        drag(touches[0]);
        return;
    }
    tapCandidate_ = draggingPage_ = dragAllowed_ = false;
    if (!tooMany)
        pinch(touches[0], touches[1]);
}

void ManualBuildLayer::pinch(const Touch& first, const Touch& second)
{
    const float before = (first.start - second.start).length() + PinchDamping;
    const float now = (first.location - second.location).length() + PinchDamping;
    scale_ = std::clamp(pinchBaseScale_ * (now / before), fitScale_, MaxZoom * fitScale_);
    setManualScale(scale_);
    setManualSpriteScalePos();
    strip_->setPosition(getCurNodeStartPosition());
}

void ManualBuildLayer::drag(const Touch& touch)
{
    if (!dragAllowed_ || !touchArea_.contains(touch.location) || !currentPicture_)
        return;
    if ((touch.location - touch.start).length() > TapSlack) {
        tapCandidate_ = false;
        draggingPage_ = draggingPage_ || !isZoomed();
    }
    if (isZoomed() && !tapCandidate_) {
        currentPicture_->setPosition(currentPicture_->position() + touch.delta());
        setManualSpriteScalePos();
    } else if (!isZoomed() && draggingPage_) {
        swipeDistance_ = touch.location.x - touch.start.x;
        strip_->setX(std::clamp(strip_->position().x + touch.delta().x, getNodeMinPositionX(), getNodeMaxPositionX()));
    }
}

void ManualBuildLayer::noteTap(Point location)
{
    lastTap_ = location;
    tapPending_ = !tapPending_;
    if (tapPending_)
        timers().once("updateOnce", DoubleTapSeconds, [this] { updateOnce(); });
    enableContentsButton(false);
}

void ManualBuildLayer::endGesture()
{
    moving_ = false;
    const float swipe = std::exchange(swipeDistance_, 0);
    const bool dragged = std::exchange(draggingPage_, false);
    // A second finger can end a drag halfway, and the strip must not stay between two pages.
    const bool stranded = !isPageComplete() && !strip_->hasActions();
    if (dragged && !isZoomed())
        updateNodePosition(currentPage_ + (swipe <= -SwipeToTurn) - (swipe >= SwipeToTurn), true);
    else if (stranded)
        updateNodePosition(currentPage_, true);
    pinchBaseScale_ = scale_;
}

void ManualBuildLayer::updateOnce()
{
    const bool isSingleTap = std::exchange(tapPending_, false);
    if (isSingleTap && tapCandidate_ && !isZoomed())
        toggleToolBar();
    else if (!isSingleTap && !moving_ && currentPicture_)
        toggleZoom();
}

void ManualBuildLayer::toggleToolBar()
{
    const float y = toolBar_->position().y;
    if (y != 0)
        enableContentsButton(true);
    toolBar_->stopAllActions();
    toolBar_->run(actions::moveTo(EaseSeconds, {0, y == 0 ? HiddenToolBarY : 0}));
    touchArea_ = {0, 0, VisibleRect::right().x, VisibleRect::top().y - y};
}

void ManualBuildLayer::toggleZoom()
{
    scale_ = pinchBaseScale_ = isZoomed() ? fitScale_ : MaxZoom * fitScale_;
    const Point target = getCurSpriteStartPosition() + (VisibleRect::center() - lastTap_) * (scale_ - fitScale_);
    currentPicture_->stopAllActions();
    if (!isZoomed())
        currentPicture_->setPosition(target);
    currentPicture_->run(
        actions::parallel({actions::moveTo(EaseSeconds, target), actions::scaleTo(EaseSeconds, scale_)}));

    if (toolBar_->position().y == 0) {
        toolBar_->stopAllActions();
        toolBar_->run(actions::moveTo(EaseSeconds, {0, HiddenToolBarY}));
    }
}

void ManualBuildLayer::setManualScale(float scale)
{
    if (!currentPicture_)
        return;
    currentPicture_->setScale(scale);
    if (scale == fitScale_)
        currentPicture_->setPosition(getCurSpriteStartPosition());
}

void ManualBuildLayer::setManualSpriteScalePos()
{
    if (!currentPicture_)
        return;
    const Point slack = currentPicture_->size().center() * std::max(currentPicture_->scale().x - fitScale_, 0.F);
    const Point centre = getCurSpriteStartPosition();
    const Point offset = currentPicture_->position() - centre;
    currentPicture_->setPosition(
        centre + Point{std::clamp(offset.x, -slack.x, slack.x), std::clamp(offset.y, -slack.y, slack.y)});
}

} // namespace tumbix
