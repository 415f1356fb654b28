// The half of `Server` that finds and deletes objects and calls cloud functions.

#include "backend/records/FieldConversion.h"
#include "backend/records/OwedChanges.h"
#include "backend/records/Server.h"
#include "backend/records/TimeSlice.h"
#include "backend/rest/ParseCloud.h"
#include "backend/rest/ParseQuery.h"
#include "backend/rest/ParseUser.h"
#include "base/Json.h"
#include "base/Log.h"
#include "device/Device.h"

namespace {

// The limit for one query. A deletion by query therefore removes at most 10000 objects per call,
// and a caller with more has to repeat it.
constexpr int MostResults = 10000;

// A null value gets here only with NotEqual, since ApplyQueryPairs turns it away for the other
// comparisons.
void AddCondition(ParseQuery& query, const QueryPair& pair, const ParseValue& value)
{
    using Type = QueryPair::QueryType;
    switch (pair.EvalType) {
    case Type::Equals:
        query.WhereEqualTo(pair.Field, value);
        break;
    case Type::Greater:
        query.WhereGreaterThan(pair.Field, value);
        break;
    case Type::Less:
        query.WhereLessThan(pair.Field, value);
        break;
    case Type::GreaterOrEqual:
        query.WhereGreaterThanOrEqualTo(pair.Field, value);
        break;
    case Type::LessOrEqual:
        query.WhereLessThanOrEqualTo(pair.Field, value);
        break;
    case Type::NotEqual:
        query.WhereNotEqualTo(pair.Field, value);
        break;
    case Type::Contains:
        if (const auto* text = value.As<QString>())
            query.WhereContains(pair.Field, *text);
        else
            Log::Error(Log::Sync, "SERVER: Unable to run 'Contains' query on non-string values!");
        break;
    }
}

// An object the backend does not know counts as deleted, so repeating a delete whose reply was
// lost ends in success.
bool ObjectIsGone(const ResponsePromise& deletion)
{
    return !deletion.IsFaulted() || deletion.Result().ErrorCode() == ParseErrorCode::ObjectNotFound;
}

} // namespace

QueryPair QueryPair::OwnedByCurrentUser()
{
    // The user is read when the pair is made, not when the query is sent. With nobody signed in
    // the operand is a null object, which ApplyQueryPairs refuses for Equals, so the query fails
    // instead of running without an owner.
    return {"Owner", ParseObjectPtr(Server::CurrentUser())};
}

bool Server::ApplyQueryPairs(const QueryPairs& pairs, ParseQuery& query) const
{
    // Conditions are added as the pairs are read. After a false result the query may hold the
    // first few of them and has to be thrown away, as its callers do.
    for (const QueryPair& pair : pairs) {
        ParseValue value;
        if (const auto* plain = std::get_if<FieldValue>(&pair.Value)) {
            value = ToBackendValue(*plain);
        } else if (const auto* object = std::get_if<ObjectPtr>(&pair.Value)) {
            // An object without an id leaves the value null, and the test further down decides
            // whether that is acceptable.
            if (*object && !(*object)->ObjectId().isEmpty())
                value = *object;
        } else if (const RecordPtr& record = std::get<RecordPtr>(pair.Value)) {
            // A record that has no id yet ends the query even for NotEqual, while a null record
            // only leaves the value null.
            if (record->KnownServerID().isEmpty()) {
                Log::Error(Log::Sync, "ERROR: Trying to find a query on a new SyncObject. It's not going to work.");
                return false;
            }
            value = ParseObject::CreateWithoutData(record->ServerClassName(), record->KnownServerID());
        }
        // NotEqual with null is a real question, namely whether the field holds something. Equals
        // with null mostly means that the object to compare with is missing, so "Owner equals
        // nobody" is stopped here.
        if (value.IsNull() && pair.EvalType != QueryPair::QueryType::NotEqual) {
            Log::Debug(Log::Sync, pair.Field + " query doesn't have a corresponding ParseObject.");
            return false;
        }
        AddCondition(query, pair, value);
    }
    return true;
}

void Server::FindObjectByField(const QString& className, const QString& field, QueryPair::Operand value,
                               QueryCompleteCallback callback)
{
    FindObjectByField(className, {QueryPair{field, std::move(value)}}, std::move(callback));
}

void Server::FindObjectByField(const QString& className, QueryPairs pairs, QueryCompleteCallback callback)
{
    ParseQuery query(className);
    // Without a network this fails at once, and the callback then runs before the function
    // returns. Callers must be ready for that.
    if (Device::Instance().IsReachable() && ApplyQueryPairs(pairs, query))
        Find(query.Limit(MostResults).OrderByDescending("createdAt"), std::move(callback));
    else
        callback({}, true);
}

void Server::FindClassByOwner(const QString& className, QueryCompleteCallback callback)
{
    FindObjectByField(className, {QueryPair::OwnedByCurrentUser()}, std::move(callback));
}

