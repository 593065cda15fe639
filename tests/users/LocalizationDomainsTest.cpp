/*
 * Checks how a language code is chosen and carried through two language domains, the application's
 * and the ventilator's. The first tests take the pure parts alone: system locale to code, the list
 * of ventilator languages, and the lookup of a code in a model. The others drive a
 * LocalizationRun, where LoadLocales lets the presenter pick a start language from stored settings
 * or the system. They then read the result from the models, the settings, the action log and the
 * messages on the bus. Tests about later switches must call LoadLocales first, as the models have
 * no languages before it.
 */
#include "LocalizationFixture.h"
#include "LocalizationMessages.h"
#include "VentilatorLocales.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace pneumora {
namespace {

using testing::LocalizationRun;
using Setting = mdlUserSettingType;

TEST(SystemLocaleTest, QtNamesBecomeTheCodesOfTheLanguageLists) {
    // Chinese gives two codes: China, and Singapore with the Simplified script, become zh-Hans,
    // while Taiwan becomes plain zh. Other regions are dropped, so Swiss German is de. Qt's C
    // locale names no language and gives an empty code.
    const std::pair<QLocale, QString> table[] = {
        {QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("zh-Hans")},
        {QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::Singapore),
         QStringLiteral("zh-Hans")},
        {QLocale(QLocale::Chinese, QLocale::Taiwan), QStringLiteral("zh")},
        {QLocale(QLocale::NorwegianBokmal, QLocale::Norway), QStringLiteral("no")},
        {QLocale(QLocale::German, QLocale::Switzerland), QStringLiteral("de")},
        {QLocale::c(), QString()},
    };
    for (const auto& [locale, code] : table) {
        EXPECT_EQ(SystemLocaleCodeOf(locale), code) << locale.name().toStdString();
    }
}

// Each ventilator language is listed in its own name: the content's where it gives one, else the
// table's.
TEST(VentilatorLocalesTest, EachLanguageIsListedInItsOwnName) {
    // The German name differs on purpose from the plain "Deutsch", so the result shows which
    // source supplied it.
    const LocaleInfoList named{{QStringLiteral("en"), QStringLiteral("English")},
                               {QStringLiteral("de"), QStringLiteral("Deutsch (Inhalt)")}};
    const std::pair<QString, QString> table[] = {
        {QStringLiteral("en"), QStringLiteral("English")},
        {QStringLiteral("de"), QStringLiteral("Deutsch (Inhalt)")},
        {QStringLiteral("cs"), QStringLiteral("Čeština")},
        {QStringLiteral("da"), QStringLiteral("Dansk")},
        {QStringLiteral("el"), QStringLiteral("Ελληνικά")},
        {QStringLiteral("es"), QStringLiteral("Español")},
        {QStringLiteral("fr"), QStringLiteral("Français")},
    };
    const LocaleInfoList infos = VentilatorLocaleInfos(named);
    // Only two names are passed in, yet 25 languages come back: the length comes from the built-in
    // table, and a language added there changes this number.
    EXPECT_EQ(infos.size(), 25U);
    for (const auto& [code, name] : table) {
        const auto found = std::find_if(infos.begin(), infos.end(),
                                        [&code](const LocaleInfo& info) { return info.LocaleCode == code; });
        // The iterator is dereferenced on the next line, so a missing code must end the test here
        // instead of merely being noted.
        ASSERT_NE(found, infos.end()) << code.toStdString();
        EXPECT_EQ(found->LocaleName, name) << code.toStdString();
    }
    // The table above names seven languages; this loop makes sure that the other 18 have a name as
    // well.
    for (const LocaleInfo& info : infos) {
        EXPECT_FALSE(info.LocaleName.isEmpty()) << info.LocaleCode.toStdString();
    }
}

