/*
 * Hands secrets to QtKeychain jobs and keeps one password in memory on top of them. Each store
 * call makes its own job, connects a handler and only then starts it; the handler releases the job
 * and, for reads and writes, passes the outcome to the caller's function. RememberedPassword
 * changes its memory copy at once and learns from the store's answer whether the store is
 * available. Its signals report a change of that state and the end of loading.
 */
#include "CredentialStore.h"

#include "WebLog.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QPointer>
#include <qt6keychain/keychain.h>
#include <utility>

namespace pneumora {

namespace {

const QString kService = QStringLiteral("Pneumora");

// Each job answers once and is released by its answer's handler (not by the library), so that nothing
// of it is freed while its handler still runs.
template <typename Job> Job* makeJob(const QString& name) {
    auto* job = new Job(kService);
    job->setAutoDelete(false);
    job->setInsecureFallback(false);
    job->setKey(name);
    return job;
}

const QString kNoSecretService = QStringLiteral("no secret service on the session bus");

} // namespace

// The static's lambda runs on the first call only, so a secret service that appears or goes away
// later in the run is not noticed. A failed bus query also counts as unavailable, because the
// reply's value is then false.
bool KeychainCredentialStore::SecretServiceAvailable() {
    // Without a session bus or a secret service on it nothing can hold a secret; the credential store's
    // library is then not asked at all.
    static const bool available = [] {
        // No session bus address, no session bus: it is not started just for this.
        if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
            return false;
        }
        QDBusConnection bus = QDBusConnection::sessionBus();
        const QDBusConnectionInterface* names = bus.isConnected() ? bus.interface() : nullptr;
        if (names == nullptr) {
            return false;
        }
        // A running one only: a secret service is not started on the user's behalf.
        return names->isServiceRegistered(QStringLiteral("org.freedesktop.secrets")).value();
    }();
    return available;
}

// Without a secret service done is called before Write returns; otherwise it is called later, from
// the job's finished signal. Callers must cope with both orders.
void KeychainCredentialStore::Write(const QString& name, const QString& secret,
                                    std::function<void(bool, QString)> done) {
    if (!SecretServiceAvailable()) {
        done(false, kNoSecretService);
        return;
    }
    auto* job = makeJob<QKeychain::WritePasswordJob>(name);
    job->setTextData(secret);
    QObject::connect(job, &QKeychain::Job::finished, job,
                     [done = std::move(done)](QKeychain::Job* finished) mutable {
                         finished->deleteLater();
                         // Emptying done before the call lets it answer at most once, and an empty
                         // function is skipped.
                         if (auto answer = std::exchange(done, nullptr)) {
                             answer(finished->error() == QKeychain::NoError, finished->errorString());
                         }
                     });
    job->start();
}

void KeychainCredentialStore::Read(const QString& name,
                                   std::function<void(std::optional<QString>, bool)> done) {
    auto* job = makeJob<QKeychain::ReadPasswordJob>(name);
    QObject::connect(
        job, &QKeychain::Job::finished, job, [job, done = std::move(done)](QKeychain::Job*) mutable {
            job->deleteLater();
            const QKeychain::Error error = job->error();
            // A missing entry still proves that a store answered: EntryNotFound gives no secret
            // with true, any other error gives no secret with false.
            const bool available = error == QKeychain::NoError || error == QKeychain::EntryNotFound;
            if (auto answer = std::exchange(done, nullptr)) {
                answer(error == QKeychain::NoError ? std::optional<QString>(job->textData()) : std::nullopt,
                       available);
            }
        });
    job->start();
}

// Nothing reports the outcome: the job deletes itself when finished, whatever its error.
void KeychainCredentialStore::Delete(const QString& name) {
    if (!SecretServiceAvailable()) {
        return;
    }
    auto* job = makeJob<QKeychain::DeletePasswordJob>(name);
    QObject::connect(job, &QKeychain::Job::finished, job, &QObject::deleteLater);
    job->start();
}

RememberedPassword::RememberedPassword(std::shared_ptr<ICredentialStore> store, QObject* parent)
    : QObject(parent)
    , _store(std::move(store)) {}

// A password passed in takes the place of a read: it is in memory before loaded is emitted, though
// its write may still be running. Otherwise loaded waits for the store's answer, and an absent
// secret leaves the memory copy as it was.
void RememberedPassword::Load(const QString& leftInSettings) {
    if (!leftInSettings.isEmpty()) {
        Remember(leftInSettings);
        Q_EMIT loaded();
        return;
    }
    QPointer<RememberedPassword> self(this);
    _store->Read(kPasswordCredential, [self](std::optional<QString> secret, bool available) {
        if (!self) {
            return;
        }
        self->setAvailable(available);
        if (secret) {
            self->_value = *secret;
        }
        Q_EMIT self->loaded();
    });
}

void RememberedPassword::Remember(const QString& password) {
    _value = password;
    // The answer may come after this object is gone, so it is reached through a QPointer; the log
    // line needs no object and is written regardless.
    QPointer<RememberedPassword> self(this);
    _store->Write(kPasswordCredential, password, [self](bool stored, const QString& reason) {
        if (!stored) {
            qCInfo(webLog).noquote() << "The password is not remembered: no credential store (" + reason +
                                            ")";
        }
        if (self) {
            self->setAvailable(stored);
        }
    });
}

void RememberedPassword::Forget() {
    _value.clear();
    _store->Delete(kPasswordCredential);
}

// The flag starts as true, so a first successful answer emits nothing and a first failure does.
void RememberedPassword::setAvailable(bool available) {
    if (_available != available) {
        _available = available;
        Q_EMIT availableChanged();
    }
}

} // namespace pneumora
