/*
 * Connects the popup's two link buttons to their web pages. Entering a window looks the buttons up
 * by name and subscribes to their clicks, leaving it unsubscribes, and both clicks end in open,
 * which filters the address and hands it on.
 */
#include "DataUsageConsentPopupContent.h"

#include "ElementQuery.h"
#include "PneumoraButton.h"

#include <QDesktopServices>

namespace pneumora {

DataUsageConsentPopupContent::DataUsageConsentPopupContent(QQuickItem* parent)
    : UIElement(parent) {
    connect(this, &UIElement::attachedChanged, this, [this] {
        if (isAttached()) {
            OnAttached();
        } else {
            OnDetached();
        }
    });
}

void DataUsageConsentPopupContent::OnAttached() {
    // Drops the subscriptions of an earlier attach first, so that a repeated attach can't make one
    // click open the page twice.
    OnDetached();
    _buttonPrivacy = platform::findFirst<PneumoraButton>(this, QStringLiteral("ButtonPrivacy"));
    _buttonEula = platform::findFirst<PneumoraButton>(this, QStringLiteral("ButtonEula"));
    if (_buttonPrivacy) {
        _buttonPrivacy->clicked().subscribe(this, &DataUsageConsentPopupContent::OnClickPrivacy);
    }
    if (_buttonEula) {
        _buttonEula->clicked().subscribe(this, &DataUsageConsentPopupContent::OnClickEula);
    }
}

void DataUsageConsentPopupContent::OnDetached() {
    if (_buttonPrivacy) {
        _buttonPrivacy->clicked().unsubscribe(this, &DataUsageConsentPopupContent::OnClickPrivacy);
    }
    if (_buttonEula) {
        _buttonEula->clicked().unsubscribe(this, &DataUsageConsentPopupContent::OnClickEula);
    }
}

void DataUsageConsentPopupContent::OnClickPrivacy() {
    open(privacyPolicyUrl);
}

void DataUsageConsentPopupContent::OnClickEula() {
    open(eulaUrl);
}

// An address that was never set has an empty scheme, so its click ends here without a page or a
// signal.
void DataUsageConsentPopupContent::open(const QUrl& url) {
    // Only web pages: the address is a setting, never something to run.
    if (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")) {
        return;
    }
    if (openPage) {
        openPage(url);
    } else {
        QDesktopServices::openUrl(url);
    }
    // Emitted for both ways of opening; it says that the page was asked for, not that a browser
    // showed it.
    Q_EMIT pageOpened(url);
}

} // namespace pneumora
