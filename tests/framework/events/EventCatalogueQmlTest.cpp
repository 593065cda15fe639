/*
 * Compiles a small QML document from a string, lets it read three event values by name, and
 * compares the resulting integers with the stored numbers.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <gtest/gtest.h>
#include <memory>

namespace pneumora {
namespace {

// Scenes name event values in QML: the names there must give the catalogue's numbers.
TEST(EventCatalogueQmlTest, ScenesReadValuesByName) {
    QQmlEngine engine;
    // Without this path the engine could not find the module that the document imports.
    engine.addImportPath(QStringLiteral(PNEUMORA_QML_IMPORT_PATH));
    QQmlComponent component(&engine);
    // The first two properties differ on purpose: one reads the value straight from UIEvents, the
    // other through the enumeration's name, and both spellings must work.
    component.setData("import QtQml\nimport Pneumora.Framework.Events\n"
                      "QtObject {\n"
                      "  property int popup: UIEvents.OPEN_POPUP_PANEL\n"
                      "  property int optOut: UIEvents.UIEventType.CLICK_OPTOUT_BUTTON\n"
                      "  property int height: VentilatorEvents.HEIGHT_UNIT_CHANGED\n"
                      "}",
                      QUrl(QStringLiteral("qrc:/Values.qml")));
    const std::unique_ptr<QObject> values(component.create());
    // The object is null if the text does not compile or an import fails, and the component then
    // holds the reason.
    ASSERT_NE(values, nullptr) << component.errorString().toStdString();
    EXPECT_EQ(values->property("popup").toInt(), 21);
    EXPECT_EQ(values->property("optOut").toInt(), 143);
    EXPECT_EQ(values->property("height").toInt(), 4);
}

} // namespace
} // namespace pneumora
