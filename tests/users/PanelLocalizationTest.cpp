/*
 * Runs localized texts through a real QML document and through the language dropdown. The fixture
 * creates a small panel and a LocalizationHelper on the run's bus; the helper collects the texts
 * as keys, asks for translations and writes the answers back into the elements. The tests vary the
 * order of loading languages, switching them and showing or hiding the panel, since a text must
 * come out right in each order. The last test connects the dropdown to the application's model
 * through its own presenter and view.
 */
#include "LocalizationFixture.h"
#include "LocalizationHelper.h"
#include "LocalizationUIPresenter.h"
#include "LocalizationUIView.h"
#include "LogCapture.h"
#include "PneumoraDropdownField.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <gtest/gtest.h>

namespace pneumora {
namespace {

using testing::LocalizationRun;

// A panel document with two texts and one that starts empty, localized by a helper on the run's bus.
class PanelLocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            Item {
                objectName: "Panel"
                property real textScale: 1
                Text { objectName: "Title"; text: "Preferences" }
                Text { objectName: "Speed"; text: "2x" }
                Text { objectName: "Status"; text: "" }
            })",
                          QUrl(QStringLiteral("qrc:/Panel.qml")));
        // The document takes ownership of the created root. A QML error leaves it null, and the
        // assertion then keeps the test body from running and prints the QML message.
        document.reset(qobject_cast<QQuickItem*>(component.create()));
        ASSERT_TRUE(document) << component.errorString().toStdString();
        helper = std::make_unique<LocalizationHelper>(run.localizeBus, document.get());
    }

    // Elements are found by objectName and the result is not checked for null, so the name must be
    // one from the QML above.
    QString Text(const char* name) const {
        return document->findChild<QQuickItem*>(QLatin1String(name))->property("text").toString();
    }
    QQuickItem* Element(const char* name) const {
        return document->findChild<QQuickItem*>(QLatin1String(name));
    }
    void Choose(int index) { run.app.CurrentLocaleIndex().SetValue(index, LocaleChangeContext::Normal); }

    // Destruction runs upwards: the helper goes first, while the document and the bus it was given
    // still exist, and the document goes before its engine.
    LocalizationRun run;
    QQmlEngine engine;
    std::unique_ptr<QQuickItem> document;
    std::unique_ptr<LocalizationHelper> helper;
};

TEST_F(PanelLocalizationTest, APanelShownAfterTheLanguagesLoadedAsksForItsTexts) {
    run.LoadLocales();
    Choose(1);
    // The switch to German was announced before the helper listened, so the title can only be
    // translated by the answer to the helper's own request.
    helper->LoadElementsAndStartListening();
    EXPECT_EQ(Text("Title"), QStringLiteral("Einstellungen"));
    // Without a translation the text stays.
    EXPECT_EQ(Text("Speed"), QStringLiteral("2x"));
}

// A panel that collects its texts on every appearance keeps its keys, so it follows every switch.
TEST_F(PanelLocalizationTest, ACollectionAfterATranslationKeepsTheKeys) {
    helper->LoadElementsAndStartListening();
    run.LoadLocales();
    Choose(1);
    EXPECT_EQ(Text("Title"), QStringLiteral("Einstellungen"));
    helper->UnloadElementsAndStopListening();
    // At this second collection the title shows "Einstellungen". Taking that as the key would find
    // nothing in the tables, and the switch back to English below would leave the German text
    // standing.
    helper->LoadElementsAndStartListening();
    EXPECT_EQ(helper->KeyOf(Element("Title")), QStringLiteral("Preferences"));
    Choose(0);
    EXPECT_EQ(Text("Title"), QStringLiteral("Preferences"));
}

TEST_F(PanelLocalizationTest, ATextThatCodeChangedBecomesItsNewKey) {
    run.LoadLocales();
    helper->LoadElementsAndStartListening();
    helper->UnloadElementsAndStopListening();
    // "Pause" is neither the old key nor its translation, which marks it as a new text set by
    // code, not one the helper wrote.
    Element("Title")->setProperty("text", QStringLiteral("Pause"));
    helper->LoadElementsAndStartListening();
    EXPECT_EQ(helper->KeyOf(Element("Title")), QStringLiteral("Pause"));
}