void Server::FindAllPublicObjects(const QString& className, QueryCompleteCallback callback, DateTime updatedAfter)
{
    // Goes straight to Find without asking for the network, so being offline shows as a failed
    // request. No order is requested for the results.
    Find(ParseQuery(className).Limit(MostResults).WhereGreaterThanOrEqualTo("updatedAt", updatedAfter),
         std::move(callback));
}

Routine Server::Find(ParseQuery query, QueryCompleteCallback callback)
{
    const QString className = query.QueryClass;
    // Read before the request goes out. If it is 2 here and ForgetClass makes it 3 during the
    // wait, the answer is dropped and the callback gets an empty list marked as failed.
    const int timesForgotten = m_timesForgotten.value(className);
    const ResponsePromise request = query.FindAsync();
    co_await request;
    const ResponseHelper& reply = request.Result();
    // A failed request and a reply that carries no result count both end as nullopt. A count of 0
    // is a success with an empty list.
    const std::optional<size_t> count = request.IsFaulted() ? std::nullopt : reply.ResultCount();
    if (!count) {
        Log::Debug(Log::Sync, className + " query failed with error " + reply.Error());
        callback({}, true);
        co_return;
    }

    // An answer to a question asked before a log-out is about an account that is gone.
    const auto isCurrent = [&] { return timesForgotten == m_timesForgotten.value(className); };
    QStringList ids;
    TimeSlice slice;
    // The count is compared again on every round because the loop pauses between frames. The check
    // comes first after a pause, so no object of a forgotten class is put back into the cache that
    // ForgetClass has emptied.
    for (size_t index = 0; index < *count && isCurrent(); ++index) {
        const ObjectPtr object = reply.ResultAt(className, index);
        const QString id = object->ObjectId();
        // A query may have been answered before a delete made on this device arrived, so such ids
        // are left out of both the list and the cache.
        if (!id.isEmpty() && !m_deletions->WasDeleted(id)) {
            ids.append(id);
            AddCachedServerObject(object);
        }
        // Reading thousands of results in one go would hold up the frame, so the work stops when
        // its slice is used up and goes on in a later one.
        if (slice.StepAndCheck()) {
            co_await NextFrameSoon();
            slice.Restart();
        }
    }
    // Comes after the last ResultAt, which still needs the body.
    reply.ReleaseBodyElsewhere();
    // If the class was forgotten halfway, the ids gathered so far are dropped too, so callers
    // don't receive part of an old answer.
    callback(isCurrent() ? ids : QStringList(), !isCurrent());
}

void Server::DeleteObject(const RecordPtr& record)
{
    if (!record)
        return;
    // The id and the linked object have to be read before Unlink and ForgetServerID remove them.
    // With an id the delete is sent when the network allows; without one, an object still being
    // created is deleted once it exists; a record with neither is only unlinked.
    const QString id = record->KnownServerID();
    Log::Debug(Log::Sync, "Deleting " + id);
    if (!id.isEmpty())
        m_deletions->DeleteWhenReachable(ParseObject::CreateWithoutData(record->ServerClassName(), id));
    else if (const ObjectPtr beingCreated = LinkedObject(*record))
        m_deletions->DeleteOnceCreated(beingCreated);
    Unlink(record);
    record->ForgetServerID();
}

void Server::DeleteObject(const RecordPtr& record, NetworkOperationResult callback)
{
    if (record)
        DeleteAndWait(record, std::move(callback));
    else
        callback(false);
}

Routine Server::DeleteAndWait(RecordPtr record, NetworkOperationResult callback)
{
    // Without an id there is nothing to wait for: the other DeleteObject deals with a creation
    // that may be under way, and success is reported at once.
    const QString id = record->KnownServerID();
    if (id.isEmpty()) {
        DeleteObject(record);
        callback(true);
        co_return;
    }
    const ObjectPtr object = ParseObject::CreateWithoutData(record->ServerClassName(), id);
    const ResponsePromise deletion = object->DeleteAsync();
    co_await deletion;
    // The record keeps its link and id until the backend has answered. After a failure it is as it
    // was, and the caller can try again.
    const bool gone = ObjectIsGone(deletion);
    if (gone) {
        m_deletions->Deleted(id);
        Unlink(record);
        record->ForgetServerID();
    } else {
        Log::Debug(Log::Sync, "Network error deleting object");
    }
    callback(gone);
}

void Server::DeleteObjectsInQuery(const QString& className, QueryPairs pairs, NetworkOperationResult callback)
{
    ParseQuery query(className);
    // The network is not tested here, unlike in FindObjectByField, because DeleteFound waits for
    // it. Offline, the callback therefore comes only after the connection is back.
    if (ApplyQueryPairs(pairs, query))
        DeleteFound(query.Limit(MostResults), std::move(callback));
    else
        callback(false);
}

