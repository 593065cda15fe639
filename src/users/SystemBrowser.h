#pragma once

#include <QUrl>
#include <functional>

namespace pneumora::SystemBrowser {

// Opens a page in the system's browser, or a mail link in its mail client. Tests put their own opener in
// place, so that a run under test opens nothing; null goes back to the desktop's.
void Open(const QUrl& url);
void SetOpener(std::function<void(const QUrl&)> opener);

} // namespace pneumora::SystemBrowser
