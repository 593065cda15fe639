/*
 * Looks up the preferences panel's controls and keeps them in one cache shared by all lookups. A
 * control is found by its element name, a tab by its type, and the parts of a weaning-trial item
 * by a search inside that item.
 */
#include "PreferencesPanel.h"

#include "ElementQuery.h"
#include "PneumoraButton.h"
#include "PneumoraSlider.h"

namespace pneumora {

QQuickItem* PreferencesPanel::find(const QString& key, const std::function<QQuickItem*()>& search) {
    QPointer<QQuickItem>& cached = _controls[key];
    // A destroyed or unfound control reads as null and is searched for again.
    if (cached.isNull()) {
        cached = search ? search() : platform::findFirst(this, platform::ElementQuery{key, {}, {}});
    }
    return cached.data();
}

// The class name serves only as the cache key; the search goes by type.
template <typename T> T* PreferencesPanel::tab() {
    return qobject_cast<T*>(find(QString::fromLatin1(T::staticMetaObject.className()),
                                 [this] { return static_cast<QQuickItem*>(platform::findFirst<T>(this)); }));
}

// The template is defined in this file, so a further tab type used elsewhere needs its own line
// here to link.
template VentilatorProfileTab* PreferencesPanel::tab<VentilatorProfileTab>();
template LocationSettingsTab* PreferencesPanel::tab<LocationSettingsTab>();
template ReportBugTab* PreferencesPanel::tab<ReportBugTab>();
template UserProfileTab* PreferencesPanel::tab<UserProfileTab>();

PneumoraSlider* PreferencesPanel::sbtSlider(SbtSetting setting) {
    const QString& item = kSbtItemNames.at(static_cast<std::size_t>(setting));
    return qobject_cast<PneumoraSlider*>(find(item + QStringLiteral("/slider"), [this, &item] {
        return static_cast<QQuickItem*>(platform::findFirst<PneumoraSliderInt>(
            platform::findFirst(this, platform::ElementQuery{item, {}, {}})));
    }));
}

// The item prefix keeps the labels of different items apart in the cache.
QQuickItem* PreferencesPanel::sbtMinLabel(SbtSetting setting) {
    const QString& item = kSbtItemNames.at(static_cast<std::size_t>(setting));
    return find(item + QStringLiteral("/min"), [this, &item] {
        return platform::findFirst(platform::findFirst(this, platform::ElementQuery{item, {}, {}}),
                                   platform::ElementQuery{QStringLiteral("LabelLimitMin"), {}, {}});
    });
}

QQuickItem* PreferencesPanel::sbtMaxLabel(SbtSetting setting) {
    const QString& item = kSbtItemNames.at(static_cast<std::size_t>(setting));
    return find(item + QStringLiteral("/max"), [this, &item] {
        return platform::findFirst(platform::findFirst(this, platform::ElementQuery{item, {}, {}}),
                                   platform::ElementQuery{QStringLiteral("LabelLimitMax"), {}, {}});
    });
}

} // namespace pneumora
