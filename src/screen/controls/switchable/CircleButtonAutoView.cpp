/*
 * Puts the automatic look of a circle button on screen and gives its presenter the frame clock.
 * Resolve binds the two; onUpdate then calls the presenter, which calls back into
 * UpdateCometTransform within the same frame.
 */
#include "CircleButtonAutoView.h"

#include "DIResolver.h"
#include "SceneObject.h"

#include <QtMath>
#include <cmath>

namespace pneumora {

using platform::SceneObject;

void CircleButtonAutoView::Resolve(DIResolver& resolver) {
    presenter_ = resolver.Resolve<CircleButtonAutoPresenter>(QString());
    if (presenter_ != nullptr) {
        presenter_->View = this;
    }
}

void CircleButtonAutoView::onUpdate(double seconds) {
    if (presenter_ != nullptr) {
        presenter_->Update(static_cast<float>(seconds));
    }
}

void CircleButtonAutoView::Show() {
    SceneObject::setActive(content, true);
}

void CircleButtonAutoView::Hide() {
    SceneObject::setActive(content, false);
}

// The comet lies in the screen's plane: the matrix is a turn about z (counter-clockwise for positive
// angles, while items turn clockwise) with the scale of its rows.
void CircleButtonAutoView::UpdateCometTransform(const QMatrix4x4& modelMatrix, bool stopped,
                                                bool increasing) {
    if (cometTransform != nullptr) {
        // In a pure turn these two cells hold the sine and the cosine, so atan2 gives back the
        // signed angle: a model turn of -20 is read as -20 and set as a rotation of 20.
        const float angle = qRadiansToDegrees(std::atan2(modelMatrix(1, 0), modelMatrix(0, 0)));
        cometTransform->setRotation(-angle);
        const QVector3D firstRow(modelMatrix(0, 0), modelMatrix(0, 1), modelMatrix(0, 2));
        // For a pure turn the row is (cos, -sin, 0) with length 1, so the comet keeps its size.
        cometTransform->setScale(firstRow.length());
    }
    // When stopped, the comet shown last stays, because a state of 0 has no direction to choose
    // by.
    if (!stopped) {
        SceneObject::setActive(cometIncreasing, increasing);
        SceneObject::setActive(cometDecreasing, !increasing);
    }
}

void CircleButtonAutoView::ShowBlockedUI() {
    SceneObject::setActive(cometTransform, false);
    SceneObject::setActive(blockedTransform, true);
}

void CircleButtonAutoView::ShowCometUI() {
    SceneObject::setActive(cometTransform, true);
    SceneObject::setActive(blockedTransform, false);
}

} // namespace pneumora
