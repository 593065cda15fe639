/*
 * Keeps one text per named model output and reads them again from the connector on connecting, on
 * every frame and on the event for new model output. These paths share Refresh, which sends a
 * single signal however many texts changed.
 */
#include "mdlMonitoredValues.h"

#include "mdlSimulatorConnector.h"

namespace pneumora {

void mdlMonitoredValues::setOutputs(const QStringList& names) {
    m_names = names;
    // Names and texts must stay equally long, because Refresh uses one index for both. The
    // placeholders stand until the next Refresh.
    m_texts = QStringList(names.size(), QStringLiteral("---"));
    Q_EMIT textsChanged();
}

void mdlMonitoredValues::onConnected(mdlSimulatorConnector& connector) {
    connector.OnSimulatorEvent->subscribe(this, &mdlMonitoredValues::OnSimulatorEvent);
    Refresh();
}

void mdlMonitoredValues::onDisconnected(mdlSimulatorConnector& connector) {
    connector.OnSimulatorEvent->unsubscribe(this, &mdlMonitoredValues::OnSimulatorEvent);
}

void mdlMonitoredValues::OnSimulatorEvent(mdlSimulatorEventType event) {
    if (event == mdlSimulatorEventType::NewModelOutput) {
        Refresh();
    }
}

void mdlMonitoredValues::onUpdate(double /*seconds*/) {
    Refresh();
}

void mdlMonitoredValues::Refresh() {
    mdlSimulatorConnector* source = connector();
    if (source == nullptr) {
        return;
    }
    bool changed = false;
    for (qsizetype index = 0; index < m_names.size(); ++index) {
        // A decimals list shorter than the outputs is allowed; the missing entries count as 0.
        const int decimals = m_decimals.value(index, 0);
        QString text = source->outputText(m_names.at(index), decimals);
        if (text != m_texts.at(index)) {
            m_texts[index] = std::move(text);
            changed = true;
        }
    }
    if (changed) {
        Q_EMIT textsChanged();
    }
}

} // namespace pneumora
