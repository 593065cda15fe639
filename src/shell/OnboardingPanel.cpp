/*
 * Looks up the parts of the onboarding panel below the panel itself, by type and mostly also by
 * name, and keeps them in guarded pointers. A caller must be ready for a null part or an empty
 * slide list.
 */
#include "OnboardingPanel.h"

#include "ElementQuery.h"
#include "PneumoraButton.h"
#include "PneumoraButtonGroup.h"
#include "PneumoraDropdownField.h"
#include "SlidingPanel.h"

namespace pneumora {

namespace {

// A QPointer turns null when its object is destroyed, so a part that was deleted, or not found
// last time, is searched for again on the next call.
template <typename T> T* cached(QPointer<T>& cache, QQuickItem* root, const QString& name = {}) {
    if (cache.isNull()) {
        cache = platform::findFirst<T>(root, name);
    }
    return cache.data();
}

} // namespace

QList<SlidingPanel*> OnboardingPanel::slidingPanels() {
    // The search runs only while the list is empty. Entries that are null are left out of the
    // result, so if the second of three slides is destroyed, the third moves from index 2 to index
    // 1.
    if (m_SlidingPanels.isEmpty()) {
        const QList<QQuickItem*> found =
            platform::findAll(this, platform::ElementQuery{{}, QStringLiteral("pneumora::SlidingPanel"), {}});
        for (QQuickItem* slide : found) {
            m_SlidingPanels.append(qobject_cast<SlidingPanel*>(slide));
        }
    }
    QList<SlidingPanel*> slides;
    for (const QPointer<SlidingPanel>& slide : std::as_const(m_SlidingPanels)) {
        if (slide != nullptr) {
            slides.append(slide.data());
        }
    }
    return slides;
}

PneumoraButton* OnboardingPanel::prevButton() {
    return cached(m_PrevButton, this, QStringLiteral("ButtonPrev"));
}

PneumoraButton* OnboardingPanel::nextButton() {
    return cached(m_NextButton, this, QStringLiteral("ButtonNext"));
}

PneumoraButtonGroup* OnboardingPanel::slideControlButtonsGroup() {
    return cached(m_Group, this);
}

PneumoraButton* OnboardingPanel::skipButton() {
    return cached(m_SkipButton, this, QStringLiteral("ButtonSkip"));
}

QQuickItem* OnboardingPanel::buildVersionLabel() {
    return cached(m_BuildVersionLabel, this, QStringLiteral("LabelBuildVersion"));
}

PneumoraDropdownField* OnboardingPanel::languageDropdown() {
    return cached(m_LanguageDropdown, this, QStringLiteral("PneumoraDropdownFieldAppLanguage"));
}

} // namespace pneumora