TEST(LocalizationModelTest, CodesCompareWithoutCaseAndFallBackToTheLastFallbackEntry) {
    LocalizationRun run;
    run.app.LocaleInfos().SetValue(std::make_shared<const LocaleInfoList>(
        LocaleInfoList{{QStringLiteral("en"), QStringLiteral("English")},
                       {QStringLiteral("de"), QStringLiteral("Deutsch")},
                       {QStringLiteral("EN"), QStringLiteral("English (2)")}}));
    // "DE" finds "de" at index 1. "fr" is not in the list, so the fallback "en" decides; it
    // matches both "en" at 0 and "EN" at 2, and the last match wins, hence 2.
    EXPECT_EQ(run.app.GetLocaleInfoIndex(QStringLiteral("DE")), 1);
    EXPECT_EQ(run.app.GetLocaleInfoIndex(QStringLiteral("fr")), 2);
    // Filling the list selects nothing: until an index is set, the current code is empty.
    EXPECT_EQ(run.app.GetCurrentLocaleInfoCode(), QString());
}

TEST(LocalizationPresenterTest, AFirstRunOnAGermanSystemChoosesGermanForBothDomains) {
    // Nothing is stored in this run, so the system locale is the one source for both domains.
    LocalizationRun run(QLocale(QLocale::German, QLocale::Germany));
    run.LoadLocales();
    EXPECT_EQ(run.app.GetCurrentLocaleInfoCode(), QStringLiteral("de"));
    EXPECT_EQ(run.ventilator.GetCurrentLocaleInfoCode(), QStringLiteral("de"));
    EXPECT_EQ(run.Stored(Setting::LanguageCode), QStringLiteral("de"));
    EXPECT_EQ(run.Stored(Setting::VentilatorLanguageCode), QStringLiteral("de"));
    EXPECT_EQ(run.ventilatorLoads.last(), QStringLiteral("de"));
    // Start-up reports Initialized actions, not Changed ones, and the application comes before the
    // ventilator. The whole list is compared, so an extra or swapped action fails the test.
    EXPECT_EQ(run.actionLog->actions, (QStringList{QStringLiteral("PreferencesApplicationInitialized de"),
                                                   QStringLiteral("PreferencesVentilatorInitialized de")}));
}

TEST(LocalizationPresenterTest, ALanguageTheApplicationLacksFallsBackOnlyWhereTheListLacksIt) {
    LocalizationRun run(QLocale(QLocale::French, QLocale::France));
    run.LoadLocales();
    // The application offers en and de, so fr falls back to en, and the fallback is what gets
    // stored. The ventilator list has its own fr entry and keeps it, although the application
    // ended on en.
    EXPECT_EQ(run.Stored(Setting::LanguageCode), QStringLiteral("en"));
    EXPECT_EQ(run.ventilator.GetCurrentLocaleInfoCode(), QStringLiteral("fr"));
    EXPECT_EQ(run.Stored(Setting::VentilatorLanguageCode), QStringLiteral("fr"));
}

// Setting the application language moves the ventilator language along and stores it: the ventilator
// choice must be read before.
TEST(LocalizationPresenterTest, BothStoredChoicesAreKeptAtStart) {
    // The system is English and the two stored codes differ, so neither expected value can come
    // from the system or from the other domain. The stored "DE" is in capitals and must still
    // select "de".
    LocalizationRun run(QLocale(QLocale::English, QLocale::UnitedStates),
                        {{Setting::LanguageCode, QStringLiteral("DE")},
                         {Setting::VentilatorLanguageCode, QStringLiteral("ja")}});
    run.LoadLocales();
    EXPECT_EQ(run.app.GetCurrentLocaleInfoCode(), QStringLiteral("de"));
    EXPECT_EQ(run.ventilator.GetCurrentLocaleInfoCode(), QStringLiteral("ja"));
    EXPECT_EQ(run.Stored(Setting::VentilatorLanguageCode), QStringLiteral("ja"));
}

