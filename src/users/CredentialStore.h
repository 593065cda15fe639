#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace pneumora {

// The protected store of the platform for secrets (the remembered password, the tracker's token): the
// desktop's secret service through QtKeychain. There is no plain-text fallback: without a secret service a
// write fails and the secret is simply not kept. Jobs are asynchronous; answers arrive on the main thread.
class ICredentialStore {
public:
    virtual ~ICredentialStore() = default;
    virtual void Write(const QString& name, const QString& secret,
                       std::function<void(bool, QString)> done) = 0;
    // done gets the secret (none when absent) and whether there is a store at all.
    virtual void Read(const QString& name, std::function<void(std::optional<QString>, bool)> done) = 0;
    virtual void Delete(const QString& name) = 0;
};

class KeychainCredentialStore final : public ICredentialStore {
public:
    // Whether the session bus offers a secret service (asked once per run).
    static bool SecretServiceAvailable();

    void Write(const QString& name, const QString& secret, std::function<void(bool, QString)> done) override;
    void Read(const QString& name, std::function<void(std::optional<QString>, bool)> done) override;
    void Delete(const QString& name) override;
};

// The remembered login password: a memory copy for the run (the login reads it back at once) kept in step
// with the credential store under the name "Password". Available tells whether the store took the last
// write: false means the password is not remembered beyond this run.
class RememberedPassword final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool available READ Available NOTIFY availableChanged)

public:
    explicit RememberedPassword(std::shared_ptr<ICredentialStore> store, QObject* parent = nullptr);

    // Reads the stored password into memory; a password that an older version left in the settings
    // store is moved into the credential store and deleted from the settings in any case.
    void Load(const QString& leftInSettings);
    void Remember(const QString& password);
    void Forget();
    const QString& Value() const { return _value; }
    bool Available() const { return _available; }

Q_SIGNALS:
    void availableChanged();
    void loaded();

private:
    void setAvailable(bool available);

    std::shared_ptr<ICredentialStore> _store;
    QString _value;
    bool _available = true;
};

inline const QString kPasswordCredential = QStringLiteral("Password");
inline const QString kTrackerTokenCredential = QStringLiteral("trackerToken");

} // namespace pneumora
