/*
 * Declares a component that is both the presenter's view and the source of QML's bindings. The
 * presenter calls the overrides, these store values through Set, and QML reads them back through
 * the property getters. The properties share one change signal, so a change to one field makes QML
 * read the other bound ones again too.
 */
#pragma once

#include "Component.h"
#include "SBTHistoryPresenter.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace pneumora {

// The weaning-trial history on the main screen's third page; built with the scene, so it records every
// trial from the start. QML binds to its properties.
class SBTHistoryView : public platform::Component, public ISBTHistoryView {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList conditions READ conditions NOTIFY pageChanged)
    Q_PROPERTY(bool statusShown READ statusShown NOTIFY pageChanged)
    Q_PROPERTY(bool navigationEnabled READ navigationEnabled NOTIFY pageChanged)
    Q_PROPERTY(QString indexText READ indexText NOTIFY pageChanged)
    Q_PROPERTY(QString startTime READ startTime NOTIFY pageChanged)
    Q_PROPERTY(bool startedManually READ startedManually NOTIFY pageChanged)
    // 0 running, 1 stopped, 2 stopped by hand, 3 fulfilled.
    Q_PROPERTY(int outcome READ outcome NOTIFY pageChanged)
    Q_PROPERTY(QString stopTime READ stopTime NOTIFY pageChanged)

public:
    using platform::Component::Component;
    ~SBTHistoryView() override;

    Q_INVOKABLE void PrevButtonPressed();
    Q_INVOKABLE void NextButtonPressed();

    // The presenter calls some of these on every update, so they go through Set, which drops
    // repeated values.
    void DisableAllConditions() override;
    void UpdateConditions(const Conditions& conditions) override;
    void ToggleStatusAndNavigation(bool enabled) override;
    void ToggleHistoryNavigation(bool enabled) override;
    void ShowSBTStartText(const QString& startTime, bool manuallyStarted) override;
    void ShowSBTStopText(const QString& stopTime, bool manuallyStopped) override;
    void ShowSBTFulfilledText(const QString& stopTime) override;
    void ShowSBTRunningText() override;
    void UpdateCountText(int statusIndex, int maxCount) override;

    QVariantList conditions() const;
    bool statusShown() const { return statusShown_; }
    bool navigationEnabled() const { return navigationEnabled_; }
    QString indexText() const { return indexText_; }
    QString startTime() const { return startTime_; }
    bool startedManually() const { return startedManually_; }
    int outcome() const { return outcome_; }
    QString stopTime() const { return stopTime_; }
    // Null until inject has found an AutoviaModel.
    SBTHistoryPresenter* Presenter() const { return presenter_.get(); }

Q_SIGNALS:
    void pageChanged();

protected:
    void inject(platform::Injector& injector) override;
    void onCreated() override;
    void onUpdate(double seconds) override;

private:
    // Signals after the store, so that a getter called from a handler sees the new value. A call
    // that sets two fields can signal twice, and the first signal still shows the old second
    // field.
    template <typename Value> void Set(Value& field, const Value& value) {
        if (field != value) {
            field = value;
            Q_EMIT pageChanged();
        }
    }

    // Owned here, while the presenter holds a plain pointer back to this view.
    std::unique_ptr<SBTHistoryPresenter> presenter_;
    // Value initialization makes all ten entries Disabled, whose value is 0.
    Conditions conditions_{};
    bool statusShown_ = false;
    bool navigationEnabled_ = false;
    // Same text as UpdateCountText(0, 1) gives for an empty history.
    QString indexText_ = QStringLiteral("1/1");
    QString startTime_;
    bool startedManually_ = false;
    // 0 also stands before the first trial; statusShown_ is false then.
    int outcome_ = 0;
    QString stopTime_;
};

} // namespace pneumora
