// What the tests of references, dimensions, tables and hatches share.
#pragma once

#include "database/Access.h"
#include "database/blocks/Parts.h"
#include "geometry/Angles.h"
#include "support/Drawing.h"
#include "support/HostTest.h"
#include "support/OutsideReader.h"
#include "support/Places.h"

#include <host/Blocks.h>
#include <host/Database.h>
#include <host/IdMapping.h>

#include <filesystem>

// Fixture for entities that carry a block, loops or cells with them. Ids and references belong to
// the drawing that was open when they were taken: after saveAndReopen or moveIntoAnotherDrawing,
// find the entity again with lastEntity or last.
class CompoundEntityTest : public support::HostTest {
protected:
    // Asks the host on each call, so it follows a change of the working drawing.
    static AcDbDatabase& drawing() { return *acdbHostApplicationServices()->workingDatabase(); }

    static AcGeMatrix3d turn(double degrees) { return AcGeMatrix3d::rotation(host::toRadians(degrees), {0, 0, 1}); }
    static AcGeMatrix3d mirrorInYAxis() { return AcGeMatrix3d::scaling(AcGeScale3d(-1, 1, 1)); }

    static Acad::ErrorStatus transform(AcDbObjectId id, const AcGeMatrix3d& matrix)
    {
        return host::Opened<>(id, AcDb::kForWrite)->transformBy(matrix);
    }

    // The entity is open for writing as long as the returned object lives; the tests mostly use it
    // as a temporary, for one statement.
    template <class T>
    static host::Opened<T> write(AcDbObjectId id)
    {
        return {id, AcDb::kForWrite};
    }

    // The drawing must hold at least one T, since back() of an empty list is undefined.
    template <class T>
    static const T& last()
    {
        return *host::peek<T>(support::entitiesOf(T::desc()).back());
    }

    static AcDbObjectId copyOf(AcDbObjectId id)
    {
        AcDbObjectIdArray ids;
        ids.append(id);
        AcDbIdMapping mapping;
        // EXPECT, because ASSERT can't be used in a function that returns a value. The clone is
        // taken to be the newest entity in model space.
        EXPECT_EQ(drawing().deepCloneObjects(ids, drawing().modelSpaceId(), mapping), Acad::eOk);
        return support::lastEntity();
    }

    // Adds the pieces to the drawing, where they can be read back.
    static void addPiecesOf(AcDbObjectId id)
    {
        AcDbVoidPtrArray pieces;
        ASSERT_EQ(host::peek<AcDbEntity>(id)->explode(pieces), Acad::eOk);
        // explode hands over bare pointers that the caller owns; each goes into a unique_ptr at
        // once.
        for (void* piece : pieces)
            support::add(std::unique_ptr<AcDbEntity>(static_cast<AcDbEntity*>(piece)));
    }

    void saveAndReopen()
    {
        const std::string path = tempPath("saved.dxf");
        saveDrawing(path);
        // The file is checked by the outside reader before the host reads it back, so a file that
        // only the host accepts still fails.
        EXPECT_EQ(support::auditComplaints(path), "");
        openDrawing(path);
    }

    // Replaces the drawing by a new one into which it was inserted.
    void moveIntoAnotherDrawing()
    {
        // Save before newDrawing, which replaces the drawing to be moved.
        saveDrawing(tempPath("source.dxf"));
        newDrawing();
        AcDbDatabase source(false);
        ASSERT_EQ(source.readDwgFile(modulePath("source.dxf").c_str()), Acad::eOk);
        ASSERT_EQ(drawing().insert(AcGeMatrix3d(), &source), Acad::eOk);
    }

    // False if the other programs' drawings are not here.
    bool openSample(const std::string& name)
    {
        const std::string path = places::sampleDrawings() + "/" + name;
        if (!std::filesystem::exists(path))
            return false;
        openDrawing(path);
        return true;
    }
};
