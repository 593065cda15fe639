/*
 * Ties a display's lifetime to its curve manager: the manager may be set at any time, but signals
 * are connected and axes and labels worked out once the item is complete. manager_ holds what was
 * asked for and attached_ what is connected, so replacing a manager releases the old one first.
 */
#include "CurvePlot.h"

#include "mdlCurveManager.h"
#include "mdlSimulatorConnector.h"

namespace pneumora {

CurvePlot::CurvePlot(QQuickItem* parent)
    : PlotItem(parent) {
    setClip(true);
}

void CurvePlot::setManager(mdlCurveManager* manager) {
    if (manager_ == manager) {
        return;
    }
    detach();
    manager_ = manager;
    // Before completion the manager is just stored; componentComplete attaches it.
    if (isComponentComplete()) {
        attach();
    }
    Q_EMIT managerChanged();
}

void CurvePlot::componentComplete() {
    PlotItem::componentComplete();
    attach();
}

void CurvePlot::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    PlotItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size() && isComponentComplete()) {
        CalcValues();
        CreateLabels();
    }
}

void CurvePlot::attach() {
    // The second test prevents a repeated attach from connecting the signals twice.
    if (manager_ == nullptr || attached_ != nullptr) {
        return;
    }
    attached_ = manager_;
    connect(attached_, &mdlCurveManager::samplesChanged, this, &CurvePlot::onSamples);
    connect(attached_, &mdlCurveManager::textsChanged, this, &CurvePlot::CreateLabels);
    // Runs before CalcValues and CreateLabels, so they can use what a subclass sets up here.
    onAttached(*attached_);
    if (mdlSimulatorConnector* connector = attached_->connector()) {
        // A setting's line follows the setting at once, also while no breath comes.
        connect(connector, &mdlSimulatorConnector::viewChanged, this, [this] { markDirty(); });
    }
    CalcValues();
    CreateLabels();
    markDirty();
}

void CurvePlot::detach() {
    if (attached_ == nullptr) {
        return;
    }
    // Drops all connections from the manager to this item, including those a subclass made with it
    // as receiver.
    disconnect(attached_, nullptr, this, nullptr);
    if (mdlSimulatorConnector* connector = attached_->connector()) {
        disconnect(connector, nullptr, this, nullptr);
    }
    onDetaching(*attached_);
    attached_ = nullptr;
}

QVariantMap CurvePlot::label(const QString& kind, const QString& text, float x, float itemY) {
    return {{QStringLiteral("kind"), kind},
            {QStringLiteral("text"), text},
            {QStringLiteral("x"), x},
            {QStringLiteral("y"), itemY}};
}

// The given text wins over the id; without a connector an untranslated text comes back empty.
QString CurvePlot::translated(const QString& text, int languageId, bool unit) const {
    if (!text.isEmpty()) {
        return text;
    }
    if (unit && languageId == 100000) {
        return {};
    }
    mdlSimulatorConnector* connector = attached_ != nullptr ? attached_->connector() : nullptr;
    return connector != nullptr ? connector->GetTranslatedText(languageId) : QString();
}

} // namespace pneumora
