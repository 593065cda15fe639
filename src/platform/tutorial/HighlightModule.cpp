/*
 * Holds what a highlight shows and signals only real changes; target and text are stored before
 * the module is announced in use, so an item that appears on inUse finds both set.
 */
#include "HighlightModule.h"

namespace platform {

HighlightModule::HighlightModule(QObject* parent)
    : QObject(parent) {}

void HighlightModule::activate(QObject* target, const QString& text) {
    if (m_target != target) {
        m_target = target;
        Q_EMIT targetChanged();
    }
    if (m_text != text) {
        m_text = text;
        Q_EMIT textChanged();
    }
    if (!m_inUse) {
        m_inUse = true;
        Q_EMIT inUseChanged();
    }
}

void HighlightModule::deactivate() {
    if (!m_inUse)
        return;
    // Target and text stay, so activating again with the same ones signals only inUseChanged.
    m_inUse = false;
    Q_EMIT inUseChanged();
}

void HighlightModule::applyPending() {
    Q_EMIT placementRequested();
}

} // namespace platform
