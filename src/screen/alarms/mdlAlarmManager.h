#pragma once

#include "AlarmBufferModel.h"
#include "AlarmList.h"
#include "IAlarmColorSource.h"
#include "ModelOutput.h"
#include "VentilatorParameterType.h"
#include "mdlLanguageManager.h"
#include "mdlSimulatorConnector.h"
#include "mdlSingleton.h"

#include <QColor>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace platform {
class FrameLoop;
}

namespace pneumora {

// The ventilator screen's alarm list on its scene object: it hears every alarm start and stop and the
// simulator's standby and silence events through the connector, keeps the alarm bar's text and colours,
// the alarm buffer and the "i" icon's state for the screen, asks for the tone, and answers the colour
// queries of labels that light up with an alarm. It must sit on an object that stays active, and it must
// be enabled before any label that asks it for colours, so that it has heard an alarm first.
class mdlAlarmManager : public mdlSingleton<mdlAlarmManager>,
                        public IAlarmColorSource,
                        public ITranslatedLabel {
    Q_OBJECT
    QML_NAMED_ELEMENT(AlarmManager)
    // The screen's connector; without one, the connector of the loaded scenes.
    Q_PROPERTY(pneumora::mdlSimulatorConnector* connector READ connector WRITE setConnector)
    Q_PROPERTY(QColor alarmColorLp MEMBER AlarmColorLp_ NOTIFY changed)
    Q_PROPERTY(QColor alarmColorMp MEMBER AlarmColorMp NOTIFY changed)
    Q_PROPERTY(QColor alarmColorHp MEMBER AlarmColorHp NOTIFY changed)
    Q_PROPERTY(QColor alarmTextColorLp MEMBER AlarmTextColorLp NOTIFY changed)
    Q_PROPERTY(QColor alarmTextColorMp MEMBER AlarmTextColorMp NOTIFY changed)
    Q_PROPERTY(QColor alarmTextColorHp MEMBER AlarmTextColorHp NOTIFY changed)
    Q_PROPERTY(bool changeLabelColors MEMBER ChangeLabelColors NOTIFY changed)
    Q_PROPERTY(double activeAlarmSpacing MEMBER ActiveAlarmSpacing NOTIFY changed)
    Q_PROPERTY(double inactiveAlarmSpacing MEMBER InactiveAlarmSpacing NOTIFY changed)
    // What the screen draws; `changed` follows every change of it.
    Q_PROPERTY(bool barShown READ barShown NOTIFY changed)
    Q_PROPERTY(QString barText READ barText NOTIFY changed)
    Q_PROPERTY(QColor barColor READ barColor NOTIFY changed)
    Q_PROPERTY(QColor barTextColor READ barTextColor NOTIFY changed)
    Q_PROPERTY(int barSeverity READ barSeverity NOTIFY changed)
    Q_PROPERTY(int activeCount READ activeCount NOTIFY changed)
    Q_PROPERTY(int maxSeverity READ maxSeverity NOTIFY changed)
    Q_PROPERTY(bool inactiveIconShown READ inactiveIconShown NOTIFY changed)
    Q_PROPERTY(bool resetInteractable READ resetInteractable NOTIFY changed)
    Q_PROPERTY(bool bufferShowsActive READ bufferShowsActive NOTIFY changed)
    Q_PROPERTY(double bufferSpacing READ bufferSpacing NOTIFY changed)
    Q_PROPERTY(pneumora::AlarmBufferModel* buffer READ buffer CONSTANT)
    Q_PROPERTY(int revision READ revision NOTIFY changed)

public:
    mdlSimulatorConnector* connector() const { return connector_.data(); }
    void setConnector(mdlSimulatorConnector* connector) { connector_ = connector; }
    explicit mdlAlarmManager(QObject* parent = nullptr);
    ~mdlAlarmManager() override;

    QColor AlarmColorLp_{0x2F, 0xB8, 0xC6};
    QColor AlarmColorMp{0xF2, 0xC2, 0x30};
    QColor AlarmColorHp{0xE5, 0x48, 0x4D};
    QColor AlarmTextColorLp = Qt::black;
    QColor AlarmTextColorMp = Qt::black;
    QColor AlarmTextColorHp = Qt::black;
    bool ChangeLabelColors = true;
    double ActiveAlarmSpacing = 10.0;
    double InactiveAlarmSpacing = 10.0;

    // Bound to the buffer's Reset button; also called by the Alarms panel.
    Q_INVOKABLE void ResetInactiveAlarms();
    Q_INVOKABLE void PlayTestSound();

    void OnAlarmStatusChanged(AlarmID alarm, mdlAlarmEventType change);
    void OnSimulatorEvent(mdlSimulatorEventType event);

    // Colour queries of the labels. The "has" queries answer false while ChangeLabelColors is off.
    bool HasAlarmColor(const std::vector<AlarmID>& alarms) const override;
    bool HasAlarmColor(mdl_outNum_full_set output) const override;
    bool HasAlarmColor(mdlVentilatorParameterType setting) const override;
    QColor GetAlarmTextColor(mdlAlarmSeverity severity) const;
    QColor GetAlarmTextColor(const std::vector<AlarmID>& alarms) const override;
    QColor GetAlarmTextColor(mdl_outNum_full_set output) const override;
    QColor GetAlarmTextColor(mdlVentilatorParameterType setting) const override;
    QColor GetAlarmColor(mdlAlarmSeverity severity) const;
    // The screen draws its limit markers in the alarm colours and has no limit sprites.
    QVariant GetAlarmLimitTopSprite(const std::vector<AlarmID>&) const override { return {}; }
    QVariant GetAlarmLimitBottomSprite(const std::vector<AlarmID>&) const override { return {}; }
    QColor AlarmColorLp() const override { return AlarmColorLp_; }
    // The same for scene bindings, by output or setting name; bind to `revision` to follow changes.
    Q_INVOKABLE bool hasOutputAlarm(const QString& output) const;
    Q_INVOKABLE QColor outputAlarmColor(const QString& output) const;
    Q_INVOKABLE bool hasSettingAlarm(const QString& setting) const;
    Q_INVOKABLE QColor settingAlarmColor(const QString& setting) const;
    Q_INVOKABLE QColor severityColor(int severity) const;
    Q_INVOKABLE QColor severityTextColor(int severity) const;

    const AlarmList& List() const { return list_; }
    const mdlAlarmInfo* GetVisibleAlarmInfo() const { return list_.GetVisibleAlarmInfo(); }
    const mdlAlarmInfo* GetAudibleAlarmInfo() const { return list_.GetAudibleAlarmInfo(); }
    const mdlAlarmInfo* GetAlarmInfo(AlarmID alarm) const { return list_.GetAlarmInfo(alarm); }
    mdlAlarmSeverity GetMaxAlarmSeverity() const { return list_.GetMaxAlarmSeverity(); }
    int GetAudibleAlarmIndex() const { return list_.GetAudibleAlarmIndex(); }

    bool barShown() const { return list_.GetVisibleAlarmInfo() != nullptr; }
    QString barText() const;
    QColor barColor() const;
    QColor barTextColor() const;
    int barSeverity() const;
    int activeCount() const { return static_cast<int>(list_.ActiveAlarms().size()); }
    int maxSeverity() const { return static_cast<int>(GetMaxAlarmSeverity()); }
    bool inactiveIconShown() const { return list_.InactiveIconShown(); }
    bool resetInteractable() const { return list_.ResetInteractable(); }
    bool bufferShowsActive() const { return list_.BufferShowsActive(); }
    double bufferSpacing() const { return bufferShowsActive() ? ActiveAlarmSpacing : InactiveAlarmSpacing; }
    AlarmBufferModel* buffer() { return &buffer_; }
    int revision() const { return revision_; }
    // A new screen language: the bar and the buffer show the raised alarms' texts in it at once.
    void RefreshText() override;

Q_SIGNALS:
    void changed();

protected:
    void inject(platform::Injector& injector) override;
    void onEnabled() override;
    void onDisabled() override;
    void onUpdate(double seconds) override;

private:
    AlarmList::Ports Ports();
    mdlSimulatorConnector* Connector() const;
    const mdlAlarmInfo* FirstActive(const std::function<bool(const mdlAlarmInfo&)>& matches) const;
    // Takes the list's state into the buffer model and tells the bindings, when it changed (or always,
    // after the texts were translated anew).
    void Refresh(bool retranslated = false);

    AlarmList list_;
    AlarmBufferModel buffer_;
    QPointer<mdlSimulatorConnector> connector_;
    QPointer<platform::FrameLoop> frameLoop_;
    QString shownBarText_;
    int shownBarSeverity_ = -1;
    int shownState_ = -1;
    int revision_ = 0;
};

} // namespace pneumora
