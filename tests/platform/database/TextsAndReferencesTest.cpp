#include "CompoundEntityTest.h"
#include "database/Primitives.h"
#include "support/UserFolder.h"

#include <host/BlockReference.h>
#include <host/Curves.h>

using namespace support;
using testing::ElementsAre;

namespace {

using Texts = CompoundEntityTest;

AcDbObjectId addText(AcDb::TextHorzMode horizontal, AcDb::TextVertMode vertical, double degrees = 0)
{
    auto text = std::make_unique<AcDbText>(AcGePoint3d(), L"洋室12", AcDbObjectId(), 10, host::toRadians(degrees));
    text->setHorizontalMode(horizontal);
    text->setVerticalMode(vertical);
    text->setAlignmentPoint({100, 0, 0});
    return add(std::move(text));
}

TEST_F(Texts, ExtentsFollowJustificationRotationAndWidthFactor)
{
    using namespace AcDb;
    EXPECT_EQ(extentsOf(addText(kTextLeft, kTextBase)), (Box{0, 0, 30, 10}));
    EXPECT_EQ(extentsOf(addText(kTextRight, kTextTop)), (Box{70, -10, 100, 0}));
    EXPECT_EQ(extentsOf(addText(kTextMid, kTextBase, 90)), (Box{95, -15, 105, 15}));
    EXPECT_EQ(extentsOf(addText(kTextFit, kTextBase)), (Box{0, 0, 100, 10}));
    EXPECT_EQ(extentsOf(addText(kTextAlign, kTextBase)), (Box{0, 0, 100, 100 / 3.0}));

    const AcDbObjectId centred = addText(kTextCenter, kTextVertMid);
    write<AcDbText>(centred)->setWidthFactor(2);
    EXPECT_EQ(extentsOf(centred), (Box{70, -5, 130, 5}));
    EXPECT_EQ(Point(last<AcDbText>().position()), Point(70, -5));
}

TEST_F(Texts, AnyTransformTakesTheLettersAlongAndSurvivesSaving)
{
    const AcGeMatrix3d matrix = mirrorInYAxis() * AcGeMatrix3d::scaling(AcGeScale3d(3, 0.5, 1)) * turn(20);
    const AcDbObjectId id = addText(AcDb::kTextLeft, AcDb::kTextBase, 15);
    const host::TextRun before = host::primitivesOf(last<AcDbText>()).texts.at(0);
    ASSERT_EQ(transform(id, matrix), Acad::eOk);
    saveAndReopen();

    const host::TextRun after = host::primitivesOf(last<AcDbText>()).texts.at(0);
    EXPECT_EQ(Point(after.origin + after.advance), Point(matrix * (before.origin + before.advance)));
    EXPECT_EQ(Point(after.origin + after.up), Point(matrix * (before.origin + before.up)));
}

TEST_F(Texts, AScaleThatWouldLoseTheirFrameIsRefused)
{
    const AcDbObjectId text = addText(AcDb::kTextCenter, AcDb::kTextBase, 30);
    const host::TextRun before = host::primitivesOf(last<AcDbText>()).texts.at(0);
    EXPECT_EQ(transform(text, AcGeMatrix3d::scaling(AcGeScale3d(1e15, 1e-300, 1))), Acad::eInvalidInput);
    EXPECT_EQ(Point(host::primitivesOf(last<AcDbText>()).texts.at(0).origin), Point(before.origin));
    EXPECT_EQ(transform(text, AcGeMatrix3d::scaling(AcGeScale3d(1e15, 1e-100, 1))), Acad::eOk);
    EXPECT_TRUE(std::isfinite(last<AcDbText>().widthFactor()));
}

TEST_F(Texts, ALongMultilineTextKeepsItsCodesAndItsTurn)
{
    const std::wstring contents = std::wstring(300, L'表') + L"\\P\\A1;m{\\H0.7x;\\S2^;}";
    auto text = std::make_unique<AcDbMText>();
    text->setContents(contents.c_str());
    text->setTextHeight(3);
    text->setAttachment(AcDbMText::kBottomLeft);
    transform(add(std::move(text)), turn(90));
    saveAndReopen();
    EXPECT_EQ(last<AcDbMText>().contents(), contents);
    EXPECT_EQ(extentsOf(lastEntity()), (Box{-8, 0, 0, 900}));
}

TEST_F(Texts, AMultilineTextTurnedByAboutWholeTurnsSavesAsItReadsBack)
{
    for (const double angle : {1e-16, 2 * M_PI - 1e-16, -2 * M_PI}) {
        auto text = std::make_unique<AcDbMText>();
        text->setContents(L"居間");
        text->setRotation(angle);
        add(std::move(text));
    }
    auto savedEntities = [this](const char* name) {
        saveDrawing(tempPath(name));
        const std::string file = support::readFile(tempPath(name)).value_or("");
        const std::size_t start = file.find("ENTITIES");
        return file.substr(start, file.find("ENDSEC", start) - start);
    };
    const std::string first = savedEntities("first.dxf");
    openDrawing(tempPath("first.dxf"));
    EXPECT_EQ(savedEntities("second.dxf"), first);
}

class References : public CompoundEntityTest {
protected:
    template <class... Entities>
    static AcDbObjectId define(const wchar_t* name, const AcGePoint3d& base, Entities... entities)
    {
        host::Parts parts;
        (parts.push_back(std::move(entities)), ...);
        AcDbObjectId block;
        host::storeParts(drawing(), block, name, std::move(parts));
        write<AcDbBlockTableRecord>(block)->setOrigin(base);
        return block;
    }

