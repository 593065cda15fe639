/*
 * Checks when a panel context loads and unloads its localizer, and how PanelTextKeys remembers the
 * text keys of a panel's elements. PanelContextDiManager makes a context from a localization type
 * and a factory for the localizer; the panel's lifecycle calls then reach that localizer as the
 * type demands. Text keys go through rounds of Collect(), Apply() and Release() on the same
 * elements.
 */
#include "EventManager.h"
#include "PanelContextDiManager.h"
#include "PanelTextKeys.h"
#include "QmlHarness.h"

#include <QQuickItem>
#include <QStringList>
#include <gtest/gtest.h>

using pneumora::ILocalizationHelper;
using pneumora::LocalizationType;
using pneumora::PanelContext;
using pneumora::PanelContextDiManager;

namespace {

// Records what the context asks of the localizer of its document.
class RecordingHelper final : public ILocalizationHelper {
public:
    explicit RecordingHelper(QStringList& calls)
        : m_calls(calls) {}
    void LoadElementsAndStartListening() override { m_calls << "load"; }
    void UnloadElementsAndStopListening() override { m_calls << "unload"; }
    void UpdateLocalizedTextElement(QQuickItem*, const QString& key) override { m_calls << "key:" + key; }

private:
    // The log belongs to the test and must outlive this helper; there it is declared before the
    // context, which is therefore destroyed first.
    QStringList& m_calls;
};

struct LocalizationRun {
    LocalizationType type;
    QStringList expected;
};

// Enable, show, hide, show, show again without a hide, disable.
TEST(PanelContext, LoadsAndReleasesByLocalizationType) {
    // Normal loads at enable and unloads at disable, whatever the panel does in between. Dynamic
    // loads on each appearance and unloads on a hide; the second appearance in a row unloads first
    // and then loads again, so loads and unloads stay paired, and the disable ends the last pair.
    const LocalizationRun runs[] = {
        {LocalizationType::Normal, {"load", "unload"}},
        {LocalizationType::Dynamic, {"load", "unload", "load", "unload", "load", "unload"}},
        {LocalizationType::None, {}},
    };
    for (const LocalizationRun& run : runs) {
        pneumora::EventManager<pneumora::LocalizeEventType> bus;
        QStringList calls;
        const auto context =
            PanelContextDiManager::CreatePanelContext(bus, nullptr, run.type, [&calls](auto&, QQuickItem*) {
                return std::make_unique<RecordingHelper>(calls);
            });
        context->OnPanelEnabled();
        context->OnPanelWillAppear();
        context->OnPanelDidDisappear();
        context->OnPanelWillAppear();
        context->OnPanelWillAppear();
        context->OnPanelDisabled();
        EXPECT_EQ(calls, run.expected) << static_cast<int>(run.type);
        // Even after the disable the helper still gets key updates; with type None no call reaches
        // one.
        context->UpdateLocalizedTextElement(nullptr, "Title");
        EXPECT_EQ(calls.contains("key:Title"), run.type != LocalizationType::None);
    }
}

TEST(PanelContext, WithoutALocalizerFactoryPanelsKeepTheirTexts) {
    pneumora::EventManager<pneumora::LocalizeEventType> bus;
    // Dynamic would load on appearance, but an empty factory yields no localizer, so the calls
    // below have to work without one.
    const auto context =
        PanelContextDiManager::CreatePanelContext(bus, nullptr, LocalizationType::Dynamic, {});
    EXPECT_FALSE(context->IsLocalized());
    context->OnPanelWillAppear();
    context->OnPanelDisabled();
}

// A panel collected on every appearance keeps its keys: translated texts never become keys, while a
// text that code changed becomes the element's key.
TEST(PanelTextKeys, KeepsKeysAcrossCollectionsUnlessCodeChangedTheText) {
    platform::test::QmlHarness harness;
    harness.load(R"(Item { Text { objectName: "Title"; text: "Quit" } Text { objectName: "Empty" } })");
    auto* title = harness.find<QQuickItem>("Title");
    const auto german = [](const QString& key) {
        return key == "Quit"    ? QStringLiteral("Beenden")
               : key == "Retry" ? QStringLiteral("Wiederholen")
                                : QString();
    };
    const auto keyOfTitle = [&](const pneumora::PanelTextKeys& keys) {
        for (const auto& entry : keys.Entries()) {
            if (entry.TextElement == title) {
                return entry.Key;
            }
        }
        return QStringLiteral("<not collected>");
    };

    pneumora::PanelTextKeys keys;
    keys.Collect(harness.root());
    EXPECT_EQ(keys.Entries().size(), 1) << "an empty text is not collected";
    keys.Apply(german);
    EXPECT_EQ(title->property("text").toString(), "Beenden");

    keys.Release();
    // The element shows Beenden now. The keys remember the text they applied even across
    // Release(), and since it still matches, the old key Quit holds.
    keys.Collect(harness.root());
    EXPECT_EQ(keyOfTitle(keys), "Quit") << "the translation did not become the key";

    keys.Release();
    title->setProperty("text", "Retry");
    // The element shows Retry, which differs from the applied Beenden, so it is taken as a new
    // key.
    keys.Collect(harness.root());
    EXPECT_EQ(keyOfTitle(keys), "Retry") << "code changed the text";
    keys.Apply(german);
    EXPECT_EQ(title->property("text").toString(), "Wiederholen");

    EXPECT_TRUE(keys.SetKey(title, "Cancel", "Abbrechen"));
    EXPECT_EQ(keyOfTitle(keys), "Cancel");
    keys.Release();
    EXPECT_FALSE(keys.SetKey(title, "Cancel", "Abbrechen")) << "released elements take no key";
}

} // namespace
