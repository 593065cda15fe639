/*
 * Turns presses of the analyse button into rows of a scrolling list. Analyze stores a reading in
 * the history, then Refresh rebuilds the newest-first copy and hands the list a row count. The
 * rows come back through BindRow, which looks up their sample by index in that copy, so the copy
 * must be replaced before the model is set. A history lasts until the manager is next enabled.
 */
#include "BloodGasPanel.h"

#include "ElementQuery.h"
#include "ISimulator.h"
#include "Injector.h"
#include "LoopClock.h"
#include "ModelOutput.h"
#include "PatientPanel.h"
#include "SimulatorManager.h"
#include "UIElement.h"

#include <QMetaObject>

namespace pneumora {

namespace {
const QString kSelectedClass = QStringLiteral("bga-entry-selected");

QQuickItem* label(QQuickItem* row, const char* name) {
    return platform::findFirst<QQuickItem>(row, QString::fromLatin1(name));
}
} // namespace

QQuickItem* BGAPanel::ListView() {
    // The pointer clears itself when the list is destroyed, so the search runs again then, and
    // also after a search that found nothing.
    if (m_listView.isNull()) {
        m_listView = platform::findFirst<QQuickItem>(this, QStringLiteral("ListViewBGA"));
    }
    return m_listView.data();
}

// The row becomes the parent, so the entry is deleted with its row and BindRow can find it among
// the row's direct children.
BGAListEntry::BGAListEntry(QQuickItem* row)
    : QObject(row)
    , _row(row)
    , _date(label(row, "LabelDate"))
    , _time(label(row, "LabelTime"))
    , _paO2Value(label(row, "LabelPaO2Value"))
    , _paO2Unit(label(row, "LabelPaO2Unit"))
    , _paCO2Value(label(row, "LabelPaCO2Value"))
    , _paCO2Unit(label(row, "LabelPaCO2Unit")) {}

void BGAListEntry::Fill(const bedside::mdlBloodGasData& sample, bool newest) {
    SetLabelText(_date, sample.Date);
    SetLabelText(_time, sample.Time);
    SetLabelText(_paO2Value, sample.PaO2);
    SetLabelText(_paO2Unit, sample.unit);
    SetLabelText(_paCO2Value, sample.PaCO2);
    SetLabelText(_paCO2Unit, sample.unit);
    // The element that carries the mark may be the row itself or lie somewhere below it.
    auto* entry = _row == nullptr
                      ? nullptr
                      : (_row->objectName() == QStringLiteral("BGAEntry")
                             ? qobject_cast<platform::UIElement*>(_row.data())
                             : platform::findFirst<platform::UIElement>(_row, QStringLiteral("BGAEntry")));
    if (entry != nullptr) {
        // Passed on for false as well as true, because BindRow may fill the same row again with
        // another sample.
        entry->enableClass(kSelectedClass, newest);
    }
}

void BGAPanelManager::inject(platform::Injector& injector) {
    SafeAreaPanelManager<BGAPanel>::inject(injector);
    _loop = injector.find<platform::FrameLoop>();
}

void BGAPanelManager::onEnabled() {
    SafeAreaPanelManager<BGAPanel>::onEnabled();
    // Each enabling starts an empty history. Disabling leaves the old one in place, so History()
    // can still be read until then.
    _bloodGasAnalysis = std::make_unique<bedside::BloodGas>();
    _newestFirst.clear();
    UIEvents()->Subscribe(UIEventType::OPEN_BGA_PANEL, this, &BGAPanelManager::OnOpen);
    UIEvents()->Subscribe(UIEventType::CLOSE_BGA_PANEL, this, &BGAPanelManager::OnClose);
    UIEvents()->Subscribe(UIEventType::CLICK_BLOODGAS_ANALYZE_BUTTON, this, &BGAPanelManager::Analyze);
    if (QQuickItem* list = Panel() == nullptr ? nullptr : Panel()->ListView()) {
        // The manager and the delegate go in before Refresh sets the model, since rows made from
        // the model need both.
        list->setProperty("bgaManager", QVariant::fromValue<QObject*>(this));
        list->setProperty("delegate", QVariant::fromValue<QQmlComponent*>(bgaEntryTemplate.data()));
    }
    Refresh();
}

void BGAPanelManager::onDisabled() {
    SafeAreaPanelManager<BGAPanel>::onDisabled();
    UIEvents()->Unsubscribe(UIEventType::OPEN_BGA_PANEL, this, &BGAPanelManager::OnOpen);
    UIEvents()->Unsubscribe(UIEventType::CLOSE_BGA_PANEL, this, &BGAPanelManager::OnClose);
    UIEvents()->Unsubscribe(UIEventType::CLICK_BLOODGAS_ANALYZE_BUTTON, this, &BGAPanelManager::Analyze);
}

void BGAPanelManager::ShowPanel() {
    ScrollToFirst();
    SafeAreaPanelManager<BGAPanel>::ShowPanel();
}

bedside::BloodGasReading BGAPanelManager::Reading() const {
    // A given source replaces the whole reading, time and unit included.
    if (_source) {
        return _source();
    }
    bedside::BloodGasReading reading;
    reading.time = platform::loopNow(_loop, "The blood-gas panel");
    // Without a simulator the sample is still timed, but keeps zero pressures in mmHg.
    if (const ISimulator* simulator = mdlSimulatorManager::Instance()) {
        reading.paO2MmHg = simulator->GetModelOutput(mdl_outNum_full_set::MDL_O_PAO2);
        reading.paCO2MmHg = simulator->GetModelOutput(mdl_outNum_full_set::MDL_O_PACO2);
        reading.kilopascal = simulator->GetSettings().co2InKilopascal;
    }
    return reading;
}

void BGAPanelManager::Analyze() {
    // There is no history before the first enabling, so a press is ignored until then.
    if (_bloodGasAnalysis == nullptr) {
        return;
    }
    _bloodGasAnalysis->OnAnalyze(Reading());
    Refresh();
    ScrollToFirst();
}

void BGAPanelManager::Refresh() {
    _newestFirst =
        _bloodGasAnalysis != nullptr ? _bloodGasAnalysis->NewestFirst() : QList<bedside::mdlBloodGasData>{};
    if (QQuickItem* list = Panel() == nullptr ? nullptr : Panel()->ListView()) {
        // A new model makes every row anew, and each row binds itself.
        list->setProperty("model", sampleCount());
    }
    Q_EMIT samplesChanged();
}

void BGAPanelManager::BindRow(QQuickItem* row, int index) {
    // A row whose index has no sample is left as it is.
    if (row == nullptr || index < 0 || index >= _newestFirst.size()) {
        return;
    }
    // A row bound before already has its entry; reusing it avoids a second label search and a
    // second child.
    auto* entry = row->findChild<BGAListEntry*>(QString(), Qt::FindDirectChildrenOnly);
    if (entry == nullptr) {
        entry = new BGAListEntry(row);
    }
    entry->Fill(_newestFirst.at(index), index == 0);
}

void BGAPanelManager::ScrollToFirst() {
    if (QQuickItem* list = Panel() == nullptr ? nullptr : Panel()->ListView()) {
        QMetaObject::invokeMethod(list, "positionViewAtBeginning");
    }
}

} // namespace pneumora
