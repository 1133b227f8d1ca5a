#include "settings/SettingsKeys.h"

using Section = DialogSettingsSection;

SettingsKeys::Key::Key(const wchar_t* name, CString& field)
    : m_load([name, &field](Section section) { DialogSettings::readString(section, name, field); }),
      m_save([name, &field](Section section) { return DialogSettings::writeString(section, name, field); })
{}

SettingsKeys::Key::Key(const wchar_t* name, double& field)
    : m_load([name, &field](Section section) { DialogSettings::readDouble(section, name, field); }),
      m_save([name, &field](Section section) { return DialogSettings::writeDouble(section, name, field); })
{}

SettingsKeys::Key::Key(const wchar_t* name, int& field)
    : m_load([name, &field](Section section) { DialogSettings::readInt(section, name, field); }),
      m_save([name, &field](Section section) { return DialogSettings::writeInt(section, name, field); })
{}

SettingsKeys::Key::Key(const wchar_t* name, bool& field)
    : m_load([name, &field](Section section) { DialogSettings::readBool(section, name, field); }),
      m_save([name, &field](Section section) { return DialogSettings::writeBool(section, name, field); })
{}

void SettingsKeys::load() const
{
    for (const Key& key : m_keys)
        key.m_load(m_section);
}

bool SettingsKeys::save() const
{
    bool savedAll = true;
    for (const Key& key : m_keys)
        savedAll &= key.m_save(m_section);
    return savedAll;
}
