#pragma once

#include "backend/records/FieldValue.h"
#include "backend/rest/ParseValue.h"

/// A record's value as a backend object holds it. Files and links need the backend's help, and give none here.
ParseValue ToBackendValue(const FieldValue& value);

/// A backend value as a record holds it, given what the field holds now. A link gives none.
FieldValue ToFieldValue(const ParseValue& value, const FieldValue& current = {});
