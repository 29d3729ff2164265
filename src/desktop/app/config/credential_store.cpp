/*
 * Stores passwords through QtKeychain jobs, which finish later in the event loop, while a marker
 * per account in QSettings tells whether asking the keyring is worthwhile. A write sets or removes
 * the marker at once and then starts its job; a read without a marker ends without calling the
 * receiver. Two context objects limit the life of the callbacks, one for reads and one for writes.
 */
#include "desktop/app/config/credential_store.h"

#include <QEventLoop>
#include <QSettings>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace {

const QString service = QStringLiteral("Lumetra");

/// The setting that says whether an account was ever stored. Users without passwords are thus never asked to unlock
/// their keyring.
QString markerOf(const QString& account)
{
    return "LumCredentialStore." + account;
}

class Keychain final : public LumCredentialStore {
public:
    /// Gives the writes of the last save a moment to arrive.
    ~Keychain() override
    {
        using namespace std::chrono_literals;
        // Reads are cut off first, since the event loop below would otherwise still hand a
        // finished read to its receiver while the store is being destroyed.
        reads_.reset();
        if (pendingWrites_ > 0) {
            QTimer::singleShot(3s, &lastWrites_, &QEventLoop::quit);
            lastWrites_.exec(QEventLoop::ExcludeUserInputEvents);
        }
    }

    void read(const QString& account, Receiver receiver) override
    {
        if (!QSettings().contains(markerOf(account)))
            return;
        auto* job = new QKeychain::ReadPasswordJob(service);
        QObject::connect(job, &QKeychain::Job::finished, reads_.get(), [job, receiver] {
            if (job->error() == QKeychain::NoError)
                receiver(job->textData());
        });
        job->setKey(account);
        job->start();
    }

    void write(const QString& account, const QString& password) override
    {
        if (password.isEmpty()) {
            QSettings().remove(markerOf(account));
            startWrite(new QKeychain::DeletePasswordJob(service), account);
        } else {
            QSettings().setValue(markerOf(account), true);
            auto* job = new QKeychain::WritePasswordJob(service);
            job->setTextData(password);
            startWrite(job, account);
        }
    }

private:
    void startWrite(QKeychain::Job* job, const QString& account)
    {
        ++pendingWrites_;
        // The loop is the context, so a job that outlasts the wait in the destructor no longer
        // reaches `this`. With two writes open the count goes 2, 1, 0, and the job that reaches 0
        // ends the wait. Deleting an entry that does not exist counts as success.
        QObject::connect(job, &QKeychain::Job::finished, &lastWrites_, [this, job] {
            if (job->error() != QKeychain::NoError && job->error() != QKeychain::EntryNotFound)
                qWarning("The %s password is kept only until Lumetra ends: %s", qUtf8Printable(job->key()),
                         qUtf8Printable(job->errorString()));
            if (--pendingWrites_ == 0)
                lastWrites_.quit();
        });
        job->setKey(account);
        job->start();
    }

    /// The context of the receivers. Jobs delete themselves.
    std::unique_ptr<QObject> reads_ = std::make_unique<QObject>();
    QEventLoop lastWrites_;
    int pendingWrites_ = 0;
};

} // namespace

std::unique_ptr<LumCredentialStore> LumCredentialStore::ofDesktop()
{
    return std::make_unique<Keychain>();
}
