/*
 * Checks the event manager that passes ventilation modes to listeners registered under a name.
 * ModeListener records what arrives and in which order, first for a name private to the test, then
 * for the shared mode-change event. The manager is one instance for the whole process, so
 * registrations from elsewhere may exist beside those made here.
 */
#include "NamedModeEvents.h"

#include <QObject>
#include <gtest/gtest.h>
#include <memory>

using namespace pneumora;

namespace {

// The list belongs to the test and is held by reference, so it must outlive the listener. The tags
// are static and shared by the listeners, which is what shows the order of calls between two of
// them.
class ModeListener : public QObject {
public:
    explicit ModeListener(QList<VentModeID>& seen, int tag)
        : seen_(seen)
        , tag_(tag) {}
    void OnModeChange(VentModeID mode) {
        seen_.append(mode);
        tags.append(tag_);
    }
    static inline QList<int> tags;

private:
    QList<VentModeID>& seen_;
    int tag_;
};

} // namespace

TEST(NamedModeEvents, NamesAreExactAndListenersRunInOrder) {
    mdlEventManager& events = mdlEventManager::Instance();
    const QString name = QStringLiteral("CHANGEMODE-order");
    events.TriggerEvent(name, VentModeID::CMV);
    EXPECT_FALSE(events.HasEvent(name)); // a trigger before any listener creates nothing

    QList<VentModeID> seen;
    ModeListener first(seen, 1);
    ModeListener second(seen, 2);
    // Being static, the tags may still hold entries from an earlier run in this process.
    ModeListener::tags.clear();
    events.StartListening(name, &first, &ModeListener::OnModeChange);
    events.StartListening(name, &second, &ModeListener::OnModeChange);
    events.TriggerEvent(name, VentModeID::PCMV);
    // Differs from the registered name in letter case only and reaches nobody, so SIMV must not
    // appear in the list.
    events.TriggerEvent(name.toLower(), VentModeID::SIMV);
    EXPECT_EQ(seen, QList<VentModeID>({VentModeID::PCMV, VentModeID::PCMV}));
    EXPECT_EQ(ModeListener::tags, QList<int>({1, 2}));

    events.StopListening(name, &first, &ModeListener::OnModeChange);
    // Stopping a name that was never registered is allowed and has no effect.
    events.StopListening(QStringLiteral("never-heard-of"), &first, &ModeListener::OnModeChange);
    events.TriggerEvent(name, VentModeID::SPONT);
    // Only the second listener is left, so the list grows from two entries to three and the last
    // tag is 2.
    EXPECT_EQ(seen.last(), VentModeID::SPONT);
    EXPECT_EQ(ModeListener::tags.last(), 2);
    EXPECT_EQ(seen.size(), 3);
}

TEST(NamedModeEvents, AListenerThatIsGoneIsNoLongerCalled) {
    QList<VentModeID> seen;
    auto listener = std::make_unique<ModeListener>(seen, 1);
    mdlEventSystemExtension::StartListeningChangeMode(listener.get(), &ModeListener::OnModeChange);
    // Counted after registering and compared relatively, since others may listen to the shared
    // event too.
    const std::size_t listening =
        mdlEventManager::Instance().ListenerCount(mdlEventSystemExtension::ChangeModeEvent);
    // Destroyed without StopListening: the manager has to notice by itself that the object is
    // gone, and drop its entry.
    listener.reset();
    mdlEventSystemExtension::TriggerChangeMode(VentModeID::KRL);
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_EQ(mdlEventManager::Instance().ListenerCount(mdlEventSystemExtension::ChangeModeEvent),
              listening - 1);
}
