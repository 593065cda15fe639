/*
 * Checks the text exchanged with the remote session service and the developer endpoints without
 * any network. Requests are compared byte for byte, replies are parsed from literal JSON, and URL
 * and header building are checked on their results alone.
 */
#include "DeveloperWebConnectors.h"
#include "RemoteSessionMessages.h"

#include <QUrlQuery>
#include <gtest/gtest.h>

namespace pneumora {
namespace {

TEST(RemoteMessagesTest, RequestsKeepTheirMemberOrderAndTheMinimumDate) {
    const GetRequestData request{QStringLiteral("meta"), QStringLiteral("demo")};
    EXPECT_EQ(request.ToJson(),
              QByteArray(R"({"getId":"meta","sessionName":"demo","lastTimestamp":"0001-01-01T00:00:00"})"));
}

TEST(RemoteMessagesTest, UpdatesAreReadFieldByFieldAndValuesWithoutANumberAreMarked) {
    const auto output = ReadDataUpdateOutput(QStringLiteral(
        R"({"latestTimestamp":"2026-01-31T09:15:02.1234567+01:00","fullPayload":[{"command":"SCENARIO_RESET",)"
        R"("modelparams":[{"id":"r_mech","value":12.5},{"id":"xm","value":null}],)"
        R"("ventparams":[{"name":"PEEP","value":5}],"metadata":[{"type":"note","data":"<img src=x>"}]}]})"));
    ASSERT_TRUE(output);
    EXPECT_EQ(output->latestTimestamp, QStringLiteral("2026-01-31T09:15:02.1234567+01:00"));
    ASSERT_EQ(output->fullPayload.size(), 1);
    const FullPayload& update = output->fullPayload[0];
    EXPECT_EQ(update.command, QStringLiteral("SCENARIO_RESET"));
    ASSERT_EQ(update.modelparams.size(), 2);
    // 12.5 is exact in binary, so comparing floats for equality is sound here. The null in the
    // next entry must give an empty value, not zero.
    EXPECT_EQ(update.modelparams[0].value, 12.5F);
    EXPECT_FALSE(update.modelparams[1].value);
    EXPECT_EQ(update.ventparams[0].name, QStringLiteral("PEEP"));
    EXPECT_EQ(update.metadata[0].data, QStringLiteral("<img src=x>"));
}

TEST(RemoteMessagesTest, NullIsNoRecordAndTextThatIsNotJsonIsAnError) {
    // Three cases are kept apart: a JSON null gives an empty result, while text that is not JSON,
    // or JSON of the wrong shape such as an array, throws.
    EXPECT_FALSE(ReadSessionMetaData(QStringLiteral("null")));
    EXPECT_THROW(ReadSessionMetaData(QStringLiteral("<html>maintenance</html>")), RemoteReplyError);
    EXPECT_THROW(ReadDataUpdateOutput(QStringLiteral("[1,2]")), RemoteReplyError);
    // An empty object is still a record, with its missing date replaced by the minimum date.
    const auto meta = ReadSessionMetaData(QStringLiteral("{}"));
    ASSERT_TRUE(meta);
    EXPECT_EQ(meta->lastChangeTime, kMinimumRemoteDate);
}

TEST(DeveloperConnectorsTest, ANameCannotAddQueryParameters) {
    const QUrl url = mdlEditorServerConnector::CreateVentilatorUrl(
        QUrl(QStringLiteral("https://example.org/api/Ventilator")), QStringLiteral("Z9&admin=1#x"),
        "ventilatorNameID");
    const QUrlQuery query(url);
    // Unescaped, the & would start a second parameter and the # would cut off the rest as a
    // fragment. One item with the full name proves that both were encoded.
    EXPECT_EQ(query.queryItems().size(), 1);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("ventilatorNameID"), QUrl::FullyDecoded),
              QStringLiteral("Z9&admin=1#x"));
    // HTTP Basic form: name and password joined by a colon, then Base64 encoded.
    EXPECT_EQ(mdlEditorServerConnector::Authenticate(QStringLiteral("dev"), QStringLiteral("pass")),
              QByteArray("Basic ZGV2OnBhc3M="));
}

} // namespace
} // namespace pneumora
