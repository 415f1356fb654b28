/*
 * Builds rows whose load and save callbacks read and write one named setting of LocalUser. The
 * callbacks capture the setting's name by value, so a spec stays valid after the call that made
 * it. They use LocalUser::Instance without a null check, so it must exist before a row is loaded
 * or saved.
 */
#include "ui/widgets/settings/SettingsTable.h"

#include "model/user/LocalUser.h"

SettingSpec SwitchSetting(const QString& key, const QString& title, const QString& setting, const QString& hint,
                          const QStringList& labels)
{
    SettingSpec spec{.key = key, .title = title, .hint = hint, .labels = labels};
    spec.load = [setting](SettingRow& row) { row.ShowSwitch(LocalUser::Instance->Setting(setting).toBool()); };
    spec.save = [setting](SettingRow& row, SettingsScreen&) {
        LocalUser::Instance->SetSetting(setting, row.MyBoolIndicator->IsOn());
    };
    return spec;
}

SettingSpec TextSetting(const QString& key, const QString& title, const QString& setting, const QString& message,
                        const QStringList& labels)
{
    SettingSpec spec{.key = key, .title = title, .message = message, .labels = labels};
    // With labels the kind keeps its default, Options, so the text is chosen instead of typed.
    if (labels.isEmpty())
        spec.kind = SettingRow::FieldType::String;
    spec.load = [setting](SettingRow& row) {
        const QString text = LocalUser::Instance->Setting(setting).toString();
        // A stored text that is not among the row's options gives -1 here, while the row still
        // receives the text itself.
        row.SelectedOption = int(row.OptionLables.indexOf(text));
        row.StringResult(text);
    };
    spec.save = [setting](SettingRow& row, SettingsScreen&) {
        LocalUser::Instance->SetSetting(setting, row.GetValue());
    };
    return spec;
}

SettingSpec IntSetting(const QString& key, const QString& title, const QString& setting, const QString& message,
                       const QString& unit, const QString& hint)
{
    SettingSpec spec{
        .key = key, .title = title, .hint = hint, .kind = SettingRow::FieldType::Int, .message = message, .unit = unit};
    spec.load = [setting](SettingRow& row) { row.IntResult(LocalUser::Instance->Setting(setting).toInt()); };
    spec.save = [setting](SettingRow& row, SettingsScreen&) {
        LocalUser::Instance->SetSetting(setting, row.GetIntValue());
    };
    return spec;
}

SettingSpec AfterSave(SettingSpec spec, std::function<void(SettingsScreen&)> step)
{
    // The earlier step is copied before the member is overwritten, so steps chain in order:
    // AfterSave(AfterSave(spec, a), b) runs a, then b.
    spec.changed = [changed = spec.changed, step](SettingsScreen& screen) {
        if (changed)
            changed(screen);
        step(screen);
    };
    return spec;
}
