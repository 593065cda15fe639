/*
 * Exercises the developer helpers: a call recorder that writes Mermaid sequence diagrams, an event
 * logger, CSV sample files, a pointer-event trigger, an event manager keyed by names, property
 * dumps, a settings list and a scrolling graph. Several of them are static and keep their state
 * between tests, such as the diagram, the logged events and the manager's listeners. This is why
 * the UML tests end by putting out the diagram, the logger is switched off again, and the manager
 * tests remove their listeners.
 */
#include "DebugTools.h"
#include "EventDebugger.h"
#include "EventTrigger.h"
#include "TimeGraph.h"
#include "UML.h"
#include "VentilatorParametersDebugModel.h"
#include "mdlEventManagerNotUsed.h"
#include "mdlLogger.h"
#include "mdlSimulatorConnector.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace pneumora {
namespace {

TEST(UML, NestedCallsDrawTheirArrowsAndReturns) {
    // The parameter list is cut from the name: Start(int mode) is drawn as Start and is matched by
    // the plain Start of the END call. Calls close in reverse order, the inner one first.
    UML::BEGIN(QStringLiteral("Ventilator"), QStringLiteral("Start(int mode)"));
    UML::BEGIN(QStringLiteral("Patient"), QStringLiteral("Breathe()"));
    UML::END(QStringLiteral("Patient"), QStringLiteral("Breathe"));
    UML::END(QStringLiteral("Ventilator"), QStringLiteral("Start"));
    // The outermost call has no caller, so its arrow starts at its own class. The nested call
    // starts at the class whose call is still open, here Ventilator.
    EXPECT_EQ(UML::diagram(), (QStringList{
                                  QStringLiteral("```mermaid"),
                                  QStringLiteral("sequenceDiagram"),
                                  QStringLiteral("participant Ventilator"),
                                  QStringLiteral("Ventilator ->> Ventilator: Start"),
                                  QStringLiteral("Ventilator ->> Patient: Breathe"),
                                  QStringLiteral("Patient -->> Patient: return"),
                                  QStringLiteral("Ventilator -->> Ventilator: return"),
                                  QStringLiteral("```"),
                              }));
    // Putting out the diagram also empties it. The next test counts on that, as it expects its own
    // error in the first place.
    UML::OutputDiagram();
    EXPECT_TRUE(UML::diagram().isEmpty());
}

TEST(UML, MismatchesAreWrittenIntoTheDiagram) {
    // An END with nothing open is not dropped: the error text becomes a line of the diagram.
    // Reading it with value(0) gives an empty string, not a failed assertion inside Qt, should the
    // list be empty.
    UML::END(QStringLiteral("Lonely"), QStringLiteral("End"));
    EXPECT_EQ(UML::diagram().value(0), QStringLiteral("ERROR: Begin/End mismatch tags"));
    // A null class name is drawn as StaticClass. The END below names another class for the same
    // function, and the message lists the opened pair first and the closing pair second.
    UML::BEGIN(nullptr, QStringLiteral("Helper"));
    UML::END(QStringLiteral("Other"), QStringLiteral("Helper"));
    EXPECT_TRUE(UML::diagram().contains(QStringLiteral("participant StaticClass")));
    EXPECT_TRUE(UML::diagram().contains(QStringLiteral(
        "UML: ERROR: Begin/End mismatch class/function names: (StaticClass, Helper) != (Other, Helper)")));
    // Leaves the shared diagram empty for whichever test runs next.
    UML::OutputDiagram();
}

TEST(EventDebugger, FormatsAndStaysQuietWhileOff) {
    using namespace std::chrono_literals;
    // Durations keep at most two decimals and lose trailing zeros: 1.23456 becomes 1.23, 1.5 stays
    // 1.5 and 2 has no decimal point.
    EXPECT_EQ(EventDebugger::GetDuration(1.23456ms), QStringLiteral("1.23ms"));
    EXPECT_EQ(EventDebugger::GetDuration(2ms), QStringLiteral("2ms"));
    EXPECT_EQ(EventDebugger::GetDuration(1.5ms), QStringLiteral("1.5ms"));
    // The fraction has seven digits, so 42 milliseconds are padded on both sides to 0420000.
    EXPECT_EQ(EventDebugger::GetTimestamp(QTime(9, 5, 7, 42)), QStringLiteral("[09:05:07.0420000]"));
    EXPECT_EQ(EventDebugger::GetCallbackName({}, {}), QStringLiteral("No callback"));
    EXPECT_EQ(EventDebugger::GetCallbackName(QStringLiteral("pneumora::Panel"), QStringLiteral("OnOpen")),
              QStringLiteral("pneumora::Panel.OnOpen"));
    // Logging is still off here, so the call must leave the list empty. The same call after the
    // switch is the one that counts.
    EventDebugger::Loginvoke(QStringLiteral("UIEventType"), QStringLiteral("OPEN"), QStringLiteral("x"), {},
                             1ms);
    EXPECT_TRUE(EventDebugger::s_LoggedEvents.isEmpty());
    EventDebugger::eventLogEnabled = true;
    EventDebugger::Loginvoke(QStringLiteral("UIEventType"), QStringLiteral("OPEN"), QStringLiteral("x"), {},
                             1ms);
    // The flag is static, so it goes back to off before the assertion below, which would leave the
    // test early on failure.
    EventDebugger::eventLogEnabled = false;
    // Exactly one entry also shows that the call made while logging was off was not kept for
    // later.
    ASSERT_EQ(EventDebugger::s_LoggedEvents.size(), 1);
    EXPECT_EQ(EventDebugger::s_LoggedEvents[0].m_Duration, QStringLiteral("1ms"));
}

TEST(FileHandler, SampleFilesLoseTheirHeaderAndAnUnfinishedLastLine) {
    // The file lands in the handler's own write folder, so the process id in its name keeps test
    // processes that run side by side apart.
    const QString name =
        QStringLiteral("pneumora-devtools-test-%1.csv").arg(QCoreApplication::applicationPid());
    mdlFileHandler::WriteStringToCSV(QStringLiteral("t,d\n"), name);
    mdlFileHandler::AppendSamplesToCSV({{0.5F, 1.25F}, {1.0F, 2.5F}}, name);
    // The first of these lines is complete but holds no numbers. The second holds numbers but has
    // no line end, and that is what makes it unfinished.
    mdlFileHandler::AppendStringToCSV(QStringLiteral("bad,line\n1.5,3"), name);
    // Of the five lines, the header, the bad line and the unfinished one fall away, which leaves
    // the samples at 0.5 and 1.0.
    const QList<mdlSample> samples = mdlFileHandler::LoadSamplesFromCSV(name);
    ASSERT_EQ(samples.size(), 2) << "the bad line is skipped, the unfinished last one lost";
    EXPECT_FLOAT_EQ(samples[1].t, 1.0F);
    EXPECT_FLOAT_EQ(samples[1].d, 2.5F);
    EXPECT_EQ(mdlFileHandler::LoadHeaderFromCSV(name), QStringLiteral("t,d"));
    // The folder is not a temporary one, so the test deletes its file itself.
    QFile::remove(QDir(mdlFileHandler::writePath()).filePath(name));
    // The space, slash, colon and question mark go, while the dot before the extension stays.
    EXPECT_EQ(mdlFileHandler::CleanFilename(QStringLiteral("a b/c:d?.csv")), QStringLiteral("abcd.csv"));
}

TEST(EventTrigger, HandsEachPointerEventToTheEntriesOfItsKindInOrder) {
    QObject element;
    EventTrigger trigger;
    // The trigger works as an event filter, so the watched object needs no handlers of its own.
    element.installEventFilter(&trigger);
    QStringList heard;
    // This entry adds a further listener each time it runs, so the list of press entries grows by
    // one with every press.
    mdlExtensionMethods::AddListener(trigger, QEvent::MouseButtonPress, [&](QPointerEvent* event) {
        heard << QStringLiteral("press %1").arg(event->points().value(0).position().x());
        // Added during an event: it hears the next one.
        mdlExtensionMethods::AddListener(trigger, QEvent::MouseButtonPress,
                                         [&](QPointerEvent*) { heard << QStringLiteral("late"); });
    });
    mdlExtensionMethods::AddListener(trigger, QEvent::MouseButtonRelease,
                                     [&](QPointerEvent*) { heard << QStringLiteral("release"); });
    // Registering for a timer is accepted, but the entry stays silent even when a timer event
    // passes the filter.
    mdlExtensionMethods::AddListener(trigger, QEvent::Timer,
                                     [&](QPointerEvent*) { heard << QStringLiteral("timer"); });

    QMouseEvent press(QEvent::MouseButtonPress, QPointF(7, 3), QPointF(7, 3), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(7, 3), QPointF(7, 3), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QTimerEvent timer(1);
    // sendEvent delivers before it returns, so the list can be checked straight after the three
    // calls without an event loop.
    QCoreApplication::sendEvent(&element, &press);
    QCoreApplication::sendEvent(&element, &timer);
    QCoreApplication::sendEvent(&element, &release);
    EXPECT_EQ(heard, (QStringList{QStringLiteral("press 7"), QStringLiteral("release")}))
        << "a timer is no pointer event";
    heard.clear();
    QCoreApplication::sendEvent(&element, &press);
    // The first press added one late listener, which hears this second press after the original
    // entry. Only the first two texts are compared, since the second press adds yet another
    // listener.
    EXPECT_EQ(heard.mid(0, 2), (QStringList{QStringLiteral("press 7"), QStringLiteral("late")}));
}

TEST(EventManagerNotUsed, NamesPausesDataAndFilters) {
    using Manager = mdlEventManagerNotUsed;
    int peep = 0;
    int filtered = 0;
    // An unknown name counts as paused, and this has to be asked before StartListening makes the
    // name known.
    EXPECT_TRUE(Manager::IsPaused(QStringLiteral("PeepChange"))) << "a name never registered";
    Manager::StartListening(QStringLiteral("PeepChange"), [&] { ++peep; });
    QObject target;
    // The object name and the two dynamic properties, tag and layer, are the parts that go into
    // the qualified name, each in the form __##key##value##.
    target.setObjectName(QStringLiteral("Lung"));
    target.setProperty("tag", QStringLiteral("Patient"));
    target.setProperty("layer", 5);
    // A listener with a target is registered under the plain name and under the qualified one,
    // which is what filtered sending picks from.
    Manager::StartListening(QStringLiteral("Refresh"), &target, [&] { ++filtered; });
    EXPECT_EQ(Manager::QualifiedName(QStringLiteral("Refresh"), &target),
              QStringLiteral("Refresh__##name##Lung##__##tag##Patient##__##layer##5##"));

    // The data is kept under the event's name apart from the dispatch, so it can still be read
    // after SendEvent has returned.
    Manager::SetData(QStringLiteral("PeepChange"), 5.0F);
    Manager::SendEvent(QStringLiteral("PeepChange"));
    EXPECT_EQ(peep, 1);
    EXPECT_FLOAT_EQ(Manager::GetFloat(QStringLiteral("PeepChange")), 5.0F);
    EXPECT_FLOAT_EQ(Manager::GetFloat(QStringLiteral("Nothing")), 0.0F);
    Manager::SetData(QStringLiteral("Text"), QStringLiteral("high"));
    // The typed getters do not fail on data of another kind: the text reads as 0, false or a null
    // object, and only GetString gives it back.
    EXPECT_EQ(Manager::GetInt(QStringLiteral("Text")), 0) << "a text that is no number";
    EXPECT_FALSE(Manager::GetBool(QStringLiteral("Text")));
    EXPECT_EQ(Manager::GetString(QStringLiteral("Text")), QStringLiteral("high"));
    EXPECT_EQ(Manager::GetSceneObject(QStringLiteral("Text")), nullptr);
    QObject stored;
    Manager::SetData(QStringLiteral("Target"), QVariant::fromValue(&stored));
    EXPECT_EQ(Manager::GetSceneObject(QStringLiteral("Target")), &stored);
    Manager::PauseListening(QStringLiteral("PeepChange"));
    Manager::SendEvent(QStringLiteral("PeepChange"));
    EXPECT_EQ(peep, 1) << "paused";
    // The overload that takes a bool names no event; false lifts the pause set above, and the next
    // send counts again.
    Manager::PauseListening(false);
    Manager::SendEvent(QStringLiteral("PeepChange"));
    EXPECT_EQ(peep, 2);

    // The filter is a list of key:value parts split by semicolons. It leaves out the tag and still
    // matches, so not every part of the qualified name has to be given. The count is 1, not 2,
    // although the listener also stands under the plain name.
    Manager::SendEvent(QStringLiteral("Refresh"), QStringLiteral("name:Lung;layer:5"), 0, nullptr);
    EXPECT_EQ(filtered, 1) << "only the qualified name carries both parts";
    Manager::SendEvent(QStringLiteral("Refresh"), QStringLiteral("name:Heart"), 0, nullptr);
    EXPECT_EQ(filtered, 1);
    // StopAll drops the listeners but not the names, so the send below reaches nobody while
    // IsListening still says true.
    Manager::StopAll();
    Manager::SendEvent(QStringLiteral("PeepChange"));
    EXPECT_EQ(peep, 2);
    EXPECT_TRUE(Manager::IsListening()) << "the names stay known";
    // Data has to be cleared separately: it outlives StopAll, and after ClearData the lookup gives
    // an invalid QVariant.
    Manager::ClearData();
    EXPECT_FALSE(Manager::GetData(QStringLiteral("PeepChange")).isValid());
}

TEST(EventManagerNotUsed, AHandleRemovesItsOwnListenerOnly) {
    using Manager = mdlEventManagerNotUsed;
    const QString name = QStringLiteral("BreathStart");
    QStringList heard;
    const auto first = Manager::StartListening(name, [&] { heard.append(QStringLiteral("first")); });
    const auto second = Manager::StartListening(name, [&] { heard.append(QStringLiteral("second")); });
    EXPECT_NE(first, second);
    // Zero is the handle for nothing registered, as the call with a null target shows further
    // down, so a real listener must not get it.
    EXPECT_NE(first, 0U);
    Manager::StopListening(name, first);
    // A valid handle under an unknown name, and the zero handle under a known one, must both leave
    // the second listener in place.
    Manager::StopListening(QStringLiteral("NeverKnown"), second);
    Manager::StopListening(name, 0);
    Manager::SendEvent(name);
    EXPECT_EQ(heard, QStringList{QStringLiteral("second")});

    // One handle for both names of a target's listener; each name lets go of it on its own.
    QObject target;
    target.setObjectName(QStringLiteral("Valve"));
    int targeted = 0;
    const auto both = Manager::StartListening(name, &target, [&] { ++targeted; });
    const QString qualified = Manager::QualifiedName(name, &target);
    // Lets go of the plain name only. The first send therefore adds nothing to the count and the
    // second, under the qualified name, brings it to 1.
    Manager::StopListening(name, both);
    Manager::SendEvent(name);
    Manager::SendEvent(qualified);
    EXPECT_EQ(targeted, 1) << "the qualified name keeps it";
    Manager::StopListening(qualified, both);
    Manager::SendEvent(qualified);
    EXPECT_EQ(targeted, 1);
    EXPECT_EQ(Manager::StartListening(name, nullptr, [] {}), 0U) << "no target, nothing registered";

    // A listener that stops listening while it is called leaves the others of that dispatch alone.
    heard.clear();
    // Declared ahead of the listener because the lambda reads it by reference: the handle is known
    // only when StartListening returns, which is before the first send.
    Manager::ListenerHandle once = 0;
    once = Manager::StartListening(name, [&] {
        heard.append(QStringLiteral("once"));
        Manager::StopListening(name, once);
    });
    // The first send calls both listeners and the second one removes itself during it. The next
    // send reaches only the listener that stayed, which gives three entries in all.
    Manager::SendEvent(name);
    Manager::SendEvent(name);
    EXPECT_EQ(heard,
              (QStringList{QStringLiteral("second"), QStringLiteral("once"), QStringLiteral("second")}));
    // The manager is static and outlives this test, while the callback refers to the local list,
    // so it must not stay registered.
    Manager::StopListening(name, second);
}

TEST(DebugTools, DumpsEachObjectsPropertiesAndSkipsThoseThatYieldNothing) {
    QObject lung;
    lung.setObjectName(QStringLiteral("Lung"));
    // An entry holds an object, a getter and a label. The second entry has neither an object nor a
    // getter that yields one, so it has nothing to dump.
    DebugToolsPresenter presenter(
        {{&lung, {}, QStringLiteral("first")}, {nullptr, [] { return nullptr; }, {}}});
    const QString dump = presenter.Dump();
    EXPECT_TRUE(dump.contains(QStringLiteral("--- QObject ---\n"))) << dump.toStdString();
    // The closing dashes of a heading appear once for each dumped object, so a count of 1 shows
    // that the empty entry left no heading behind.
    EXPECT_EQ(dump.count(QStringLiteral("---\n")), 1);

    DebugToolsView view;
    // The view makes a child for each entry, named by its label with the class in brackets, or by
    // the class alone when there is no label. The lookups below rely on these names.
    view.AddObjectsToLogToHierarchy(
        {{&lung, {}, QStringLiteral("first")}, {nullptr, [&lung] { return &lung; }, {}}});
    const auto* named = view.findChild<LoggableClassBehaviour*>(QStringLiteral("first (QObject)"));
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->ObjectToLog, &lung);
    const auto* byGetter = view.findChild<LoggableClassBehaviour*>(QStringLiteral("QObject"));
    ASSERT_NE(byGetter, nullptr);
    EXPECT_EQ(byGetter->ObjectToLogRef(), &lung) << "the getter is kept, not its result";
}

TEST(DebugTools, TheSettingsModelListsEverySettingWithItsModesBounds) {
    mdlSimulatorConnector connector; // no simulator: the connector's own design values
    // Set before the model is asked, because the bounds depend on the active mode; the expected
    // maximum is requested for the same mode.
    connector.ActiveVentMode = VentModeID::PCMV;
    const VentilatorParametersDebugModel model(nullptr, &connector);
    const VentilatorParameterMap all = model.VentilatorParametersWithPanelData();
    // The count includes the Invalid entry, which sorts first in the map.
    ASSERT_EQ(all.size(), 87U);
    EXPECT_EQ(all.begin()->first, mdlVentilatorParameterType::Invalid);
    const VentilatorParameterPanelData& peep = all.at(mdlVentilatorParameterType::PEEP);
    EXPECT_FLOAT_EQ(peep.MaxValue, connector.GetVentilatorParameterMaxValue(mdlVentilatorParameterType::PEEP,
                                                                            VentModeID::PCMV));
    EXPECT_EQ(model.ventilatorParametersWithPanelData().size(), 87);

    const MockVentilatorParametersDebugModel mock;
    const VentilatorParameterMap zeros = mock.VentilatorParametersWithPanelData();
    EXPECT_EQ(zeros.size(), 17U);
    // Equal to data built from the type alone, so the mock leaves the other fields of this setting
    // at their defaults.
    EXPECT_EQ(zeros.at(mdlVentilatorParameterType::Lobrel),
              VentilatorParameterPanelData{mdlVentilatorParameterType::Lobrel});
}

TEST(TimeGraph, KeepsOneValueMoreThanItsEntriesAndIgnoresUnknownSets) {
    TimeGraph graph;
    // The width in pixels caps the 400 wanted entries, which gives 50.
    graph.setWidth(50);
    graph.m_horizontalEntries = 400;
    EXPECT_EQ(graph.entries(), 50) << "no more entries than pixels";
    const int set = graph.AddDataSet({});
    // Pushes 0 to 79. With 50 entries the set keeps 51 values, so the oldest left is 79 - 50 = 29.
    // One more value than entries is what it takes to bound 50 steps.
    for (int i = 0; i < 80; ++i) {
        graph.PushData(set, static_cast<float>(i));
    }
    // Neither number is the index of a set, as only one was added. Both pushes must be dropped
    // without touching that set's data.
    graph.PushData(-1, 1.0F);
    graph.PushData(7, 1.0F);
    ASSERT_EQ(graph.m_dataSets[set].m_data.size(), 51);
    EXPECT_EQ(graph.m_dataSets[set].m_data.first(), 29.0F);
    EXPECT_EQ(graph.m_dataSets[set].m_data.last(), 79.0F);
}

} // namespace
} // namespace pneumora
