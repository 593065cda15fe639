#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <vector>

namespace support {

// One window of the ventilator screen as a trainee opens it: the taps in order (the last one opening it),
// its tabs, and its close button.
struct ScreenWindow {
    QString name;
    QStringList opening;
    QStringList tabs;
    QString close;
};

// Every window of the screen, opened through the toolbar, a curve slot and the windows' own tabs.
inline std::vector<ScreenWindow> screenWindows() {
    const QStringList controlTabs = {"RealBasicTab", "RealMoreTab", "RealApneaTab", "RealPatientTab"};
    return {
        {"MonitoringWindow", {"MonitoringButton"}, {}, "MonitoringCloseButton"},
        {"GraphWindow", {"GraphicsButton"}, {}, "GraphCloseButton"},
        {"GraphicsWindow", {"Layout2Slot3Loop"}, {}, "GraphicsCloseButton"},
        {"ToolsWindow", {"ToolsButton"}, {"ToolsHoldTab"}, "ToolsCloseButton"},
        {"ToolsLargeWindow", {"ToolsButton", "ToolsSpirexTab"}, {}, "ToolsLargeCloseButton"},
        {"EventsWindow", {"EventsButton"}, {}, "EventsCloseButton"},
        {"SystemsWindow", {"SystemButton"}, {}, "SystemsCloseButton"},
        {"ModesWindow", {"ModesButton"}, {}, "ModesCloseButton"},
        {"RealWindow", {"ControlsButton"}, controlTabs, "RealCloseButton"},
        {"AlarmsWindow",
         {"AlarmsButton"},
         {"AlarmsTab0", "AlarmsTab1", "AlarmsTab2", "AlarmsTab3"},
         "AlarmsCloseButton"},
    };
}

// Overflowing texts that are known and being mended elsewhere, as patterns of what the journeys name
// ("<where>: <nearest named item>: <text>", * for any text). Remove an entry once its fault is mended;
// any overflow that none matches fails.
inline bool isKnownOverflow(const QString& entry) {
    // None is known today.
    static const QStringList known = {};
    for (const QString& pattern : known) {
        if (QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern))
                .match(entry)
                .hasMatch()) {
            return true;
        }
    }
    return false;
}

} // namespace support
