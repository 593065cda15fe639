#pragma once

#include "BloodGas.h"
#include "FrameLoop.h"
#include "PanelManagerBase.h"
#include "SafeAreaPanel.h"

#include <QPointer>
#include <QQmlComponent>
#include <memory>

namespace pneumora {

// The blood-gas panel of the UI documents; its one part is the list "ListViewBGA".
class BGAPanel : public SafeAreaPanel {
    Q_OBJECT
    QML_ELEMENT

public:
    using SafeAreaPanel::SafeAreaPanel;
    QQuickItem* ListView();

private:
    QPointer<QQuickItem> m_listView;
};

// The labels of one row of the list, found once when the row is made; the row's user data.
class BGAListEntry : public QObject {
    Q_OBJECT

public:
    explicit BGAListEntry(QQuickItem* row);
    void Fill(const bedside::mdlBloodGasData& sample, bool newest);

private:
    QPointer<QQuickItem> _row;
    QPointer<QQuickItem> _date;
    QPointer<QQuickItem> _time;
    QPointer<QQuickItem> _paO2Value;
    QPointer<QQuickItem> _paO2Unit;
    QPointer<QQuickItem> _paCO2Value;
    QPointer<QQuickItem> _paCO2Unit;
};

// Takes an arterial blood-gas sample at each press of the analyse button and lists every sample taken
// since it was enabled, newest first and marked. The list view makes its rows from bgaEntryTemplate;
// each row asks the manager to bind it (BindRow) when it is made.
class BGAPanelManager : public SafeAreaPanelManager<BGAPanel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlComponent* bgaEntryTemplate MEMBER bgaEntryTemplate)
    Q_PROPERTY(int sampleCount READ sampleCount NOTIFY samplesChanged)

public:
    using SafeAreaPanelManager<BGAPanel>::SafeAreaPanelManager;

    QPointer<QQmlComponent> bgaEntryTemplate;

    void ShowPanel() override;
    Q_INVOKABLE void Analyze();
    Q_INVOKABLE void BindRow(QQuickItem* row, int index);

    int sampleCount() const { return static_cast<int>(_newestFirst.size()); }
    const bedside::BloodGas* History() const { return _bloodGasAnalysis.get(); }
    // Where samples come from; the simulator facade and the loop's clock unless a test gives another.
    void SetReadingSource(std::function<bedside::BloodGasReading()> source) { _source = std::move(source); }

Q_SIGNALS:
    void samplesChanged();

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onDisabled() override;

private:
    bedside::BloodGasReading Reading() const;
    void Refresh();
    void ScrollToFirst();
    void OnOpen() { ShowPanel(); }
    void OnClose() { HidePanel(); }

    std::unique_ptr<bedside::BloodGas> _bloodGasAnalysis;
    QList<bedside::mdlBloodGasData> _newestFirst;
    std::function<bedside::BloodGasReading()> _source;
    platform::FrameLoop* _loop = nullptr;
};

} // namespace pneumora
