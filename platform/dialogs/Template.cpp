/*
 * Turns the bytes of a compiled dialog template into a frame and its items, in one forward pass of
 * a reader that the helpers share. The first double word chooses between the extended and the
 * plain layout, and that choice goes to each helper whose fields differ. Fields have no offsets of
 * their own, so even unused ones must be read, and in order. Reads are not checked singly: the
 * reader is asked for failure after the header and after each item, and one bad item refuses the
 * whole template.
 */
#include "dialogs/Template.h"

#include "system/ByteReader.h"
#include "system/Text.h"

#include <host/ResourceStyles.h>

namespace host {
namespace {

constexpr std::uint32_t kExtendedSignature = 0xFFFF0001;
constexpr std::uint16_t kOrdinalMark = 0xFFFF;
constexpr std::size_t kHelpIdSize = 4;
constexpr std::size_t kExtendedStyleSize = 4;

enum ClassOrdinal { ButtonClass = 0x80, EditClass = 0x81, StaticClass = 0x82, ListClass = 0x83, ComboClass = 0x85 };

/// Menus, classes and titles are given by number or by text.
struct Name {
    int ordinal = 0;
    std::wstring text;
};

Name readName(ByteReader& reader)
{
    // Looks ahead through a copy, because text has no mark before it and must still be read from
    // its first character.
    if (ByteReader(reader).word() != kOrdinalMark)
        return {0, reader.terminatedText()};
    reader.word();
    return {reader.word(), {}};
}

DialogRect readRect(ByteReader& reader)
{
    const auto next = [&] { return static_cast<std::int16_t>(reader.word()); };
    // A braced list is evaluated from left to right, so the four words are taken in file order.
    // They are signed: 0xFFFF is -1.
    return {next(), next(), next(), next()};
}

ControlKind buttonKind(std::uint32_t style)
{
    switch (style & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
        return ControlKind::CheckBox;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        return ControlKind::RadioButton;
    case BS_GROUPBOX:
        return ControlKind::GroupBox;
    default:
        return ControlKind::PushButton;
    }
}

ControlKind staticKind(std::uint32_t style)
{
    const std::uint32_t type = style & SS_TYPEMASK;
    return type == SS_ICON || type == SS_BITMAP ? ControlKind::Picture : ControlKind::Label;
}

std::optional<ControlKind> kindOf(const Name& windowClass, std::uint32_t style)
{
    const auto is = [&](ClassOrdinal ordinal, const wchar_t* name) {
        // A name holds either a number or text. With a number the text is empty and matches no
        // class; with text the ordinal is 0, which is no class's number.
        return windowClass.ordinal == ordinal || equalsNoCase(windowClass.text, name);
    };
    if (is(ButtonClass, L"Button"))
        return buttonKind(style);
    if (is(StaticClass, L"Static"))
        return staticKind(style);
    if (is(EditClass, L"Edit"))
        return ControlKind::Edit;
    if (is(ListClass, L"ListBox"))
        return ControlKind::ListBox;
    if (is(ComboClass, L"ComboBox"))
        return ControlKind::ComboBox;
    if (equalsNoCase(windowClass.text, L"" WC_TABCONTROL))
        return ControlKind::Tabs;
    return std::nullopt;
}

std::uint32_t readStyle(ByteReader& reader, bool extended)
{
    if (extended) {
        // The extended layout puts these eight bytes before the style, the plain one puts four
        // after it.
        reader.bytes(kHelpIdSize + kExtendedStyleSize);
        return reader.doubleWord();
    }
    const std::uint32_t style = reader.doubleWord();
    reader.bytes(kExtendedStyleSize);
    return style;
}

void skipFont(ByteReader& reader, bool extended)
{
    reader.word(); // point size
    if (extended)
        reader.doubleWord(); // weight, slant and character set
    readName(reader);
}

std::optional<TemplateItem> readItem(ByteReader& reader, bool extended)
{
    TemplateItem item;
    Control& control = item.control;
    reader.align();
    control.style = readStyle(reader, extended);
    control.rect = readRect(reader);
    // Both widths are sign-extended, so 0xFFFF in a plain template and 0xFFFFFFFF in an extended
    // one both give -1.
    control.id = extended ? static_cast<std::int32_t>(reader.doubleWord()) : static_cast<std::int16_t>(reader.word());
    const std::optional<ControlKind> kind = kindOf(readName(reader), control.style);
    Name title = readName(reader);
    reader.bytes(reader.word()); // creation data
    if (!kind || reader.failed())
        return std::nullopt;

    control.kind = *kind;
    control.text = std::move(title.text);
    control.visible = control.hasStyle(WS_VISIBLE);
    control.enabled = !control.hasStyle(WS_DISABLED);
    // A title given as the words 0xFFFF, 101 leaves the text empty and makes 101 the picture; a
    // title in text leaves 0 here.
    item.pictureId = title.ordinal;
    return item;
}

} // namespace

std::optional<DialogTemplate> parseDialogTemplate(std::string_view bytes)
{
    // Read through a reader of its own: in a plain template these same bytes are the style, and
    // readStyle must still find them.
    const bool extended = ByteReader(bytes).doubleWord() == kExtendedSignature;
    ByteReader reader(bytes);
    if (extended)
        reader.bytes(sizeof kExtendedSignature);

    DialogTemplate dialog;
    dialog.frame.style = readStyle(reader, extended);
    const int itemCount = reader.word();
    dialog.frame.rect = readRect(reader);
    readName(reader); // menu
    readName(reader); // window class
    dialog.frame.text = readName(reader).text;
    // The font is there only with this style. Reading it without the style would eat into the
    // first item.
    if (dialog.frame.hasStyle(DS_SETFONT))
        skipFont(reader, extended);
    if (reader.failed())
        return std::nullopt;

    for (int i = 0; i < itemCount; ++i) {
        std::optional<TemplateItem> item = readItem(reader, extended);
        if (!item)
            return std::nullopt;
        dialog.items.push_back(std::move(*item));
    }
    return dialog;
}

} // namespace host
