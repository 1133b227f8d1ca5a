/*
 * Turns lines of text into a polyline and a polyline back into lines of text. Reading goes line by
 * line through vertexOn, which splits with piecesOf and converts with numberIn, and the collected
 * vertices then become a single new entity. Writing first gets the vertices through whichever
 * wrapper fits the entity, then formats them. Lines that give no vertex are passed over, so a read
 * fails for want of vertices, not for one bad line.
 */
#include "tools/import/PolylineFiles.h"

#include "wrap/curves/CVyk2dPolyline.h"
#include "wrap/curves/CVyk3dPolyline.h"
#include "wrap/curves/CVykPolyline.h"

#include <host/Files.h>

#include <cmath>
#include <optional>

namespace {

// Empty pieces are kept; a line without the separator has none.
CStringArray piecesOf(const CString& line, const CString& separator)
{
    CStringArray pieces;
    // An empty separator has no length to move start forward by, so it is turned away before the
    // loop.
    if (separator.IsEmpty() || line.Find(separator) < 0)
        return pieces;
    // "1,,3" split at a comma gives "1", "" and "3": the empty piece keeps the later columns in
    // their places.
    int start = 0;
    for (int at = line.Find(separator); at >= 0; at = line.Find(separator, start)) {
        pieces.Add(line.Mid(start, at - start));
        start = at + separator.GetLength();
    }
    pieces.Add(line.Mid(start));
    return pieces;
}

// How many characters from the beginning make a decimal number: blanks, a sign, digits with at most one point, and an
// exponent. 0 when they make none. Hexadecimal numbers, "inf" and "nan" are no decimal numbers.
std::size_t decimalLength(const wchar_t* text)
{
    const auto isDigit = [](wchar_t c) { return c >= L'0' && c <= L'9'; };
    const auto digitsFrom = [&](std::size_t at) {
        while (isDigit(text[at]))
            ++at;
        return at;
    };
    std::size_t at = 0;
    while (text[at] == L' ' || text[at] == L'\t')
        ++at;
    if (text[at] == L'+' || text[at] == L'-')
        ++at;
    const std::size_t integerStart = at;
    at = digitsFrom(at);
    bool anyDigit = at > integerStart;
    if (text[at] == L'.') {
        const std::size_t fractionStart = at + 1;
        const std::size_t fractionEnd = digitsFrom(fractionStart);
        anyDigit = anyDigit || fractionEnd > fractionStart;
        at = fractionEnd;
    }
    // A sign or a point alone, such as "-" or ".", is no number.
    if (!anyDigit)
        return 0;
    // The exponent counts when at least one digit follows it: "2.5e-3mm" gives 6 characters, while
    // "2em" gives 1 and leaves the "e" out.
    if (text[at] == L'e' || text[at] == L'E') {
        std::size_t exponent = at + 1;
        if (text[exponent] == L'+' || text[exponent] == L'-')
            ++exponent;
        if (const std::size_t end = digitsFrom(exponent); end > exponent)
            at = end;
    }
    return at;
}

// As a decimal number from its beginning, trailing characters ignored; 0 when it does not begin with one.
double numberIn(const CString& piece)
{
    // The text is cut to the decimal part first, because the conversion by itself also takes
    // hexadecimal numbers, "inf" and "nan". "0x1F" is cut to "0" and so gives 0.
    const std::size_t length = decimalLength(piece.GetString());
    return length == 0 ? 0.0 : _tcstod(piece.Left(static_cast<int>(length)).GetString(), nullptr);
}

std::optional<AcGePoint3d> vertexOn(const CString& rawLine, const PolylineImportSettings& settings)
{
    // Trimmed before the prefix is looked for, so that an indented comment line is still
    // recognised.
    CString line = rawLine;
    line.Trim(L" \t\r\n");
    if (!settings.commentPrefix.IsEmpty() && line.Find(settings.commentPrefix) == 0)
        return std::nullopt;
    const CStringArray pieces = piecesOf(line, settings.separator);
    // The 1-based column becomes a 0-based index. With firstColumn 3 and two coordinates, c is 2
    // and the line needs at least four pieces; a firstColumn of 0 gives -1 and no vertex.
    const int c = settings.firstColumn - 1;
    if (pieces.IsEmpty() || c < 0 || pieces.GetSize() - c < settings.coordinateCount)
        return std::nullopt;
    // Text that is no number counts as 0, so a heading such as "X,Y" would become a vertex at 0,0
    // if linesToSkip did not pass over it.
    const double z = settings.coordinateCount >= 3 ? numberIn(pieces[c + 2]) : settings.defaultZ;
    const AcGePoint3d vertex(numberIn(pieces[c]), numberIn(pieces[c + 1]), z);
    // A number beyond the range of a double is no place in the drawing.
    if (!std::isfinite(vertex.x) || !std::isfinite(vertex.y) || !std::isfinite(vertex.z))
        return std::nullopt;
    return vertex;
}

AcDbObjectId createPolyline(const AcGePoint3dArray& vertices, const PolylineImportSettings& settings)
{
    // Both wrappers take the opposite of closed. A null id tells the caller that nothing was
    // created.
    if (settings.threeD) {
        CVyk3dPolyline polyline;
        polyline.setVertices(vertices);
        return succeeded(polyline.createPolyline(!settings.closed, AcDb::k3dSimplePoly)) ? polyline.id()
                                                                                         : AcDbObjectId();
    }
    CVykPolyline polyline;
    polyline.setVertices(vertices);
    return succeeded(polyline.createPolyline(!settings.closed)) ? polyline.id() : AcDbObjectId();
}

bool readVertices(AcDbObjectId id, AcGePoint3dArray& vertices, bool& closed)
{
    // Each wrapper is tried in turn, and one that cannot attach or tell whether the polyline is
    // closed gives way to the next. vertices is filled by the one that succeeds.
    if (CVykPolyline light; succeeded(light.attach(id)) && succeeded(light.isClosed(closed))) {
        light.getVertices(vertices);
        return true;
    }
    if (CVyk3dPolyline spatial; succeeded(spatial.attach(id)) && succeeded(spatial.isClosed(closed))) {
        spatial.getVertices(vertices);
        return true;
    }
    if (CVyk2dPolyline old; succeeded(old.attach(id)) && succeeded(old.isClosed(closed))) {
        old.getVertices(vertices);
        return true;
    }
    return false;
}

} // namespace

