/*
 * Implements a software version picker and a recorder of info point positions, which share no
 * state. In the picker, enabling and button clicks all go through one selection method, which
 * passes the version to the manager and then refreshes the widgets. The recorder has to load
 * before it can restore; until then its list is empty and restoring does nothing.
 */
#include "ShowroomLeftovers.h"

#include "SceneObject.h"
#include "SceneTree.h"
#include "mdlInfoPoint.h"
#include "mdlPneumoraManager.h"

namespace pneumora {

namespace {

void show(QObject* object, bool shown) {
    if (object != nullptr) {
        platform::SceneObject::setActive(object, shown);
    }
}

} // namespace

// Enabling drops an earlier choice, so both marks are hidden and the start button is unusable
// until a version is picked.
void mdlSoftwareVersionSelector::onEnabled() {
    OnSelectSoftwareVersion(mdlVentilatorSoftwareVersion::None);
}

void mdlSoftwareVersionSelector::onStarted() {
    if (VersionTwoButton) {
        clicks_.AddActionFor(VersionTwoButton,
                             [this] { OnSelectSoftwareVersion(mdlVentilatorSoftwareVersion::Two); });
    }
    if (VersionThreeButton) {
        clicks_.AddActionFor(VersionThreeButton,
                             [this] { OnSelectSoftwareVersion(mdlVentilatorSoftwareVersion::Three); });
    }
}

void mdlSoftwareVersionSelector::OnSelectSoftwareVersion(mdlVentilatorSoftwareVersion selectedVersion) {
    if (auto* selection = mdlPneumoraManager::Instance()) {
        selection->SetSelectedSoftwareVersion(selectedVersion);
    }
    const bool two = selectedVersion == mdlVentilatorSoftwareVersion::Two;
    const bool three = selectedVersion == mdlVentilatorSoftwareVersion::Three;
    show(VersionTwoFrame, two);
    show(VersionTwoSelectedIndicator, two);
    show(VersionThreeFrame, three);
    show(VersionThreeSelectedIndicator, three);
    if (StartButton) {
        StartButton->setProperty("enabled", two || three);
    }
}

void mdlInfoPointsPosition::LoadPoints() {
    // Without clearing, a second load would record every point twice.
    points_.clear();
    for (mdlInfoPoint* point :
         platform::SceneTree::findAll<mdlInfoPoint>(sceneObject(), platform::Inactive::Include)) {
        QObject* node = point->sceneObject();
        if (node != nullptr) {
            points_.append({node, node->property("position").value<QVector3D>(),
                            node->property("eulerRotation").value<QVector3D>()});
        }
    }
}

void mdlInfoPointsPosition::Restore() {
    for (const mdlInfoPointPosition& point : std::as_const(points_)) {
        // The guarded pointer reads null once its node is destroyed, so such a record is skipped.
        if (point.node) {
            point.node->setProperty("position", point.positionOffset);
        }
    }
}

} // namespace pneumora
