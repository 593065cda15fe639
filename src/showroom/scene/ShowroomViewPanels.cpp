/*
 * Finds the panels' buttons in the item tree by object name and hands them to callers, with one
 * shared look-up helper behind the getters.
 */
#include "ShowroomViewPanels.h"

#include "ElementQuery.h"
#include "PneumoraButton.h"

namespace pneumora {

namespace {

// The cache is taken by reference, so a find is stored in the panel's own member. QPointer turns
// null when its button is destroyed, so the next call then searches again instead of returning a
// dangling pointer.
PneumoraButton* part(QPointer<PneumoraButton>& cache, QQuickItem* root, const char* name) {
    if (cache.isNull()) {
        cache = platform::findFirst<PneumoraButton>(root, QString::fromLatin1(name));
    }
    return cache.data();
}

} // namespace

PneumoraButton* ShowroomCloseViewPanel::prevButton() {
    return part(m_Prev, this, "ButtonPrev");
}

PneumoraButton* ShowroomCloseViewPanel::nextButton() {
    return part(m_Next, this, "ButtonNext");
}

PneumoraButton* ShowroomExploreViewPanel::prevButton() {
    return part(m_Prev, this, "ButtonPrev");
}

PneumoraButton* ShowroomExploreViewPanel::nextButton() {
    return part(m_Next, this, "ButtonNext");
}

PneumoraButton* ShowroomExploreViewPanel::simulatorButton() {
    return part(m_Simulator, this, "ButtonSimulator");
}

PneumoraButton* ShowroomExploreViewPanel::trainingButton() {
    return part(m_Training, this, "ButtonTraining");
}

} // namespace pneumora
