#pragma once

#include "PanelManagerBase.h"
#include "SafeAreaPanel.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace pneumora {

class PneumoraButton;

// The software-version choice before the simulator starts: two cards, version Two and version Three,
// of which the chosen one carries "selected", and the start button.
class SoftwareSelectionPanel : public SafeAreaPanel {
    Q_OBJECT
    QML_NAMED_ELEMENT(SoftwareSelectionPanelElement)
    Q_PROPERTY(SelectedSoftwareVersion selectedSoftwareVersion READ selectedSoftwareVersion WRITE
                   setSelectedSoftwareVersion NOTIFY selectedSoftwareVersionChanged)

public:
    enum class SelectedSoftwareVersion { None = 0, Two = 1, Three = 2 };
    Q_ENUM(SelectedSoftwareVersion)

    static inline const QString versionSelectedUssClassName = QStringLiteral("selected");

    using SafeAreaPanel::SafeAreaPanel;

    SelectedSoftwareVersion selectedSoftwareVersion() const { return m_SelectedSoftwareVersion; }
    void setSelectedSoftwareVersion(SelectedSoftwareVersion version);

    PneumoraButton* startButton();
    platform::UIElement* versionTwoButton();
    platform::UIElement* versionThreeButton();

Q_SIGNALS:
    void selectedSoftwareVersionChanged();

protected:
    QStringList attributeOrder() const override;

private:
    void UpdateVisuals();

    SelectedSoftwareVersion m_SelectedSoftwareVersion = SelectedSoftwareVersion::None;
    QPointer<PneumoraButton> m_Start;
    QPointer<platform::UIElement> m_Two;
    QPointer<platform::UIElement> m_Three;
};

// Opens the choice with nothing chosen and the start button disabled; the version cards mark the
// choice and make the start button usable. The showroom stores the version and starts the simulator.
class SoftwareSelectionPanelManager : public SafeAreaPanelManager<SoftwareSelectionPanel> {
    Q_OBJECT
    QML_ELEMENT

public:
    using SafeAreaPanelManager<SoftwareSelectionPanel>::SafeAreaPanelManager;

    void ShowPanel() override;
    void OnClickVersionTwo();
    void OnClickVersionThree();

protected:
    void onEnabled() override;
    void onDisabled() override;

private:
    void Choose(SoftwareSelectionPanel::SelectedSoftwareVersion version);
};

} // namespace pneumora
