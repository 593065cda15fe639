/*
 * Opens, fills and closes one tooltip panel in answer to two UI events. Opening looks up the
 * settings by kind at once but leaves the rest to a scheduled callback, which records the target,
 * fills the panel and shows it. The target and the button wiring outlive that callback: the
 * per-frame update reads the target to aim again after a turn, and closing, disabling or refilling
 * drops the wiring.
 */
#include "PatientTooltipManager.h"

#include "ElementQuery.h"
#include "PatientTooltipEventMessage.h"
#include "UITooltipData.h"
#include "mdlServiceHelper.h"

#include <QMetaEnum>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlListReference>

namespace pneumora {

void PatientTooltipManager::onEnabled() {
    SafeAreaPanelManager<PneumoraTooltip>::onEnabled();
    UIEvents()->Subscribe(UIEventType::OPEN_PATIENT_TOOLTIP, this, &PatientTooltipManager::OnOpenTooltip);
    UIEvents()->Subscribe(UIEventType::CLOSE_PATIENT_TOOLTIP, this, &PatientTooltipManager::OnCloseTooltip);
}

void PatientTooltipManager::onDisabled() {
    SafeAreaPanelManager<PneumoraTooltip>::onDisabled();
    // Mirrors the subscriptions of onEnabled with the same event, object and method, so a disabled
    // manager no longer answers either event.
    UIEvents()->Unsubscribe(UIEventType::OPEN_PATIENT_TOOLTIP, this, &PatientTooltipManager::OnOpenTooltip);
    UIEvents()->Unsubscribe(UIEventType::CLOSE_PATIENT_TOOLTIP, this, &PatientTooltipManager::OnCloseTooltip);
    _clickEventCallbacks.Unwire();
}

void PatientTooltipManager::onUpdate(double seconds) {
    SafeAreaPanelManager<PneumoraTooltip>::onUpdate(seconds);
    // The target is a guarded pointer, so an item destroyed while the tooltip is open reads as
    // null here and is not aimed at.
    if (IsPanelDisplayed() && ScreenOrientationChanged() && _target != nullptr && Panel() != nullptr) {
        Panel()->SetTarget(_target);
    }
}

UIPatientTooltipData* PatientTooltipManager::SettingsFor(int type) const {
    if (tooltipSettings == nullptr) {
        return nullptr;
    }
    // Reads the list by property name, so the settings object may be of any QObject type. Without
    // such a list the count is 0 and the result is null.
    const QQmlListReference tooltips(tooltipSettings, "tooltips");
    for (qsizetype index = 0; index < tooltips.count(); ++index) {
        // Entries of another type cast to null and are passed over. If two entries share a kind,
        // the first one wins.
        auto* data = qobject_cast<UIPatientTooltipData*>(tooltips.at(index));
        if (data != nullptr && data->tooltipType() == type) {
            return data;
        }
    }
    return nullptr;
}

void PatientTooltipManager::OnOpenTooltip(PatientTooltipEventMessage& message) {
    UIPatientTooltipData* data = SettingsFor(static_cast<int>(message.PatientTooltip));
    if (data == nullptr) {
        mdlServiceHelper::Logger::LogError(
            QStringLiteral("Tooltip %1 is not assigned in tooltip settings...")
                .arg(QString::fromLatin1(QMetaEnum::fromType<PatientTooltipType>().valueToKey(
                    static_cast<int>(message.PatientTooltip)))));
        return;
    }
    PneumoraTooltip* tooltip = Panel();
    if (tooltip == nullptr) {
        return;
    }
    // Shown on a later tick: the click that asked for it still travels up to the patient panel, whose
    // click closes any open tooltip.
    QPointer<UIPatientTooltipData> settings(data);
    // Settings and target are held as guarded pointers, since either may be destroyed before the
    // callback runs. Lost settings cancel the opening; a lost target only skips the aiming.
    QPointer<QQuickItem> target(message.TargetElement);
    tooltip->schedule([this, settings, target] {
        if (settings == nullptr) {
            return;
        }
        _target = target;
        Fill(*settings);
        ShowPanel();
    });
}

void PatientTooltipManager::Fill(UIPatientTooltipData& data) {
    PneumoraTooltip* tooltip = Panel();
    data.ApplyLayout(*tooltip);
    // The body goes in before the labels are looked up, so that the search by name can reach the
    // elements it brings.
    ReplaceContent(data);
    for (const PopupLabel* label : std::as_const(data.Labels)) {
        if (label == nullptr) {
            continue;
        }
        QQuickItem* element = platform::findFirst(tooltip, platform::ElementQuery{label->name, {}, {}});
        // On an undeclared name setProperty would merely add a dynamic property and show nothing,
        // so elements without a text property are left alone.
        if (element != nullptr && element->metaObject()->indexOfProperty("text") >= 0) {
            element->setProperty("text", label->text);
        }
    }
    // The body is new, so its buttons are wired now; then the tooltip points at its target.
    _clickEventCallbacks.Unwire();
    _clickEventCallbacks.Wire(tooltip, data.ButtonActions, UIEvents());
    if (_target != nullptr) {
        tooltip->SetTarget(_target);
    }
}

void PatientTooltipManager::ReplaceContent(UIPatientTooltipData& data) {
    auto* content = platform::findFirst<platform::UIElement>(Panel(), PneumoraTooltip::contentContainerName);
    // Leaves before the old body is touched: settings without a template keep what the container
    // already holds.
    if (data.ContentTemplate == nullptr || content == nullptr) {
        return;
    }
    // The list is a copy, so detaching the children below does not disturb the loop.
    const QList<QQuickItem*> children = content->childItems();
    for (QQuickItem* child : children) {
        // deleteLater destroys the child only once control is back in the event loop. Detaching it
        // first takes it off the screen at once, so old and new body are never shown together.
        child->setParentItem(nullptr);
        child->setParent(nullptr);
        child->deleteLater();
    }
    QObject* created = data.ContentTemplate->create(qmlContext(content));
    auto* body = qobject_cast<QQuickItem*>(created);
    // Reached when creation fails or yields something that is not an item. Deleting null is
    // harmless, and the container stays empty.
    if (body == nullptr) {
        delete created;
        return;
    }
    // Keeps the QML engine's garbage collector from deleting the body. The object parent then ties
    // its lifetime to the container, while the parent item makes it visible there.
    QQmlEngine::setObjectOwnership(body, QQmlEngine::CppOwnership);
    body->setParent(content);
    body->setParentItem(content);
}

void PatientTooltipManager::OnCloseTooltip() {
    if (!IsPanelDisplayed()) {
        return;
    }
    HidePanel();
    _clickEventCallbacks.Unwire();
}

} // namespace pneumora
