#pragma once

#include <QString>

#include <functional>
#include <memory>

/// Keeps passwords out of files. No call waits for the store. For the GUI thread only.
class LumCredentialStore {
public:
    using Receiver = std::function<void(const QString& password)>;

    /// The desktop's Secret Service. Without one, a write gives a warning and nothing is kept.
    static std::unique_ptr<LumCredentialStore> ofDesktop();

    virtual ~LumCredentialStore() = default;

    /// Calls the receiver if the account has a password: possibly later, but never after the store's end.
    virtual void read(const QString& account, Receiver receiver) = 0;

    /// An empty password removes the account.
    virtual void write(const QString& account, const QString& password) = 0;
};
