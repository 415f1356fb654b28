#pragma once

#include "backend/rest/ParseErrorCode.h"
#include "backend/rest/ParseValue.h"
#include "engine/Callback.h"
#include "engine/Promise.h"

/// The record of one finished request. Copies are cheap.
class ResponseHelper {
public:
    /// The HTTP status after a success; after a failure the "code" of the backend's reply, or 0.
    int64_t StatusCode = 0;
    /// The "error" of the backend's reply to a failed request.
    QString ErrorString;
    /// Why the request failed, in words that are safe to log: an HTTP status line or a network failure.
    QString TransportError;
    bool TimedOut = false;
    /// The body; empty after a failure.
    QByteArray RawResult;
    /// By lower-case name.
    QHash<QByteArray, QByteArray> Headers;

    static ResponseHelper Failure(const QString& transportError);

    QString TextResult() const { return QString::fromUtf8(RawResult); }
    QByteArray GetHeader(const QByteArray& name) const { return Headers.value(name.toLower()); }
    /// Meaningful for a failed request only.
    ParseErrorCode ErrorCode() const { return ToParseErrorCode(StatusCode); }
    /// `ErrorString`, or `TransportError` when the backend gave none.
    QString Error() const { return ErrorString.isEmpty() ? TransportError : ErrorString; }
    /// For diagnostics; without the body.
    QString ToString() const;

    /// The body, parsed once; null when it is not JSON.
    const Json& Body() const;
    /// Lets go of the parsed body on another thread, as a long one was parsed there: freeing a page of records takes
    /// the window's thread milliseconds. A copy of the reply that still holds it keeps it.
    void ReleaseBodyElsewhere() const;

    /// The objects of a query reply; nothing when "results" is not an array.
    template <class T = ParseObject>
    std::optional<std::vector<std::shared_ptr<T>>> ListResults(const QString& className) const
    {
        const std::optional<size_t> count = ResultCount();
        if (!count)
            return std::nullopt;
        std::vector<std::shared_ptr<T>> objects;
        for (size_t index = 0; index < *count; ++index)
            objects.push_back(ResultAt<T>(className, index));
        return objects;
    }

    // The same, object by object, for decoding a long reply in slices.
    std::optional<size_t> ResultCount() const;
    template <class T = ParseObject>
    std::shared_ptr<T> ResultAt(const QString& className, size_t index) const
    {
        auto object = std::make_shared<T>();
        FillFromResult(*object, className, index);
        return object;
    }

    /// The object of a single-object reply, or null.
    template <class T = ParseObject>
    std::shared_ptr<T> Result(const QString& className) const
    {
        auto object = std::make_shared<T>();
        return FillFromBody(*object, className) ? object : nullptr;
    }

    /// The reply's "count".
    int IntResult() const;
    /// Whether every operation of a batch reply succeeded or found its object already gone.
    bool BatchDeleted() const;

private:
    void FillFromResult(ParseObject& object, const QString& className, size_t index) const;
    bool FillFromBody(ParseObject& object, const QString& className) const;

    mutable std::shared_ptr<const Json> m_body;
};

using ResponsePromise = Promise<ResponseHelper>;
/// Gets the reply's text, or "error " and the reason.
using StringResultDelegate = Callback<void(QString result)>;
using BoolResultDelegate = Callback<void(bool success)>;
