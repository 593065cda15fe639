/*
 * Switches the parts of a device model between explore form and hidden, or brings body, trolley
 * and spotlight back together. Parts that are not set are skipped, so a model may lack any of
 * them.
 */
#include "mdlVentilatorExplore.h"

#include "SceneObject.h"
#include "mdlInspectionController.h"

namespace pneumora {

namespace {

void setActive(QObject* object, bool active) {
    if (object != nullptr) {
        platform::SceneObject::setActive(object, active);
    }
}

} // namespace

void mdlVentilatorExplore::SetExplore(bool status) {
    ExploreOn = status;
    QObject* inspection = inspectionController != nullptr ? inspectionController->sceneObject() : nullptr;
    if (status) {
        setActive(ventilatorBody, true);
        setActive(ventilatorTrolley, KeepTrolley);
        setActive(ventilatorSpotlight, true);
        setActive(inspection, true);
    } else {
        setActive(ventilatorBody, false);
        setActive(ventilatorTrolley, false);
        setActive(ventilatorSpotlight, false);
        setActive(inspection, false);
        // Besides hiding the groups, this clears the controller's record of the shown group, so
        // its next update sets them afresh.
        if (inspectionController != nullptr) {
            inspectionController->SetGroupsActive(false);
        }
    }
    Q_EMIT exploreChanged();
}

void mdlVentilatorExplore::ShowAll() {
    setActive(ventilatorBody, true);
    setActive(ventilatorTrolley, true);
    setActive(ventilatorSpotlight, true);
}

} // namespace pneumora
