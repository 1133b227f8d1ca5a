/*
 * Checks that undoing and redoing bring a drawing back to exactly the state it had. The fixture
 * writes the whole drawing out as groups, and tests compare such snapshots taken between steps.
 * Changes count as undoable when they run between begin and end of the drawing's log, which the
 * step helper wraps around them. Preparations are made outside any step, so undoing stops short of
 * them.
 */
#include "DatabaseTest.h"

#include "database/ObjectExtras.h"

#include <host/Layouts.h>

namespace host {
namespace {

using namespace support;
using testing::ElementsAre;

class Undo : public DatabaseTest {
protected:
    // Collects the header variables and then the objects in slot order, in the form used for
    // files. Two equal results thus mean that the same content would be written; slots where peek
    // finds no object add nothing.
    Groups everything() const
    {
        GroupCollector all;
        for (const Header::Variable& variable : drawing.parts().header.variables())
            Header::write(variable, all);
        const ObjectStore& objects = drawing.parts().objects;
        for (std::size_t index = 0; index < objects.size(); ++index) {
            if (const AcDbObject* object = peek(objects.idAt(index)))
                writeGroups(*object, all, Medium::File);
        }
        return all.groups;
    }

    void step(const std::function<void()>& change)
    {
        undo.begin();
        change();
        undo.end();
    }

    // Refers into the drawing of the base class, which is built before this member and outlives
    // it.
    UndoLog& undo = drawing.parts().undo;
};

TEST_F(Undo, EveryKindOfChangeIsTakenBackExactly)
{
    const AcDbObjectId line = addLine(model);
    const AcDbObjectId door = blockIn(drawing, L"Door");
    const AcDbObjectId reference = addReference(model, door);
    const AcDbObjectId layer = layerIn(drawing, L"Wall");
    AcDbDatabase file;
    // The line added next takes this layer, so inserting the file has to bring in a layer along
    // with the block.
    file.setClayer(layerIn(file, L"Imported"));
    addLine(file.modelSpaceId());

    // The order counts: the reference is erased last because earlier changes still edit it, and
    // the line is exchanged for a circle only after it was turned, tagged and grouped.
    const std::function<void()> changes[] = {
        [&] { addLine(model); },
        [&] { Editing<AcDbEntity>(line)->transformBy(AcGeMatrix3d::rotation(1, AcGeVector3d::kZAxis)); },
        [&] {
            setExtendedData(*Editing<>(line), L"APP", Groups{{1070, 1}});
        },
        [&] {
            addGroup(L"G", {line, reference});
        },
        [&] { Editing<>(line)->createExtensionDictionary(); },
        [&] { Editing<AcDbLayerTableRecord>(layer)->setName(L"Renamed"); },
        [&] { drawing.setClayer(layer); },
        [&] {
            drawing.parts().header.set(L"USERI1", Group{70, 5});
        },
        [&] { AcDbLayoutManager().setCurrentLayout(L"Layout2"); },
        [&] {
            auto* attribute = new AcDbAttribute;
            Editing<AcDbBlockReference>(reference)->appendAttribute(attribute);
            attribute->close();
        },
        [&] { Editing<AcDbEntity>(reference)->setColorIndex(1); },
        [&] {
            AcDbObjectId block;
            drawing.insert(block, L"Door", &file);
        },
        [&] {
            AcDbEntity* old = nullptr;
            acdbOpenAcDbEntity(old, line, AcDb::kForWrite);
            auto* circle = new AcDbCircle({}, AcGeVector3d::kZAxis, 1);
            old->handOverTo(circle);
            delete old;
            circle->close();
        },
        [&] { eraseObject(reference); },
    };

    std::vector<Groups> history;
    for (const auto& change : changes) {
        history.push_back(everything());
        step(change);
        // A change that left no trace in the snapshot would prove nothing when it is undone.
        ASSERT_NE(everything(), history.back()) << "change " << history.size();
    }
    history.push_back(everything());
    // With 14 changes there are 15 snapshots: the first undo must give number 13, the state before
    // the last change, and the final one number 0.
    for (std::size_t count = history.size() - 1; count > 0; --count) {
        ASSERT_TRUE(undo.undo());
        ASSERT_EQ(everything(), history[count - 1]) << "change " << count;
    }
    EXPECT_FALSE(undo.undo());
    // The lookup by name has to follow as well, since the layer was renamed in between.
    EXPECT_EQ(findSymbol(drawing, SymbolKind::Layer, L"Wall"), layer);

    // Each redo is a step that undo takes back again.
    for (std::size_t count = 1; count < history.size(); ++count) {
        step([&] { ASSERT_TRUE(undo.redo()); });
        ASSERT_EQ(everything(), history[count]) << "redo of change " << count;
    }
    // With nothing left to redo, this step stays empty and is not recorded, so the undo that
    // follows takes back the last real redo.
    step([&] { EXPECT_FALSE(undo.redo()); });
    ASSERT_TRUE(undo.undo());
    EXPECT_EQ(everything(), history[history.size() - 2]);
}

TEST_F(Undo, AnInnerStepRollsBackAloneAndLeavesOpenObjectsUsable)
{
    const AcDbObjectId id = addLine(model);
    step([&] {
        const Opened<AcDbLine> line(id, AcDb::kForWrite);
        line->setEndPoint({20, 0, 0});
        undo.begin();
        line->setEndPoint({30, 0, 0});
        addLine(model);
        // Rolling back ends the inner step: the end point returns from 30 to 20 and the added line
        // goes. The outer step goes on with the line still open for write, so the start point can
        // be set to 5.
        undo.rollBack();
        line->setStartPoint({5, 0, 0});
    });
    EXPECT_THAT(lines(), ElementsAre(Line{{5, 0}, {20, 0}}));
    // One undo takes back the whole outer step, the edit before the inner step and the one after
    // it.
    undo.undo();
    EXPECT_THAT(lines(), ElementsAre(Line{{0, 0}, {10, 0}}));
}

TEST_F(Undo, StepsWithoutAChangeDoNotCountAndUndoingRestoresTheSavedState)
{
    AcDbObjectId added;
    step([&] { added = addLine(model); });
    step([&] { addLine(model); });
    // Joins both additions into one step, so that a single undo removes both lines.
    undo.mergeStepsAfter(0);
    // Setting the colour to the value it has is no change and must not add a step.
    step([&] { drawing.setCecolor(drawing.cecolor()); });
    EXPECT_TRUE(drawing.parts().hasUnsavedChanges());

    // Undoing inside a step does not record a new one either, so the count falls to zero.
    step([&] { EXPECT_TRUE(undo.undo()); });
    EXPECT_EQ(undo.stepCount(), 0u);
    EXPECT_THAT(lines(), testing::IsEmpty());
    EXPECT_FALSE(drawing.parts().hasUnsavedChanges());
    // An object whose creation was undone cannot be brought back by unerasing it.
    EXPECT_EQ(Editing<>(added, true)->erase(false), Acad::ePermanentlyErased);
}

} // namespace
} // namespace host
