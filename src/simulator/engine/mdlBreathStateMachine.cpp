/*
 * Joins the breath graphs to the scene objects they work on and carries named events between them.
 * Injection supplies the content loader, creation runs Build, and Build fills a context that
 * points into the neighbours object and the link's controller before any graph is loaded against
 * it. The facade, the settings model and the alarms manager then hold raw pointers to this object
 * or to its alarm host, so unlink has to clear them before this object goes away. Modes left
 * without a graph are reported to the facade with a reason.
 */
#include "mdlBreathStateMachine.h"

#include "ContentLoader.h"
#include "Injector.h"
#include "NamedModeEvents.h"
#include "NavigationChannel.h"
#include "PatientModel.h"
#include "PlatformLog.h"
#include "SimulatorManager.h"
#include "VentilatorModel.h"
#include "mdlBreathEngineLink.h"
#include "mdlBreathGraphLoader.h"
#include "mdlSimulatorConnector.h"
#include "mdlVentilatorAlarmsManager.h"

#include <algorithm>

namespace pneumora {

mdlBreathStateMachine::mdlBreathStateMachine(QObject* parent)
    : mdlRunner(parent) {
    // Start and stop reach this machine through sendNamedEvent, which calls StartFSM and StopFSM
    // directly and also puts the same names on the navigation channel.
    listensToNavigation_ = false;
}

// The graphs stop while the neighbours they end holds and maneuvers on still exist.
mdlBreathStateMachine::~mdlBreathStateMachine() {
    // Members of this class are destroyed before the base runner, so a graph still held by the
    // runner would outlive m_context and m_neighbours, which its nodes use.
    SetGraph(nullptr, nullptr);
    unlink();
}

void mdlBreathStateMachine::inject(platform::Injector& injector) {
    mdlRunner::inject(injector);
    try {
        m_content = &injector.get<platform::ContentLoader>();
    } catch (const platform::InjectionError&) {
        // A missing loader is not fatal here: the null pointer makes onCreated log a warning and
        // skip Build.
        m_content = nullptr;
    }
}

void mdlBreathStateMachine::onCreated() {
    mdlRunner::onCreated();
    if (m_content != nullptr) {
        Build(*m_content);
    } else {
        qCWarning(platform::platformLog) << "The breath state machine has no content to load its graphs from";
    }
}

void mdlBreathStateMachine::onDestroyed() {
    mdlRunner::onDestroyed();
    unlink();
}

bool mdlBreathStateMachine::stateMachineDebug() const {
    return m_neighbours != nullptr && m_neighbours->debug;
}

// The flag lives in the neighbours object, so a value set before Build has succeeded is dropped,
// not remembered.
void mdlBreathStateMachine::setStateMachineDebug(bool on) {
    if (m_neighbours != nullptr) {
        m_neighbours->debug = on;
    }
}

QString mdlBreathStateMachine::activeNodeName() const {
    const mdlVentilatorGraph* graph = Graph();
    return graph != nullptr && graph->activeNode != nullptr ? graph->activeNode->NodeName : QString();
}

void mdlBreathStateMachine::Build(const platform::ContentLoader& content) {
    auto* link = qobject_cast<mdlBreathEngineLink*>(m_link);
    auto* facade = qobject_cast<mdlSimulatorManager*>(m_facade);
    auto* model = qobject_cast<mdlVentilatorModel*>(m_model);
    auto* patient = qobject_cast<mdlPatientModel*>(m_patient);
    // The connector and the alarms manager are not part of this test. On this early return
    // m_errors stays as it was and no refused modes are reported.
    if (link == nullptr || facade == nullptr || model == nullptr || patient == nullptr) {
        qCWarning(platform::platformLog) << "The breath state machine needs the breath engine link, the "
                                            "facade, the settings model and the patient";
        return;
    }
    m_neighbours = std::make_unique<mdlSceneBreathMachine>(*model, *patient, *facade,
                                                           qobject_cast<mdlSimulatorConnector*>(m_connector),
                                                           &link->SpirexController());
    // The same neighbours object fills three of the context's roles. The context must be complete
    // here because the loader keeps a reference to it and SetGraph is given its address.
    m_context = {&link->PhaseController(), m_neighbours.get(), m_neighbours.get(), m_neighbours.get()};

    mdlBreathGraphLoader loader(m_context);
    // Extra node kinds have to be registered before load, which refuses a graph that names an
    // unknown kind.
    link->RegisterNodeKinds(loader);
    const auto data = content.readJsonNow(m_graphs);
    if (!data) {
        m_errors << QStringLiteral("Breath graphs '%1' could not be read").arg(m_graphs);
    } else {
        auto result = loader.load(*data, m_graphs);
        m_errors = result.errors;
        SetGraph(std::move(result.root), &m_context);
    }
    // as_const keeps the range loop from detaching the shared Qt list.
    for (const auto& error : std::as_const(m_errors)) {
        qCWarning(platform::platformLog).noquote() << error;
    }
    // refusedModes reads both the graph and m_errors, so this comes after both are set. It also
    // runs when the file could not be read.
    facade->SetRefusedModes(ModeRefusalSource::BreathGraphs, refusedModes());
    facade->setNamedEvents(this);
    model->setNamedEvents(this);

    if (auto* alarms = qobject_cast<mdlVentilatorAlarmsManager*>(m_alarms)) {
        mdlSceneAlarmHost::Parts parts;
        parts.breath = &link->Controller();
        parts.closedLoop = &link->ClosedLoopController();
        parts.modes = model->modeController();
        parts.settings = model;
        parts.patient = patient;
        parts.facade = facade;
        parts.co2InKpa = [facade] { return facade->GetSettings().co2InKilopascal; };
        m_alarmHost = std::make_unique<mdlSceneAlarmHost>(std::move(parts));
        auto& maneuver = link->SpirexController();
        // The lambda keeps a reference to the link's maneuver controller, so the link must live as
        // long as the host is asked.
        m_alarmHost->maneuverRunning = [&maneuver] { return maneuver.IsRunning; };
        alarms->SetHost(m_alarmHost.get());
    }
}

// Every mode without a loaded graph, with its error line (or the file's, when none names the mode).
std::map<VentModeID, QString> mdlBreathStateMachine::refusedModes() const {
    std::map<VentModeID, QString> refused;
    // Value 0 is skipped and gets no entry.
    for (int value = 1; value < static_cast<int>(VentModeID::_COUNT); ++value) {
        const auto mode = static_cast<VentModeID>(value);
        const QString name = QString::fromLatin1(enumName(mode).data());
        const bool loaded =
            Graph() != nullptr && std::any_of(Graph()->subGraphs().begin(), Graph()->subGraphs().end(),
                                              [&name](const auto& graph) { return graph->name == name; });
        if (loaded) {
            continue;
        }
        // The closing quote is part of the prefix, so a mode whose name merely begins another
        // mode's name does not pick up that mode's line.
        const QString prefix = QStringLiteral("Breath graph '%1'").arg(name);
        const auto error = std::find_if(m_errors.begin(), m_errors.end(),
                                        [&prefix](const QString& line) { return line.startsWith(prefix); });
        // If the file could not be read, m_errors holds that one line, no prefix matches, and each
        // mode without a graph gets it through front(). The empty test must come first, as front()
        // needs an element.
        refused[mode] = error != m_errors.end() ? *error
                        : m_errors.isEmpty()
                            ? QStringLiteral("Breath graphs '%1' hold no graph for %2").arg(m_graphs, name)
                            : m_errors.front();
    }
    return refused;
}

// Runs from onDestroyed and again from the destructor; the second pass only sets null again. The
// QPointer members read as null once their object is deleted, so neighbours that are already gone
// are skipped.
void mdlBreathStateMachine::unlink() {
    if (auto* facade = qobject_cast<mdlSimulatorManager*>(m_facade)) {
        facade->setNamedEvents(nullptr);
    }
    if (auto* model = qobject_cast<mdlVentilatorModel*>(m_model)) {
        model->setNamedEvents(nullptr);
    }
    if (auto* alarms = qobject_cast<mdlVentilatorAlarmsManager*>(m_alarms)) {
        alarms->SetHost(nullptr);
    }
}

void mdlBreathStateMachine::sendNamedEvent(const QString& name) {
    if (name == QLatin1String("StartFSM")) {
        StartFSM();
    } else if (name == QLatin1String("StopFSM")) {
        StopFSM();
    }
    // There is no return above, so "StartFSM" and "StopFSM" are forwarded too, after the machine
    // has acted on them. Without a current channel only the forwarding is lost.
    if (auto* channel = platform::NavigationChannel::current()) {
        channel->send(name);
    }
}

void mdlBreathStateMachine::sendModeEvent(const QString& name, VentModeID mode) {
    mdlEventManager::Instance().TriggerEvent(name, mode);
}

} // namespace pneumora
