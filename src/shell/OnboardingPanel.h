#pragma once

#include "SafeAreaPanel.h"

#include <QList>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

class PneumoraButton;
class PneumoraButtonGroup;
class PneumoraDropdownField;
class SlidingPanel;

// The onboarding slides with their controls: the sliding panels in document order, previous, next and
// skip, the row of dots, the build version and the application-language choice. Each part is looked up
// on first use and kept once found.
class OnboardingPanel : public SafeAreaPanel {
    Q_OBJECT
    QML_NAMED_ELEMENT(OnboardingPanelElement)

public:
    using SafeAreaPanel::SafeAreaPanel;

    QList<SlidingPanel*> slidingPanels();
    PneumoraButton* prevButton();
    PneumoraButton* nextButton();
    PneumoraButtonGroup* slideControlButtonsGroup();
    PneumoraButton* skipButton();
    QQuickItem* buildVersionLabel();
    PneumoraDropdownField* languageDropdown();

private:
    QList<QPointer<SlidingPanel>> m_SlidingPanels;
    QPointer<PneumoraButton> m_PrevButton;
    QPointer<PneumoraButton> m_NextButton;
    QPointer<PneumoraButtonGroup> m_Group;
    QPointer<PneumoraButton> m_SkipButton;
    QPointer<QQuickItem> m_BuildVersionLabel;
    QPointer<PneumoraDropdownField> m_LanguageDropdown;
};

} // namespace pneumora
