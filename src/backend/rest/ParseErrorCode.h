#pragma once

#include <QObject>

/// Holds the error codes so that Qt knows their names.
struct ParseErrors {
    Q_GADGET
public:
    enum class Code {
        OtherCause = -1,
        Unknown = 0,
        InternalServerError = 1,
        ServiceUnavailable = 2,
        ClientDisconnected = 3,
        ConnectionFailed = 100,
        ObjectNotFound = 101,
        InvalidQuery = 102,
        InvalidClassName = 103,
        MissingObjectId = 104,
        InvalidFieldName = 105,
        InvalidPointer = 106,
        InvalidJSON = 107,
        CommandUnavailable = 108,
        NotInitialized = 109,
        ObjectTooLarge = 110,
        InvalidLimitError = 111,
        InvalidSkipError = 112,
        OperationForbidden = 113,
        CacheMiss = 114,
        InvalidNestedKey = 115,
        InvalidACL = 116,
        InvalidEmailAddress = 117,
        DuplicateValue = 118,
        InvalidRoleName = 119,
        ReservedValue = 120,
        ExceededCollectionQuota = 121,
        ScriptFailed = 122,
        FunctionNotFound = 123,
        JobNotFound = 124,
        ValidationFailed = 125,
        WebhookError = 126,
        InvalidImageData = 127,
        UnsavedFileError = 128,
        InvalidPushTimeError = 129,
        HostingError = 130,
        InvalidEVentName = 131,
        ClassNotEmpty = 132,
        AppNameInvalid = 133,
        MissingAPIKeyError = 134,
        InvalidAPIKeyError = 135,
        UsernameMissing = 200,
        PasswordMissing = 201,
        UsernameTaken = 202,
        UserEmailTaken = 203,
        UserEmailMissing = 204,
        UserWithEmailNotFound = 205,
        SessionMissing = 206,
        MustCreateUserThroughSignup = 207,
        AccountAlreadyLinked = 208,
        InvalidSessionToken = 209,
    };
    Q_ENUM(Code)
};

/// Why the backend refused a request; `Unknown` when the failure carries no code of the backend.
using ParseErrorCode = ParseErrors::Code;

/// The code with this number, or `Unknown`.
ParseErrorCode ToParseErrorCode(int64_t number);
/// The code's name, such as "UsernameTaken".
QString ToString(ParseErrorCode code);
