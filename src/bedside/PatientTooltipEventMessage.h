/*
 * Carries a tooltip kind and a target item from the sender of an event to its handler, in a
 * message drawn from the base class's pool. Init puts both fields back to their empty values, and
 * GetPooled fills them for the new request.
 */
#pragma once

#include "EventMessageBase.h"
#include "PatientTooltipType.h"

#include <QPointer>
#include <QQuickItem>

namespace pneumora {

// Asks the patient tooltip to point at an element of the patient panel (OPEN_PATIENT_TOOLTIP).
class PatientTooltipEventMessage final : public EventMessageBase<PatientTooltipEventMessage> {
public:
    PatientTooltipType PatientTooltip = PatientTooltipType::None;
    // Reads as null once the item is destroyed, so a handler has to test it before use.
    QPointer<QQuickItem> TargetElement;

    void Init() override {
        EventMessageBase<PatientTooltipEventMessage>::Init();
        PatientTooltip = PatientTooltipType::None;
        TargetElement = nullptr;
    }

    static EventMessageHandle<PatientTooltipEventMessage> GetPooled(PatientTooltipType type,
                                                                    QQuickItem* element) {
        auto message = EventMessageBase<PatientTooltipEventMessage>::GetPooled();
        message->PatientTooltip = type;
        message->TargetElement = element;
        return message;
    }
};

} // namespace pneumora