bool readPolylineFile(const CString& path, const PolylineImportSettings& settings, AcDbObjectIdArray* pIds,
                      AcGePoint3d* pFirstPoint)
{
    // Both results are reset before the first step that can fail, so a failed read leaves the
    // origin and an empty list. Ids the caller had in the list are dropped.
    if (pFirstPoint)
        *pFirstPoint = AcGePoint3d::kOrigin;
    if (pIds)
        pIds->setLogicalLength(0);
    CStdioFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeText))
        return false;
    AcGePoint3dArray vertices;
    CString line;
    // Lines count from 1, with blank and comment lines included; linesToSkip 1 makes the second
    // line the first one read.
    for (int number = 1; file.ReadString(line); ++number) {
        if (number <= settings.linesToSkip)
            continue;
        if (const auto vertex = vertexOn(line, settings))
            vertices.append(*vertex);
    }
    file.Close();

    if (vertices.isEmpty())
        return false;
    const AcDbObjectId id = createPolyline(vertices, settings);
    if (id.isNull())
        return false;
    CVykEntity(id).setLayer(settings.layer);
    if (pFirstPoint)
        *pFirstPoint = vertices.first();
    if (pIds)
        pIds->append(id);
    return true;
}

bool writePolylineFile(const CString& path, AcDbObjectId polylineId, bool append)
{
    AcGePoint3dArray vertices;
    bool closed = false;
    // The vertices are read before the file is opened, so an id that is no polyline leaves an
    // existing file as it was.
    if (!readVertices(polylineId, vertices, closed))
        return false;
    CStdioFile file;
    const UINT mode =
        CFile::modeWrite | CFile::modeCreate | CFile::typeText | (append ? UINT(CFile::modeNoTruncate) : 0U);
    if (!file.Open(path, mode))
        return false;
    // The text has no other sign of closure: a closed triangle gives four lines, the last equal to
    // the first.
    if (closed && !vertices.isEmpty())
        vertices.append(vertices.first());
    for (const AcGePoint3d& vertex : vertices) {
        CString line;
        line.Format(L"%f,%f,%f\n", vertex.x, vertex.y, vertex.z);
        file.WriteString(line);
    }
    return file.Close();
}
