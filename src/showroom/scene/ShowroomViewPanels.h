#pragma once

#include "SafeAreaPanel.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

class PneumoraButton;

// The screen panels of the showroom's three views. Each part is looked up on first use and kept once
// found; a failed look-up is repeated at the next use.
class ShowroomMainViewPanel : public SafeAreaPanel {
    Q_OBJECT
    QML_NAMED_ELEMENT(ShowroomMainViewPanelElement)

public:
    using SafeAreaPanel::SafeAreaPanel;
};

class ShowroomCloseViewPanel : public SafeAreaPanel {
    Q_OBJECT
    QML_NAMED_ELEMENT(ShowroomCloseViewPanelElement)

public:
    using SafeAreaPanel::SafeAreaPanel;

    PneumoraButton* prevButton();
    PneumoraButton* nextButton();

private:
    QPointer<PneumoraButton> m_Prev;
    QPointer<PneumoraButton> m_Next;
};

class ShowroomExploreViewPanel : public SafeAreaPanel {
    Q_OBJECT
    QML_NAMED_ELEMENT(ShowroomExploreViewPanelElement)

public:
    using SafeAreaPanel::SafeAreaPanel;

    PneumoraButton* prevButton();
    PneumoraButton* nextButton();
    PneumoraButton* simulatorButton();
    PneumoraButton* trainingButton();

private:
    QPointer<PneumoraButton> m_Prev;
    QPointer<PneumoraButton> m_Next;
    QPointer<PneumoraButton> m_Simulator;
    QPointer<PneumoraButton> m_Training;
};

} // namespace pneumora
