#include "ButtonWidget.h"
#include "SensorCheckControls.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <gtest/gtest.h>

using pneumora::mdlCheckBox;

// A required box shows red while unchecked; a press checks it, turns the outline light grey and tells
// its listeners; the next press unchecks it again.
TEST(CheckBox, PressFlipsTheValueAndARequiredOutlineFollows) {
    platform::ButtonWidget button;
    QQuickItem outline;
    outline.setProperty("color", QColor(Qt::black));
    mdlCheckBox box;
    box.CheckBoxButton = &button;
    box.Outline = &outline;
    box.Required = true;
    box.SetCheckboxValue(false, false);
    EXPECT_EQ(outline.property("color").value<QColor>(), mdlCheckBox::RequiredUncheckedOutline);

    QSignalSpy changes(&box, &mdlCheckBox::OnValueChange);
    button.onClick.raise();
    EXPECT_TRUE(box.value());
    ASSERT_EQ(changes.size(), 1);
    EXPECT_TRUE(changes.at(0).at(0).toBool());
    EXPECT_EQ(outline.property("color").value<QColor>(), mdlCheckBox::RequiredCheckedOutline);

    button.onClick.raise();
    EXPECT_FALSE(box.value());
    EXPECT_EQ(changes.size(), 2);
}
