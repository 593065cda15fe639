/*
 * Builds the application's panel documents from the content directory and checks that they load
 * and that the tooltip data is complete. create() loads one file and hands its root object to the
 * caller. The harness supplies the engine and is declared first in the tests, so it outlives that
 * object.
 */
#include "QmlHarness.h"
#include "UITooltipData.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlListReference>
#include <gtest/gtest.h>
#include <memory>
#include <set>

namespace {

// The panel documents and data of the application's content build without a QML error.
std::unique_ptr<QObject> create(platform::test::QmlHarness& harness, const char* file) {
    QQmlComponent component(&harness.engine(),
                            QUrl::fromLocalFile(QStringLiteral(PNEUMORA_CONTENT_DIR "/panels/") + file));
    std::unique_ptr<QObject> object(component.create());
    // Records a failure without stopping, so a null is still returned; callers that go on to use
    // the object assert on it.
    EXPECT_NE(object, nullptr) << file << ": " << component.errorString().toStdString();
    return object;
}

TEST(PanelContent, EveryDocumentBuilds) {
    platform::test::QmlHarness harness;
    for (const char* file : {"PopupLayer.qml", "InfoPanelDocument.qml", "HideEnvironmentDocument.qml",
                             "DataUsageConsentBody.qml", "PopupMessage.qml", "TooltipBody.qml"}) {
        create(harness, file);
    }
}

TEST(PanelContent, TooltipDataCoversEveryPatientTooltipAndShowroomView) {
    platform::test::QmlHarness harness;
    const auto patient = create(harness, "PatientTooltipData.qml");
    ASSERT_NE(patient, nullptr);
    QQmlListReference tooltips(patient.get(), "tooltips");
    std::set<int> kinds;
    for (qsizetype index = 0; index < tooltips.count(); ++index) {
        auto* data = qobject_cast<pneumora::UIPatientTooltipData*>(tooltips.at(index));
        ASSERT_NE(data, nullptr);
        kinds.insert(data->tooltipType());
        EXPECT_NE(data->ContentTemplate, nullptr);
        EXPECT_EQ(data->Labels.size(), 2);
    }
    // Compared as a set, so the order in the document is free, but a missing or an unknown type
    // fails.
    EXPECT_EQ(kinds, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8}));

    const auto showroom = create(harness, "ShowroomTooltipData.qml");
    ASSERT_NE(showroom, nullptr);
    for (const char* view : {"mainView", "closeView", "exploreView"}) {
        // A name the object lacks gives an invalid QVariant, which converts to null and fails
        // here.
        EXPECT_NE(showroom->property(view).value<pneumora::UIShowroomTooltipData*>(), nullptr) << view;
    }
}

} // namespace
