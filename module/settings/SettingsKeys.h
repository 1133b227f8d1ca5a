// Which field of a record lies under which key of a section, said once for both loading and saving:
//
//     SettingsKeys WallSettings::keys()
//     {
//         return {DialogSettingsSection::KabeSet, {{L"CreateLayer", CreateLayer}, {L"EnvFlg", EnvFlg}}};
//     }
#pragma once

#include "settings/DialogSettings.h"

#include <functional>
#include <type_traits>
#include <vector>

// It refers to the fields, so it is made, used and dropped: `settings.keys().load()`.
class SettingsKeys {
public:
    class Key {
    public:
        Key(const wchar_t* name, CString& field);
        Key(const wchar_t* name, double& field);
        Key(const wchar_t* name, int& field);
        Key(const wchar_t* name, bool& field);

        // Stored as its number. The file can hold any number, so the field may come to hold one without a name.
        template <class Enum, class = std::enable_if_t<std::is_enum_v<Enum>>>
        Key(const wchar_t* name, Enum& field)
            : m_load([name, &field](DialogSettingsSection section) {
                  int number = static_cast<int>(field);
                  DialogSettings::readInt(section, name, number);
                  field = static_cast<Enum>(number);
              }),
              m_save([name, &field](DialogSettingsSection section) {
                  return DialogSettings::writeInt(section, name, static_cast<int>(field));
              })
        {}

    private:
        friend class SettingsKeys;

        std::function<void(DialogSettingsSection)> m_load;
        std::function<bool(DialogSettingsSection)> m_save;
    };

    SettingsKeys(DialogSettingsSection section, std::vector<Key> keys) : m_section(section), m_keys(std::move(keys)) {}

    // As DialogSettings reads: a missing text or number becomes empty or 0, and a missing flag stays as it is.
    void load() const;
    // Writes every key, and says whether all could be written.
    bool save() const;

private:
    DialogSettingsSection m_section;
    std::vector<Key> m_keys;
};
