/*
 * Feeds small DXF texts to the reader and checks the drawing that comes out, or the line and
 * reason of the fault. The input is mostly written in the short form with bars and read through
 * drawingOf where it must succeed, or through faultIn where the fault is wanted. The checks then
 * look at the objects themselves, or save the drawing again and search its text. Random cases use
 * fixed seeds, so a failure comes back on the next run.
 */
#include "DxfText.h"

#include "database/Access.h"
#include "database/DatabaseParts.h"
#include "database/GroupCodes.h"

#include <host/Blocks.h>
#include <host/Curves.h>
#include <host/SymbolRecords.h>
#include <host/Texts.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <numeric>
#include <random>
#include <set>

namespace {

using testing::HasSubstr;
using testing::StartsWith;

host::Groups firstEntityOf(const AcDbDatabase& database)
{
    const AcDbObjectId id = host::peek<AcDbBlockTableRecord>(database.modelSpaceId())->entityIds().at(0);
    return host::groupsOf(*host::peek(id));
}

std::string header(const std::string& version, const std::string& codePage)
{
    return section("HEADER", "9|$ACADVER|1|" + version + (codePage.empty() ? "" : "|9|$DWGCODEPAGE|3|" + codePage));
}

TEST(Reading, TextsAreDecoded)
{
    struct Case {
        const char* version;
        const char* codePage;
        const char* bytes;
        const wchar_t* text;
    };
    // In the first case the bytes 95 5C are one character of code page 932, so their 5C, a
    // backslash, opens no \U+ escape; likewise the caret in 83 5E belongs to タ and not to a ^J.
    // \U+d842 and \U+DFB7 are the two halves of one character, and \M+1835C gives the 932 bytes 83
    // 5C, which is ソ. An escape that is cut short, or has 9 as its page digit, stays as written.
    // Under AC1032, UTF-8 wins over a declared 932, yet the bytes 95 5C are still read by that
    // page.
    const Case cases[] = {
        {"AC1015", "ANSI_932", "\x95\\U+0041\x83\\\x83^J", L"表U+0041ソタJ"},
        {"AC1009", "dos932", "\x95\\", L"表"},
        {"AC1015", "ANSI_1252", "\xC3\xA9", L"Ã©"},
        {"AC1009", "", "\x95\\\x83\\", L"表ソ"},
        {"AC1009", "", "表ソ", L"表ソ"},
        {"AC1032", "ANSI_932", "表ソ", L"表ソ"},
        {"AC1032", "ANSI_932", "\x95\\", L"表"},
        {"AC1015", "ANSI_1252", "\\U+8868\\U+d842\\U+DFB7\\M+1835C", L"表𠮷ソ"},
        {"AC1015", "ANSI_1252", "\\U+12 \\M+9835C \\M+", L"\\U+12 \\M+9835C \\M+"},
        {"AC1032", "", " m^ 2^Ix^2^ ", L" m^2\tx^2^"},
        // Undeclared: by the bytes, Japanese where they pair, Western where they stand alone.
        {"AC1009", "", "\x8E\xC0\x90\xFC", L"実線"},
        // A lone character whose second byte is ASCII still pairs.
        {"AC1009", "", "\x95\\", L"表"},
        {"AC1009", "", "\x83\\", L"ソ"},
        {"AC1009", "", "W\x94\\1", L"W能1"},
        {"AC1009", "UNDEFINED", "X1\x92\xCA\x82\xE8\x90\x63", L"X1通り芯"},
        {"AC1009", "", "SCHRANKT\xDCR", L"SCHRANKTÜR"},
        {"AC1009", "", "77\xB0", L"77°"},
        {"AC1009", "", "ABC\xC4\xDC\xD6", L"ABCÄÜÖ"},
        {"AC1009", "", "\xB6\xDE\xD7\xBD", L"ｶﾞﾗｽ"},
        {"AC1009", "ANSI_932", "SCHRANKT\xDCR", L"SCHRANKTﾜR"},
    };
    for (const Case& c : cases) {
        const auto drawing = drawingOf(header(c.version, c.codePage) +
                                       section("ENTITIES", std::string("0|TEXT|10|0|20|0|40|1|1|") + c.bytes));
        EXPECT_EQ(host::GroupList(firstEntityOf(*drawing)).text(1), c.text);
    }
}

TEST(Reading, ATextThatNamesNoStyleIsInTheStandardOne)
{
    for (const char* kind : {"TEXT", "MTEXT"}) {
        const auto drawing = drawingOf(section("ENTITIES", std::string("0|") + kind + "|10|0|20|0|40|150|1|居間"));
        const AcDbObjectId id = host::peek<AcDbBlockTableRecord>(drawing->modelSpaceId())->entityIds().at(0);
        // peek gives null for an object of another class, so just one of these two pointers is
        // set.
        const auto* text = host::peek<AcDbText>(id);
        const auto* mtext = host::peek<AcDbMText>(id);
        const AcDbObjectId style = text ? text->textStyle() : mtext->textStyle();
        ASSERT_TRUE(host::peek<AcDbTextStyleTableRecord>(style)) << kind;
        EXPECT_EQ(std::wstring(host::peek<AcDbTextStyleTableRecord>(style)->name()), L"Standard") << kind;
    }
}

// A drawing that declares no code page, of one text: generated names of rooms and doors, Japanese or Western.
TEST(Reading, AnUndeclaredCodePageIsToldByTheText)
{
    const std::wstring kana = L"あいうかきくさしすたちつなにぬはひふまみむやゆよらりるわをんアイウカキクサシスタチツ";
    const std::wstring kanji = L"壁柱通芯実線建具部屋面積床階段窓扉玄関台所浴室寝室納戸廊下";
    const std::wstring accented = L"ÄÖÜäöüßéèàçñ";
    const std::wstring ascii = L"ABCDEFGHKLMNRSTWabcdefghiklmnorstuw0123456789";
    std::mt19937 random(7);
    const auto pick = [&](const std::wstring& from) { return from[random() % from.size()]; };
    for (int round = 0; round < 200; ++round) {
        const bool isJapanese = round % 2 == 0;
        std::wstring text;
        // The bound is drawn again at every check. The first check always passes, as 0 is less
        // than 1 plus anything from 0 to 2, so a text has one to three words; the inner loop gives
        // one to four characters likewise.
        for (int word = 0; word < 1 + static_cast<int>(random() % 3); ++word) {
            text += pick(ascii);
            for (int character = 0; character < 1 + static_cast<int>(random() % 4); ++character)
                text += isJapanese ? pick(random() % 2 ? kana : kanji) : pick(ascii);
            // The accented letter goes to the end of the word or before its last letter, so it
            // always follows an ASCII character and never stands beside another accented one.
            if (!isJapanese)
                text.insert(text.size() - random() % 2, 1, pick(accented));
            text += random() % 3 ? L"" : L" 77°";
        }
        const std::optional<std::string> bytes = host::toCodePage(text, isJapanese ? 932 : 1252);
        ASSERT_TRUE(bytes);
        const auto drawing = drawingOf(header("AC1009", "") + section("ENTITIES", "0|TEXT|10|0|20|0|40|1|1|" + *bytes));
        EXPECT_EQ(host::GroupList(firstEntityOf(*drawing)).text(1), text);
    }
}

TEST(Reading, LongTextMayBeCutInsideACharacter)
{
    // The first piece ends in 95, the first byte of 表, and the second byte 5C opens the next
    // piece. The backslash after that starts \U+30BD, which is itself cut after 30. Decoding piece
    // by piece would lose both characters, so the pieces have to be joined first.
    const auto drawing = drawingOf(header("AC1015", "ANSI_932") +
                                   section("ENTITIES", "0|MTEXT|10|0|20|0|40|1|3|\x95|3|\\\\U+30|1|BD|7|Standard"));
    EXPECT_THAT(textOf(*drawing), HasSubstr("|1|表ソ|"));
}

TEST(Reading, LineMayBeLongerThanTheStretchesThatAreRead)
{
    const std::string text(200'000, 'x');
    const auto drawing = drawingOf(section("ENTITIES", "0|NOTE|1|" + text + "|70|1"));
    EXPECT_NE(textOf(*drawing).find("|1|" + text + "|70|1|"), std::string::npos);
}

TEST(Reading, ToleratesTheHabitsOfOtherWriters)
{
    AcDbDatabase drawing(false);
    // Covers a byte order mark, a 999 comment, mixed line ends, padded codes and names, a real for
    // the integer 62, number forms such as 2. and .5, both x before both y, and a Ctrl-Z after
    // EOF. The literal is split after the mark because the digits 999 would otherwise be read as
    // part of the last hex escape.
    ASSERT_EQ(faultIn("\xEF\xBB\xBF"
                      "999\r\nnote\r\n  0\r\nSECTION \r\n  2\r\nENTITIES\r\n0\nLINE\n62\n 3.0\n10\n+1\n11\n3E0\n"
                      "20\n2.\n21\n.5\n0\nENDSEC\n0\nEOF\x1A",
                      drawing),
              "");
    EXPECT_THAT(textOf(drawing), HasSubstr("|62|3|100|AcDbLine|10|1.0|20|2.0|30|0.0|11|3.0|21|0.5|31|0.0|"));
}

TEST(Reading, FaultsNameTheirLine)
{
    const std::pair<const char*, const char*> cases[] = {
        {"0|LINE|ten|1", "7: グループコードのあるべき所に"},
        {"0|LINE|10|1,5|20|0", "8: グループコード 10 には有限の数値が必要ですが、\"1,5\""},
        {"0|LINE|10|nan|20|0", "8: グループコード 10 には有限の数値"},
        {"0|LINE|10|0|20|1e999", "10: グループコード 20 には有限の数値"},
        {"0|LINE|10|0|11|0|21|0", "6: この LINE の点に y 座標がありません"},
        {"0|LWPOLYLINE|90|99999999999", "8: グループコード 90 には整数"},
        {"0|OTHER|310|0G", "8: グループコード 310 には16 進の数字"},
        {"0|VERTEX|10|0|20|0", "6: VERTEX はここに置けません"},
        {"0|DICTIONARY", "6: DICTIONARY はここに置けません"},
        {"0|SECTION|2|OBJECTS", "6: SECTION はここに置けません"},
    };
    for (const auto& [entities, fault] : cases)
        EXPECT_THAT(faultIn(fileOf(section("ENTITIES", entities))), StartsWith(fault));
}

// Thousands of records: far more than are ever parsed ahead of the loading.
TEST(Reading, ALongFileKeepsItsOrderItsReferencesAndTheLineOfItsFault)
{
    constexpr int kLines = 5000;
    constexpr int kFirstHandle = 0x100;
    const auto handle = [](int line) {
        char digits[16];
        char* end = std::to_chars(std::begin(digits), std::end(digits), kFirstHandle + line, 16).ptr;
        std::string text(digits, end);
        std::transform(text.begin(), text.end(), text.begin(), [](char digit) { return std::toupper(digit); });
        return text;
    };
    std::string entities;
    for (int line = 0; line < kLines; ++line) {
        // Each line refers to the one before it.
        const std::string previous = line == 0 ? "0" : handle(line - 1);
        const std::string x = std::to_string(line);
        entities.append("0|LINE|5|").append(handle(line)).append("|340|").append(previous);
        entities.append("|10|").append(x).append("|20|0|11|").append(x).append("|21|1|");
    }
    entities.pop_back();
    const auto drawing = drawingOf(section("ENTITIES", entities));

    const auto ids = host::peek<AcDbBlockTableRecord>(drawing->modelSpaceId())->entityIds();
    ASSERT_EQ(ids.size(), std::size_t{kLines});
    for (int line = 0; line < kLines; ++line) {
        ASSERT_EQ(host::peek<AcDbLine>(ids[line])->startPoint().x, line);
        ASSERT_EQ(ids[line].handle().value(), std::uint64_t{kFirstHandle} + line);
        if (line > 0) {
            const host::Groups groups = host::groupsOf(*host::peek(ids[line]));
            ASSERT_EQ(host::GroupList(groups).find(340)->id(), ids[line - 1]) << line;
        }
    }

    // A record takes 14 lines after the 4 that open the section. The type of the one numbered 3999 is on the line
    // 6 + 14 * 3999, and its end lacks a y.
    std::string broken = fileOf(section("ENTITIES", entities));
    const std::string end = "\n11\n3999\n21\n1\n";
    broken.replace(broken.find(end), end.size(), "\n11\n3999\n");
    EXPECT_THAT(faultIn(broken), StartsWith(std::to_string(6 + 14 * 3999) + ": この LINE の点に y 座標がありません"));
}

// The memory that its groups would take is about ten times the room that they take in the file.
TEST(Reading, AnUnknownSectionIsKeptInAboutItsOwnRoomAndItsHandlesStayTaken)
{
    std::string items;
    for (int item = 0; item < 20'000; ++item)
        items.append("|0|ITEM|1|room ").append(std::to_string(item)).append("|40|2.5");
    const std::string section = "0|SECTION|2|OTHERDATA|5|4F|340|50|1|\x95\\" + items + "|0|ENDSEC|";
    AcDbDatabase drawing(false);
    ASSERT_EQ(faultIn(fileOf(header("AC1015", "ANSI_932") + section), drawing), "");

    std::size_t room = 0;
    for (const std::string& piece : drawing.parts().keptLines.at(L"OTHERDATA").pieces())
        room += piece.capacity();
    EXPECT_LT(room, 3 * section.size());
    const std::string saved = textOf(drawing);
    EXPECT_THAT(saved, HasSubstr("|0|SECTION|2|OTHERDATA|5|4F|340|50|1|表|0|ITEM|1|room 0|40|2.5|0|ITEM|"));
    EXPECT_THAT(saved, HasSubstr("|1|room 19999|40|2.5|0|ENDSEC|"));
    // 4F is a handle and 50 a reference in a section that the host does not interpret, yet new
    // objects have to pass over both, or they would clash with it when saved.
    for (int point = 0; point < 100; ++point) {
        const AcDbObjectId id = host::appendEntity(drawing.modelSpaceId(), std::make_unique<AcDbLine>());
        EXPECT_NE(id.handle().value(), 0x4Fu);
        EXPECT_NE(id.handle().value(), 0x50u);
    }
}

TEST(Reading, RefusesBlocksThatContainThemselves)
{
    // B inserts a in lower case, so the ring closes only if block names are matched without regard
    // to case.
    const std::string blocks = "0|BLOCK|2|A|0|INSERT|2|B|0|ENDBLK|0|BLOCK|2|B|0|INSERT|2|a|0|ENDBLK";
    EXPECT_THAT(faultIn(fileOf(section("BLOCKS", blocks))), HasSubstr("自身を含んでいます"));
}

TEST(Reading, RefusesBlocksThatMultiplyBeyondDrawing)
{
    const auto nested = [](int levels, const std::string& repetition) {
        std::string blocks = "0|BLOCK|2|B0|0|POINT|0|ENDBLK";
        for (int level = 1; level <= levels; ++level) {
            // Each block inserts the one below twice, so 10 levels show 2^10 = 1024 points and 70
            // levels 2^70, more than 64 bits can count. With 50 columns and 50 rows each insert
            // gives 2500 copies, so 4 levels already make 5000^4, about 6e14.
            const std::string insert = "|0|INSERT|2|B" + std::to_string(level - 1) + repetition;
            blocks.append("|0|BLOCK|2|B")
                .append(std::to_string(level))
                .append(insert)
                .append(insert)
                .append("|0|ENDBLK");
        }
        return fileOf(section("BLOCKS", blocks));
    };
    EXPECT_EQ(faultIn(nested(10, "")), "");
    EXPECT_THAT(faultIn(nested(70, "")), HasSubstr("表示する図形が多すぎます"));
    EXPECT_THAT(faultIn(nested(4, "|70|50|71|50")), HasSubstr("表示する図形が多すぎます"));
}

TEST(Reading, EllipseGivenByItsShorterAxisKeepsItsShape)
{
    // The second axis is twice as long as the first: axis (1, 0), ratio 2, from pi/2 to pi. Once
    // read, the long axis is (0, 2) with ratio 0.5, and the angles move back by pi/2, to 0 and
    // pi/2. The dots in the pattern match the bars, which would mean alternatives in a regular
    // expression.
    const auto drawing =
        drawingOf(section("ENTITIES", "0|ELLIPSE|10|0|20|0|11|1|21|0|40|2|41|1.5707963267948966|42|3.141592653589793"));
    EXPECT_THAT(textOf(*drawing), testing::ContainsRegex("11.0.0.21.2.0.*40.0.5.41.0.0.42.1.570796"));
}

TEST(Reading, FreshHandlesReplaceRepeatedOnesAndNeverWrapRound)
{
    // 7a and 7A are one handle, so the second point gets a fresh one, as does the last, which has
    // none. The seed is already the greatest 64-bit value, so counting on from it would wrap to 0;
    // the fresh handles have to fall between 7A and that value.
    const auto drawing = drawingOf(section("HEADER", "9|$HANDSEED|5|FFFFFFFFFFFFFFFF") +
                                   section("ENTITIES", "0|POINT|5|7a|0|POINT|5|7A|0|POINT|5|FFFFFFFFFFFFFFFF|0|POINT"));
    std::set<AcDbHandle> handles;
    for (const AcDbObjectId id : host::peek<AcDbBlockTableRecord>(drawing->modelSpaceId())->entityIds())
        handles.insert(id.handle());
    EXPECT_EQ(handles.size(), 4u);
    EXPECT_EQ(handles.begin()->value(), 0x7Au);
    EXPECT_EQ(handles.rbegin()->value(), 0xFFFF'FFFF'FFFF'FFFF);
}

TEST(Reading, MendingAStrayEntryLeavesWhatItLedTo)
{
    // The dictionary's entry for groups leads to the circle of handle 30. Mending the entry must
    // not remove the circle.
    const auto drawing = drawingOf(section("ENTITIES", "0|CIRCLE|5|30|10|0|20|0|40|7") +
                                   section("OBJECTS", "0|DICTIONARY|5|C|3|ACAD_GROUP|350|30"));
    EXPECT_EQ(host::GroupList(firstEntityOf(*drawing)).integer(40), 7);
}

TEST(Reading, AdvisesConvertingOtherFormats)
{
    for (const char* bytes : {"AC1032\1\2\3", "Example Binary DXF\r\n\x1A"})
        EXPECT_THAT(faultIn(bytes), HasSubstr("テキスト (ASCII) DXF に変換してから開いてください"));
}

// One small file with many kinds of record that refer to each other, shared by the truncation and
// mangling tests. It has to read without a fault itself, or the cuts would prove nothing.
const std::string kVariedFile = fileOf(
    header("AC1015", "ANSI_932") + section("TABLES", "0|TABLE|2|LAYER|5|2|0|LAYER|5|10|2|WALL|62|1|6|DASH|0|ENDTAB") +
    section("BLOCKS", "0|BLOCK|5|20|2|B|10|0|20|0|0|ARC|5|21|10|0|20|0|40|1|50|0|51|90|0|ENDBLK|5|22") +
    section("ENTITIES", "0|INSERT|5|30|66|1|2|B|10|0|20|0|0|ATTRIB|2|T|1|x|40|1|0|SEQEND|0|POLYLINE|5|31|70|1|0|VERTEX|"
                        "10|0|20|0|0|VERTEX|10|1|20|1|42|1|0|SEQEND|0|LWPOLYLINE|5|32|90|2|10|0|20|0|10|1|20|1|0|HATCH|"
                        "2|SOLID|70|1|91|1|92|2|72|0|73|1|93|3|10|0|20|0|10|1|20|0|10|1|20|1|97|0|75|0|76|1|98|0|"
                        "0|DIMENSION|2|B|70|1|10|0|20|1|13|0|23|0|14|1|24|0") +
    section("OBJECTS",
            "0|DICTIONARY|5|C|3|ACAD_GROUP|350|D|0|DICTIONARY|5|D|330|C|3|G|350|E|0|GROUP|5|E|330|D|340|30"));

TEST(Reading, EveryTruncationIsAFault)
{
    ASSERT_EQ(faultIn(kVariedFile), "");
    // The bound leaves out the cut that removes only the last line end, since a file that ends in
    // EOF without one is complete.
    for (std::size_t size = 0; size + 1 < kVariedFile.size(); ++size)
        EXPECT_NE(faultIn(kVariedFile.substr(0, size)), "") << size;
}

TEST(Reading, WhatSurvivesManglingCanBeSavedAndReadAgain)
{
    std::vector<std::string> lines;
    std::istringstream stream(kVariedFile);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line + '\n');
    std::vector<std::string> replacements = lines;
    // Ten copies make the huge number a likelier pick. It still fits in 32 bits, so it passes as
    // an integer where it replaces a count.
    replacements.insert(replacements.end(), 10, "2000000000\n");

    std::mt19937 random(1);
    for (int round = 0; round < 500; ++round) {
        std::vector<std::string> mangled = lines;
        mangled[random() % lines.size()] = replacements[random() % replacements.size()];
        const std::string file = std::accumulate(mangled.begin(), mangled.end(), std::string());
        AcDbDatabase drawing(false);
        // A mangled file may be refused. Once accepted, it has to be written without a fault and
        // read back.
        if (faultIn(file, drawing).empty()) {
            EXPECT_EQ(faultIn(bytesOf(drawing)), "") << file;
        }
    }
}

} // namespace
