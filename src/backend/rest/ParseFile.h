#pragma once

#include "backend/rest/ParseObject.h"

/// A block of bytes in the backend's file store; it has a URL once it is uploaded.
class ParseFile : public ParseObject {
public:
    enum class MimeType { Raw = 0, PNG = 1, JPG = 2, Text = 3 };

    QString Filename;
    QByteArray RawData;
    QString MimeString;

    ParseFile() { SetMime(MimeType::Raw); }
    explicit ParseFile(const QString& url) { SetUrl(url); }
    ParseFile(QString filename, QByteArray bytes, MimeType type);
    ParseFile(QString filename, QByteArray bytes, QString mimeString);

    QString Url() const { return Text("url"); }
    void SetUrl(const QString& url) { Set("url", url); }
    /// The name that the backend gave the file: the last path segment of its URL.
    QString RealFilename() const;
    void SetMime(MimeType type);

    QString EndPoint() const override;
    /// A reply without a URL is a failure.
    ResponsePromise SaveAsync() override;
    ResponsePromise DeleteAsync() override;
};

using ParseFilePtr = std::shared_ptr<ParseFile>;
