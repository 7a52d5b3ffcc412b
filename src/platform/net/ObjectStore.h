#pragma once

#include "platform/net/Network.h"

struct StoreAccount {
    /// The host or the address of an S3 service, or the absolute path of a folder to keep the objects in.
    QString endpoint;
    QString region;
    QString accessKey;
    QString secretKey;

    bool isFolder() const { return QDir::isAbsolutePath(endpoint); }
};

/// The store answered, and the answer is no: an unknown key, a denied right, no such object.
class StoreRefusal : public Error {
public:
    explicit StoreRefusal(const QString& message, QString code = {}) : Error(message), code(std::move(code)) {}

    /// The object asked for is not in the bucket.
    bool isMissingObject() const { return code == "NoSuchKey"; }

    /// The store's own word for why, such as "NoSuchKey" or "AccessDenied"; empty when it gave none.
    QString code;
};

/// Buckets of named objects. A store that says no raises a StoreRefusal; one that fails, another Error.
class ObjectStore {
public:
    static std::unique_ptr<ObjectStore> open(const StoreAccount& account, const NetworkOptions& options);
    virtual ~ObjectStore() = default;

    virtual QStringList buckets() const = 0;
    /// The bucket is private.
    virtual void createBucket(const QString& bucket) = 0;
    virtual void put(const QString& bucket, const QString& object, const QByteArray& content) = 0;
    virtual QByteArray get(const QString& bucket, const QString& object) const = 0;
    /// An object that is not there counts as removed.
    virtual void remove(const QString& bucket, const QString& object) = 0;
};
