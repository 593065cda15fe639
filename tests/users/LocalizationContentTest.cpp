/*
 * Tests the real packaged localization content rather than made-up samples. The first test reads
 * the list of locales and each file it names directly, then compares the translation tables with
 * each other. The second lets `LocalizationSettings` load the same list through the content
 * loader, which needs frames to advance, and then tries the lookup by code.
 */
#include "ContentFolder.h"
#include "ContentLoader.h"
#include "JsonReader.h"
#include "LocalizationSettings.h"
#include "LogCapture.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace pneumora {
namespace {

// The application's packaged languages: every key has a translation in every language, and values that
// code shows (speeds, numbers, language names) are not keys, or a language switch would overwrite them.
class LocalizationContentTest : public ::testing::Test {
protected:
    // A failed read is recorded and gives an empty object, so the test goes on and can report
    // further problems.
    nlohmann::ordered_json Read(const QString& address) {
        const auto json = content.readJsonNow(address);
        EXPECT_TRUE(json.has_value()) << address.toStdString();
        return json.value_or(nlohmann::ordered_json::object());
    }

    platform::ContentLoader content{platform::ContentFolder(QStringLiteral(PNEUMORA_CONTENT_DIR))};
};

TEST_F(LocalizationContentTest, EveryKeyHasATranslationInEveryLanguage) {
    // The capture has to exist before the first read, so that it holds every warning the readers
    // log until the check further down.
    support::LogCapture log;
    const auto list = Read(LocalizationSettings::kDefaultAddress);
    const platform::JsonReader reader(list, LocalizationSettings::kDefaultAddress);
    const auto locales = reader.array("locales");
    ASSERT_GE(locales.size(), 2U);
    EXPECT_EQ(locales[0].text("code"), QStringLiteral("en"));

    // All languages share these mappings from key to table entry, so a key that appears in only
    // one language still counts as missing in the others.
    TranslationMappings mappings;
    QStringList names;
    std::vector<Translations> tables;
    for (const platform::JsonReader& locale : locales) {
        names.append(locale.text("name"));
        const QString strings = locale.text("strings");
        tables.push_back(LocalizationSettings::ReadTranslations(Read(strings), strings, mappings));
        const QString theme = locale.text("theme");
        EXPECT_FALSE(LocalizationSettings::ReadThemeStyleSheet(Read(theme), theme).Name.isEmpty());
    }
    // Without any keys the loops below would pass without checking anything.
    ASSERT_GT(mappings.size(), 0);
    for (std::size_t index = 0; index < tables.size(); ++index) {
        EXPECT_EQ(tables[index].size(), mappings.size()) << names[index].toStdString();
        for (auto key = mappings.constBegin(); key != mappings.constEnd(); ++key) {
            EXPECT_FALSE(tables[index].value(key.value()).isEmpty())
                << names[index].toStdString() << ": " << key.key().toStdString();
        }
    }
    // English texts are the keys.
    for (auto key = mappings.constBegin(); key != mappings.constEnd(); ++key) {
        EXPECT_EQ(tables[0].value(key.value()), key.key());
    }
    EXPECT_TRUE(log.warnings().isEmpty()) << log.warnings().join(QLatin1Char('\n')).toStdString();

    // Matches keys made only of digits, punctuation, x and %, such as "1.5", "2x" or "100%".
    const QRegularExpression value(QStringLiteral("^[0-9.,:x%]+$"));
    for (auto key = mappings.constBegin(); key != mappings.constEnd(); ++key) {
        EXPECT_FALSE(value.match(key.key()).hasMatch()) << key.key().toStdString();
        EXPECT_FALSE(names.contains(key.key())) << key.key().toStdString();
    }
}

TEST_F(LocalizationContentTest, ThePackagedListIsReadOverFramesAndLooksUpCodesWithoutCase) {
    LocalizationSettings settings(content);
    settings.Initialize();
    EXPECT_FALSE(settings.IsInitialized());
    // Loading must finish within five advances; the bound keeps a stalled load from hanging the
    // test.
    for (int frame = 0; frame < 5 && !settings.IsInitialized(); ++frame) {
        content.advance();
    }
    ASSERT_TRUE(settings.IsInitialized());
    ASSERT_EQ(settings.AvailableLocales().size(), 2U);
    // The pointer is checked first because the next line dereferences it.
    ASSERT_NE(settings.GetLocale(QStringLiteral("DE"), QStringLiteral("en")), nullptr);
    EXPECT_EQ(settings.GetLocale(QStringLiteral("DE"), QStringLiteral("en"))->Name,
              QStringLiteral("Deutsch"));
    // The second code is the fallback: "fr" is not packaged, so "en" is returned. When neither
    // code is known, as with "fr" and "it", the result is null.
    EXPECT_EQ(settings.GetLocale(QStringLiteral("fr"), QStringLiteral("en"))->Code, QStringLiteral("en"));
    EXPECT_EQ(settings.GetLocale(QStringLiteral("fr"), QStringLiteral("it")), nullptr);
}

} // namespace
} // namespace pneumora
