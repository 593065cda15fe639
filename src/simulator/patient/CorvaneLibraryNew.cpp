/*
 * Opens the patient library at run time and finds its functions by name. A call to any entry point
 * goes through the header's `Resolve` to `Symbol`, which runs `Load` first, so callers need not
 * load anything themselves. The opened handle and the found addresses are kept, so later calls
 * skip both searches.
 */
#include "CorvaneLibraryNew.h"

#include <QFile>
#include <QFileInfo>
#include <dlfcn.h>
#include <filesystem>
#include <system_error>

namespace pneumora {

CorvaneLibraryNew::CorvaneLibraryNew(QString libraryFile)
    : m_libraryFile(std::move(libraryFile)) {}

CorvaneLibraryNew& CorvaneLibraryNew::Instance() {
    static CorvaneLibraryNew library(DefaultLibraryFile());
    return library;
}

// The executable's own folder, read from the kernel, so tests without an application object find the
// library too and nothing on the library search path can stand in for it.
QString CorvaneLibraryNew::DefaultLibraryFile() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    const QString folder =
        error ? QStringLiteral(".") : QString::fromStdString(executable.parent_path().string());
    return folder + QLatin1Char('/') + QLatin1String(FileName);
}

void CorvaneLibraryNew::Load() {
    if (m_handle != nullptr) {
        return;
    }
    if (!QFileInfo::exists(m_libraryFile)) {
        throw mdlAPIException(QStringLiteral("Patient library not found: %1").arg(m_libraryFile));
    }
    // `RTLD_NOW` makes an unresolved reference fail here instead of in the middle of a later model
    // call, and `RTLD_LOCAL` keeps the library's symbols out of the lookup for libraries loaded
    // afterwards.
    m_handle = dlopen(QFile::encodeName(m_libraryFile).constData(), RTLD_NOW | RTLD_LOCAL);
    if (m_handle == nullptr) {
        // The handle is still null when this is raised, so the next call tries to open the file
        // again.
        throw mdlAPIException(QStringLiteral("Patient library %1 could not be loaded: %2")
                                  .arg(m_libraryFile, QString::fromLocal8Bit(dlerror())));
    }
}

void* CorvaneLibraryNew::Symbol(const char* name) {
    Load();
    void* address = dlsym(m_handle, name);
    if (address == nullptr) {
        throw mdlAPIException(QStringLiteral("Patient library %1 has no entry point %2")
                                  .arg(m_libraryFile, QLatin1String(name)));
    }
    return address;
}

} // namespace pneumora