Routine Server::DeleteFound(ParseQuery query, NetworkOperationResult callback)
{
    const QString className = query.QueryClass;
    co_await UntilReachable();
    Log::Debug(Log::Sync, "Running Query");
    const ResponsePromise request = query.FindAsync();
    co_await request;
    if (request.IsFaulted()) {
        Log::Debug(Log::Sync, className + " query failed with error " + request.Result().Error());
        callback(false);
        co_return;
    }

    // Only the ids are read from the reply, as a delete needs no other fields. When nothing was
    // found the loop below does not run, and the result is success.
    std::vector<ObjectPtr> objects;
    for (const Json& result : JsonMember(request.Result().Body(), "results"))
        objects.push_back(ParseObject::CreateWithoutData(className, JsonText(result, "objectId")));
    // One batch after the other, in the order found: the backend runs the requests of one batch all at once.
    for (size_t first = 0; first < objects.size(); first += ParseObject::MostInBatch) {
        // The end is capped for the last batch. If a batch held 50, then 120 objects would go as 0
        // to 50, 50 to 100 and 100 to 120.
        const size_t end = std::min(objects.size(), first + ParseObject::MostInBatch);
        const std::vector<ObjectPtr> batch(objects.begin() + ptrdiff_t(first), objects.begin() + ptrdiff_t(end));
        const ResponsePromise deletion = ParseObject::DeleteAllAsync(batch);
        co_await deletion;
        // A batch request can succeed while a delete inside it fails, so both are tested. A
        // failure stops the run; the batches before it stay deleted and have been reported to
        // m_deletions, while no object of the failed batch is.
        if (deletion.IsFaulted() || !deletion.Result().BatchDeleted()) {
            Log::Debug(Log::Sync, className + " delete failed with error " + deletion.Result().Error());
            callback(false);
            co_return;
        }
        for (const ObjectPtr& object : batch)
            m_deletions->Deleted(object->ObjectId());
    }
    Log::Debug(Log::Sync, "Deletion complete");
    callback(true);
}

void Server::RunCustomFunction(const QString& function, const Parameters& parameters, NetworkStringResult callback)
{
    // Only the text is passed on, so a caller that has to show a refusal needs CallFunction
    // instead.
    CallFunction(function, parameters, {this, [callback](const FunctionReply& reply) { callback(reply.text); }});
}

void Server::CallFunction(const QString& function, const Parameters& parameters, FunctionReplyResult callback)
{
    // The backend's code for a request beyond what an account or an address may ask for.
    constexpr int64_t beyondAllowance = 155;
    ParseMap values;
    for (const auto& [name, value] : parameters)
        values.Set(name, ToBackendValue(value));
    ParseCloud::CallFunctionAsync(function, values)
        .Then(this,
              [callback](const ResponseHelper& reply) {
                  callback({reply.TextResult(), {}});
              })
        .Catch(this, [callback](const ResponseHelper& reply) {
            // The error text is handed over for this one code, because it is meant to be read by
            // the person. For other errors it stays empty, which marks an ordinary failure.
            callback({{}, reply.StatusCode == beyondAllowance ? reply.ErrorString.trimmed() : QString()});
        });
}

void Server::RunCustomQuery(const QString& function, const RecordPtr& request, QueryCompleteCallback callback)
{
    ParseMap parameters;
    if (request) {
        // This only warns; the function is called all the same, with whatever id the request has.
        if (!KnownObject(*request))
            Log::Warning(Log::Sync, function + " is being called with a null requestObject!");
        parameters.Set("object", request->ServerID());
    }
    Log::Debug(Log::Sync, "Calling function " + function);
    // Finally runs after success and failure alike, so the reply itself has to show which it was:
    // an empty result or one that is no list counts as failed, while an empty list succeeds with
    // no ids.
    ParseCloud::CallFunctionAsync(function, parameters).Finally(this, [this, callback](const ResponseHelper& reply) {
        const auto objects = reply.RawResult.isEmpty() ? std::nullopt : reply.ListResults({});
        if (!objects) {
            Log::Debug(Log::Sync, reply.Error());
            return callback({}, true);
        }
        QStringList ids;
        for (const ObjectPtr& object : *objects) {
            ids.append(object->ObjectId());
            AddCachedServerObject(object);
        }
        callback(ids, false);
    });
}

void Server::ReportNetworkError(const QString& text)
{
    const auto report = std::make_shared<ParseObject>("ErrorReport");
    report->Set("Build", Device::Instance().OperatingSystem());
    report->Set("Error", text);
    // Errors can occur before anyone has signed in, so the report goes out without an Owner then.
    // It is sent once, and its outcome is not looked at.
    if (const ParseUserPtr user = CurrentUser())
        report->Set("Owner", user);
    report->SaveAsync();
}