TEST_F(PanelLocalizationTest, CodeGivesAKeyThroughTheHelper) {
    run.LoadLocales();
    Choose(1);
    helper->LoadElementsAndStartListening();
    // A key in the table shows its translation at once, without a new switch; a key the table
    // lacks is shown as it is.
    helper->UpdateLocalizedTextElement(Element("Title"), QStringLiteral("Preferences"));
    EXPECT_EQ(Text("Title"), QStringLiteral("Einstellungen"));
    helper->UpdateLocalizedTextElement(Element("Title"), QStringLiteral("Not in the table"));
    EXPECT_EQ(Text("Title"), QStringLiteral("Not in the table"));

    // An element whose authored text is empty was never collected.
    support::LogCapture log;
    // "Preferences" does have a German text, so the status stays empty because the element is
    // unknown, not because a translation is missing.
    helper->UpdateLocalizedTextElement(Element("Status"), QStringLiteral("Preferences"));
    EXPECT_TRUE(log.contains({QStringLiteral("Status"), QStringLiteral("is not loaded")}));
    EXPECT_EQ(Text("Status"), QString());
}

TEST_F(PanelLocalizationTest, AnAnswerToAnotherDocumentChangesNothingHere) {
    run.LoadLocales();
    Choose(1);
    helper->LoadElementsAndStartListening();
    helper->UnloadElementsAndStopListening();
    // German had turned the title into "Einstellungen"; the key is put back so that a translation
    // would be visible in the final check.
    Element("Title")->setProperty("text", QStringLiteral("Preferences"));
    helper->LoadTextElements();
    LocalizationTranslationsLocalizeEventMessage message;
    // One above the helper's own id, which makes the message an answer for some other requester.
    message.InstanceId = helper->InstanceId() + 1;
    message.TranslationsWrapper = run.german;
    run.localizeBus.Publish(LocalizeEventType::LOCALIZE_STRINGS, &message);
    EXPECT_EQ(Text("Title"), QStringLiteral("Preferences"));
}

TEST_F(PanelLocalizationTest, TheLanguagesThemeReachesTheDocument) {
    helper->LoadElementsAndStartListening();
    LocalizationThemeStyleSheetLocalizeEventMessage message;
    // The sheet's entry names a property of the root item, which starts at 1 and must end at 0.92.
    // No language is loaded, so the theme message works alone.
    auto sheet = std::make_shared<ThemeStyleSheet>(
        ThemeStyleSheet{QStringLiteral("Theme-de"), {{QStringLiteral("textScale"), 0.92}}});
    message.ThemeStyleSheetWrapper = std::make_shared<ThemeStyleSheetWrapper>(ThemeStyleSheetWrapper{sheet});
    run.localizeBus.Publish(LocalizeEventType::LOCALIZE_THEME_STYLESHEET, &message);
    EXPECT_DOUBLE_EQ(document->property("textScale").toDouble(), 0.92);
}

// The language dropdown of the preferences: it lists the names, shows the current language and its choice
// becomes the application language.
TEST_F(PanelLocalizationTest, ALanguageDropdownFollowsAndSetsItsDomain) {
    // Declared before the presenter, so it outlives the view that the presenter owns and that
    // holds a pointer to it.
    PneumoraDropdownField dropdown;
    LocalizationUIPresenter presenter(run.app);
    presenter.SetView(std::make_unique<LocalizationUIView>(&dropdown, presenter));
    // Enabled while the model is still empty: the names and the index below must arrive as
    // changes, not as a first reading.
    presenter.OnEnable();
    run.LoadLocales();
    EXPECT_EQ(dropdown.choices(), (QStringList{QStringLiteral("English"), QStringLiteral("Deutsch")}));
    EXPECT_EQ(dropdown.index(), 0);
    run.actionLog->actions.clear();

    dropdown.Choose(1);
    EXPECT_EQ(run.app.GetCurrentLocaleInfoCode(), QStringLiteral("de"));
    // Choosing the current entry again must add nothing: the log still holds just the two actions
    // of the first choice.
    dropdown.Choose(1);
    EXPECT_EQ(run.actionLog->actions, (QStringList{QStringLiteral("PreferencesApplicationChanged de"),
                                                   QStringLiteral("PreferencesVentilatorChanged de")}));

    // German, index 1, becomes the original; after the choice of 0 the revert must bring the
    // dropdown back to 1 as well as the model.
    presenter.UpdateOriginalLocaleIndex();
    dropdown.Choose(0);
    presenter.RevertToOriginalLocaleIndex();
    EXPECT_EQ(dropdown.index(), 1);
    presenter.OnDisable();
    // After OnDisable the model moves to 0 but the dropdown keeps 1, which shows that the
    // subscription is gone.
    run.app.CurrentLocaleIndex().SetValue(0, LocaleChangeContext::Normal);
    EXPECT_EQ(dropdown.index(), 1);
}

} // namespace
} // namespace pneumora
