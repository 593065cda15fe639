/*
 * Hands a URL to the replaceable opener if one is set, otherwise to the desktop, and logs each
 * request.
 */
#include "SystemBrowser.h"

#include "WebLog.h"

#include <QDesktopServices>

namespace pneumora::SystemBrowser {

namespace {

std::function<void(const QUrl&)>& opener() {
    // Starts empty, which Open reads as "use the desktop"; being static, it keeps a replacement
    // between calls.
    static std::function<void(const QUrl&)> current;
    return current;
}

} // namespace

void Open(const QUrl& url) {
    qCInfo(webLog).noquote() << "Opening" << url.toString();
    if (opener()) {
        opener()(url);
        return;
    }
    if (!QDesktopServices::openUrl(url)) {
        qCInfo(webLog).noquote() << "No application opened" << url.toString();
    }
}

void SetOpener(std::function<void(const QUrl&)> replacement) {
    opener() = std::move(replacement);
}

} // namespace pneumora::SystemBrowser
