/*
 * Keeps the software-version choice in the panel and lets its manager drive it from UI events. A
 * click event reaches Choose, which sets the version on the panel and makes the start button
 * selectable; the setter then updates the cards' classes and notifies listeners. Opening through
 * ShowPanel first resets both the choice and the button, so nothing carries over from an earlier
 * visit. Subscriptions made in onEnabled are undone one for one in onDisabled.
 */
#include "SoftwareSelectionPanel.h"

#include "ElementQuery.h"
#include "PneumoraButton.h"

namespace pneumora {

namespace {

// Searches by name on the first call and again after the found element was destroyed, because the
// QPointer then reads null. A failed search is not remembered, so the next call repeats it;
// callers must handle null.
template <typename T> T* cached(QPointer<T>& cache, QQuickItem* root, const char* name) {
    if (cache.isNull()) {
        cache = platform::findFirst<T>(root, QString::fromLatin1(name));
    }
    return cache.data();
}

} // namespace

QStringList SoftwareSelectionPanel::attributeOrder() const {
    // Appends to the base list, so the inherited attributes keep their places ahead of this one.
    return SafeAreaPanel::attributeOrder() + QStringList{QStringLiteral("selected-software-version")};
}

void SoftwareSelectionPanel::setSelectedSoftwareVersion(SelectedSoftwareVersion version) {
    // Choosing the current version again ends here, without a repaint or a change signal.
    if (version == m_SelectedSoftwareVersion) {
        return;
    }
    m_SelectedSoftwareVersion = version;
    // The classes are switched before the signal goes out, so a listener finds the cards already
    // matching the new version.
    UpdateVisuals();
    update();
    Q_EMIT selectedSoftwareVersionChanged();
}

PneumoraButton* SoftwareSelectionPanel::startButton() {
    return cached(m_Start, this, "ButtonStart");
}

platform::UIElement* SoftwareSelectionPanel::versionTwoButton() {
    return cached(m_Two, this, "ButtonVersionTwo");
}

platform::UIElement* SoftwareSelectionPanel::versionThreeButton() {
    return cached(m_Three, this, "ButtonVersionThree");
}

void SoftwareSelectionPanel::UpdateVisuals() {
    // Outside a window the cards are left untouched; the version itself is stored all the same.
    if (window() == nullptr) {
        return;
    }
    platform::UIElement* two = versionTwoButton();
    platform::UIElement* three = versionThreeButton();
    if (two != nullptr) {
        // Both cards are set on each pass, so going from Two to Three clears the first and marks
        // the second, and None clears both.
        two->enableClass(versionSelectedUssClassName,
                         m_SelectedSoftwareVersion == SelectedSoftwareVersion::Two);
    }
    if (three != nullptr) {
        three->enableClass(versionSelectedUssClassName,
                           m_SelectedSoftwareVersion == SelectedSoftwareVersion::Three);
    }
}

void SoftwareSelectionPanelManager::onEnabled() {
    SafeAreaPanelManager<SoftwareSelectionPanel>::onEnabled();
    UIEvents()->Subscribe(UIEventType::OPEN_SOFTWARE_SELECTION_PANEL, static_cast<PanelManager*>(this),
                          &PanelManager::ShowPanel);
    UIEvents()->Subscribe(UIEventType::CLOSE_SOFTWARE_SELECTION_PANEL, static_cast<PanelManager*>(this),
                          &PanelManager::HidePanel);
    UIEvents()->Subscribe(UIEventType::CLICK_SOFTWARE_VERSION_TWO_BUTTON, this,
                          &SoftwareSelectionPanelManager::OnClickVersionTwo);
    UIEvents()->Subscribe(UIEventType::CLICK_SOFTWARE_VERSION_THREE_BUTTON, this,
                          &SoftwareSelectionPanelManager::OnClickVersionThree);
}

void SoftwareSelectionPanelManager::onDisabled() {
    SafeAreaPanelManager<SoftwareSelectionPanel>::onDisabled();
    UIEvents()->Unsubscribe(UIEventType::OPEN_SOFTWARE_SELECTION_PANEL, static_cast<PanelManager*>(this),
                            &PanelManager::ShowPanel);
    UIEvents()->Unsubscribe(UIEventType::CLOSE_SOFTWARE_SELECTION_PANEL, static_cast<PanelManager*>(this),
                            &PanelManager::HidePanel);
    UIEvents()->Unsubscribe(UIEventType::CLICK_SOFTWARE_VERSION_TWO_BUTTON, this,
                            &SoftwareSelectionPanelManager::OnClickVersionTwo);
    UIEvents()->Unsubscribe(UIEventType::CLICK_SOFTWARE_VERSION_THREE_BUTTON, this,
                            &SoftwareSelectionPanelManager::OnClickVersionThree);
}

void SoftwareSelectionPanelManager::ShowPanel() {
    if (SoftwareSelectionPanel* panel = Panel()) {
        panel->setSelectedSoftwareVersion(SoftwareSelectionPanel::SelectedSoftwareVersion::None);
        // Set apart from the version reset, since that setter returns early when the choice is
        // already None and so cannot be relied on to reset the button.
        if (PneumoraButton* start = panel->startButton()) {
            start->setValue(PneumoraButton::VisualState::Disabled);
        }
    }
    PanelManager::ShowPanel(false);
}

void SoftwareSelectionPanelManager::Choose(SoftwareSelectionPanel::SelectedSoftwareVersion version) {
    if (SoftwareSelectionPanel* panel = Panel()) {
        panel->setSelectedSoftwareVersion(version);
        if (PneumoraButton* start = panel->startButton()) {
            start->setValue(PneumoraButton::VisualState::Selected);
        }
    }
}

void SoftwareSelectionPanelManager::OnClickVersionTwo() {
    Choose(SoftwareSelectionPanel::SelectedSoftwareVersion::Two);
}

void SoftwareSelectionPanelManager::OnClickVersionThree() {
    Choose(SoftwareSelectionPanel::SelectedSoftwareVersion::Three);
}

} // namespace pneumora