TEST(LocalizationPresenterTest, AChoiceMovesTheVentilatorLanguageAndACancelOnlyTheApplication) {
    LocalizationRun run;
    run.LoadLocales();
    // Drops the actions of the start, so that the comparison below sees just those caused by the
    // choice.
    run.actionLog->actions.clear();
    // Remembers index 0, English, as the target of the later revert; it has to happen before the
    // new choice.
    run.app.UpdateOriginalLocaleIndex();
    run.app.CurrentLocaleIndex().SetValue(1, LocaleChangeContext::Normal);
    EXPECT_EQ(run.ventilator.GetCurrentLocaleInfoCode(), QStringLiteral("de"));
    EXPECT_EQ(run.actionLog->actions, (QStringList{QStringLiteral("PreferencesApplicationChanged de"),
                                                   QStringLiteral("PreferencesVentilatorChanged de")}));

    // The application goes back from 1 to 0 and stores en again, but the ventilator stays on the
    // German that the choice gave it. Cancelling therefore does not restore the state of both
    // domains.
    run.app.RevertToOriginalLocaleIndex();
    EXPECT_EQ(run.app.GetCurrentLocaleInfoCode(), QStringLiteral("en"));
    EXPECT_EQ(run.Stored(Setting::LanguageCode), QStringLiteral("en"));
    EXPECT_EQ(run.ventilator.GetCurrentLocaleInfoCode(), QStringLiteral("de"));
}

// Keeps each LOCALIZE_STRINGS message as a pair. An empty id marks a message for all listeners, a
// number marks the answer to one requester.
class StringsLog : public QObject {
public:
    void OnStrings(LocalizationTranslationsLocalizeEventMessage& message) {
        received.push_back({message.InstanceId, message.TranslationsWrapper});
    }
    std::vector<std::pair<std::optional<int>, TranslationsWrapperPointer>> received;
};

TEST(LocalizationPresenterTest, RequestsAreAnsweredToTheRequesterOnceALanguageIsApplied) {
    LocalizationRun run;
    StringsLog log;
    run.localizeBus.Subscribe(LocalizeEventType::LOCALIZE_STRINGS, &log, &StringsLog::OnStrings);
    LocalizationRequestEventMessage request;
    request.RequesterInstanceId = 7;
    // No language is applied yet, so the request gets no answer. It is not queued either: the load
    // below brings one message without an id, not a late answer to 7.
    run.localizeBus.Publish(LocalizeEventType::REQUEST_LOCALIZATIONS, &request);
    EXPECT_TRUE(log.received.empty());

    run.LoadLocales();
    ASSERT_EQ(log.received.size(), 1U);
    EXPECT_FALSE(log.received[0].first.has_value());
    run.localizeBus.Publish(LocalizeEventType::REQUEST_LOCALIZATIONS, &request);
    ASSERT_EQ(log.received.size(), 2U);
    EXPECT_EQ(log.received[1].first, 7);
    // This compares pointers, so the answer must carry the very table the run loaded, not an equal
    // copy.
    EXPECT_EQ(log.received[1].second, run.english);
}

class ProgressLog : public QObject {
public:
    void OnProgress(LocalizationProgressEventMessage& message) { values.push_back(message.Progress); }
    std::vector<float> values;
};

TEST(LocalizationPresenterTest, ProgressStartsAtATenthAndEndsAtExactlyOne) {
    LocalizationRun run;
    ProgressLog log;
    run.localizeBus.Subscribe(LocalizeEventType::LOCALIZATIONS_INITIALIZATION_PROGRESS, &log,
                              &ProgressLog::OnProgress);
    // The expected values follow 0.1 + 0.9 * count / 3: counts 0, 1, 2 and 3 give 0.1, 0.4, 0.7
    // and 1.0.
    for (int count = 0; count <= 3; ++count) {
        run.presenter.InitializationProgressLocaleLoaded(count, 3);
    }
    ASSERT_EQ(log.values.size(), 4U);
    EXPECT_FLOAT_EQ(log.values[0], 0.1F);
    EXPECT_FLOAT_EQ(log.values[1], 0.4F);
    EXPECT_FLOAT_EQ(log.values[2], 0.7F);
    // The last value is compared exactly, without the rounding tolerance of the others, so a final
    // 0.9999999 would fail.
    EXPECT_EQ(log.values[3], 1.0F);
}

} // namespace
} // namespace pneumora
