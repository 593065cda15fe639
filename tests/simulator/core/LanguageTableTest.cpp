/*
 * Checks that a text id finds its line: how a table is read from text, what the packaged English
 * table holds, and that the ids of the enum still match its line numbers. Adding or removing a
 * line shifts every id after it.
 */
#include "LanguageID.h"
#include "mdlLanguageData.h"

#include <gtest/gtest.h>

using namespace pneumora;

TEST(LanguageTable, CountsIdsFromTheFirstNonEmptyLine) {
    // The blank first line is skipped, so zero has id 0. The backslash and n inside the next line
    // are two characters that become a line break within one entry.
    const auto data =
        mdlLanguageData::FromText(QStringLiteral("en"), QStringLiteral("  \nzero\none\\ntwo lines\r\nlast"));
    EXPECT_EQ(data.LanguageCode, "en");
    EXPECT_EQ(data.Translation(0), QStringLiteral("zero"));
    EXPECT_EQ(data.Translation(1), QStringLiteral("one\ntwo lines\r")); // the carriage return stays
    EXPECT_EQ(data.Translation(2), QStringLiteral("last"));
    EXPECT_EQ(data.Translation(3), std::nullopt);
    EXPECT_EQ(data.Translation(-1), std::nullopt); // not the entry before the table
}

TEST(LanguageTable, PackagesTheDefaultEnglishTable) {
    const mdlLanguageData* table = mdlDefaultTranslation::LoadDefaultLanguage();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->TranslationList.size(), 1731);
    EXPECT_EQ(mdlDefaultTranslation::GetTranslatedText(static_cast<int>(LanguageID::ID_PtCapPEEP)), "PEEP");
    EXPECT_EQ(mdlDefaultTranslation::GetTranslatedText(static_cast<int>(LanguageID::ID_ModeKRL)), "KRL");
    EXPECT_EQ(
        mdlDefaultTranslation::GetTranslatedText(static_cast<int>(LanguageID::ID_Alarm_lowminutevolume)),
        "Low minute volume");
    // The last id is 1730, so 1731 below is the first one past the end and gives an empty text.
    EXPECT_EQ(mdlDefaultTranslation::GetTranslatedText(static_cast<int>(LanguageID::ID_PtranspulmVolume)),
              table->TranslationList.at(1730));
    EXPECT_EQ(mdlDefaultTranslation::GetTranslatedText(1731), QString());
    EXPECT_EQ(mdlDefaultTranslation::GetTranslatedText(-1), QString());
    EXPECT_EQ(mdlDefaultTranslation::GetTranslatedText(static_cast<int>(LanguageID::ID_UNKNOWN)), QString());
}

TEST(LanguageTable, KeepsTheIdsOnTheirLines) {
    EXPECT_EQ(enumTable<LanguageID>().size(), 1731U);
    EXPECT_EQ(static_cast<int>(LanguageID::ID_AUTOVIA), 258);
    EXPECT_EQ(static_cast<int>(LanguageID::ID_ModeSIMVplus), 293);
    EXPECT_EQ(static_cast<int>(LanguageID::ID_Unkown), 809);
    EXPECT_EQ(static_cast<int>(LanguageID::ID_SetTemp), 1711);
    EXPECT_EQ(static_cast<int>(LanguageID::ID_T_gradient), 1713);
    // The ids have a gap at 1712, so the matching count above does not mean that every line has a
    // name.
    EXPECT_FALSE(isEnumValue(static_cast<LanguageID>(1712)));
}
