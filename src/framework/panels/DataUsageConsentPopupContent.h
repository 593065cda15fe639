#pragma once

#include "UIElement.h"

#include <QPointer>
#include <QUrl>
#include <functional>

namespace pneumora {

class PneumoraButton;

// The body of the data-usage consent popup: "ButtonPrivacy" opens the privacy policy and "ButtonEula"
// the licence agreement in the system browser. Wired only while the body is in a window.
class DataUsageConsentPopupContent : public platform::UIElement {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl privacyPolicyUrl MEMBER privacyPolicyUrl NOTIFY urlsChanged)
    Q_PROPERTY(QUrl eulaUrl MEMBER eulaUrl NOTIFY urlsChanged)

public:
    explicit DataUsageConsentPopupContent(QQuickItem* parent = nullptr);

    QUrl privacyPolicyUrl;
    QUrl eulaUrl;
    // Opens a page; the system browser when not set.
    std::function<void(const QUrl&)> openPage;

    PneumoraButton* PrivacyButton() const { return _buttonPrivacy; }
    PneumoraButton* EulaButton() const { return _buttonEula; }

Q_SIGNALS:
    void urlsChanged();
    // The page that a click opened (after asking the system browser).
    void pageOpened(QUrl url);

private:
    void OnAttached();
    void OnDetached();
    void OnClickPrivacy();
    void OnClickEula();
    void open(const QUrl& url);

    QPointer<PneumoraButton> _buttonPrivacy;
    QPointer<PneumoraButton> _buttonEula;
};

} // namespace pneumora
