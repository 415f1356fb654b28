#pragma once

#include <QCollator>

/// Keys compare as `CompareText` does, and much faster: for sorting long lists.
QCollatorSortKey TextSortKey(const QString& text);