    static AcDbObjectId defineBar()
    {
        return define(L"BAR", {10, 10, 0}, std::make_unique<AcDbLine>(Point(10, 10), Point(20, 15)));
    }
};

TEST_F(References, ShowTheirBlockFromItsBasePointAlsoWhenMirrored)
{
    auto reference = std::make_unique<AcDbBlockReference>(Point(100, 0), defineBar());
    reference->setScaleFactors({2, 4, 1});
    reference->setRotation(host::kHalfPi);
    const AcDbObjectId id = add(std::move(reference));
    EXPECT_EQ(extentsOf(id), (Box{80, 0, 100, 20}));

    ASSERT_EQ(transform(id, mirrorInYAxis()), Acad::eOk);
    saveAndReopen();
    addPiecesOf(lastEntity());
    EXPECT_THAT(lines(), ElementsAre(Line{{-100, 0}, {-80, 20}}));
}

TEST_F(References, ANestedOneThatWouldBeSkewedExplodesFurther)
{
    auto inner = std::make_unique<AcDbBlockReference>(Point(), defineBar());
    inner->setRotation(std::atan2(3, 4));
    auto outer = std::make_unique<AcDbBlockReference>(Point(), define(L"OUTER", {}, std::move(inner)));
    outer->setScaleFactors({2, 1, 1});
    addPiecesOf(add(std::move(outer)));
    EXPECT_THAT(lines(), ElementsAre(Line{{0, 0}, {2 * (8 - 3), 6 + 4}}));
}

TEST_F(References, AttributesFollowTransformsCopiesAndFiles)
{
    auto definition = std::make_unique<AcDbAttributeDefinition>();
    definition->setTag(L"MARK");
    definition->setHeight(2);
    definition->setPosition({5, 0, 0});
    auto attribute = std::make_unique<AcDbAttribute>();
    attribute->setAttributeFromBlock(definition.get(), {});
    attribute->setTextString(L"WD");
    auto reference = std::make_unique<AcDbBlockReference>(Point(), define(L"SIGN", {}, std::move(definition)));
    reference->appendAttribute(attribute.release());
    const AcDbObjectId original = add(std::move(reference));

    transform(copyOf(original), turn(90) * AcGeMatrix3d::scaling(10));
    saveAndReopen();
    EXPECT_EQ(extentsOf(entities().at(0)), (Box{5, 0, 7, 2}));
    EXPECT_EQ(extentsOf(entities().at(1)), (Box{-20, 50, 0, 70}));
    EXPECT_STREQ(host::peek<AcDbAttribute>(last<AcDbBlockReference>().attributeIds().at(0))->tag(), L"MARK");
}

} // namespace
