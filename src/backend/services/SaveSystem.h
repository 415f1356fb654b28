/*
 * Gives static, typed reads and writes by key, with a fallback for what cannot be read. Types that
 * the store lacks borrow one that it has, booleans an integer and dates a text, so `KeyExists`
 * answers for them too.
 */
#pragma once

#include "base/DateTime.h"

/// Typed access to the device's key-value store, which itself knows only integers, floats and texts.
struct SaveSystem {
    SaveSystem() = delete;

    static int GetInt(const QString& key, int fallback = 0);
    static void SetInt(const QString& key, int value);
    // True is stored as 1; a stored zero or negative number reads as false.
    static bool GetBool(const QString& key, bool fallback = false) { return GetInt(key, fallback) > 0; }
    static void SetBool(const QString& key, bool value) { SetInt(key, value); }
    static float GetFloat(const QString& key, float fallback = 0);
    static void SetFloat(const QString& key, float value);
    static QString GetString(const QString& key, const QString& fallback = {});
    static void SetString(const QString& key, const QString& value);
    static DateTime GetDate(const QString& key, DateTime fallback = {});
    static void SetDate(const QString& key, DateTime value);
    static bool KeyExists(const QString& key);
};
