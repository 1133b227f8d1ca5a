// The angular, radial and ordinate dimensions of other programs. The host cannot lay them out, so they keep their drawn
// lines, which follow their transforms, and only their text is brought up to date.
#include "database/GroupCodes.h"
#include "database/dimensions/DimensionKind.h"

#include <host/Dimensions.h>
#include <host/Texts.h>

namespace {

bool isOfAnotherKind(const host::GroupList& record)
{
    // Relies on the numbering of the kinds: the linear ones, which have classes of their own, must
    // not lie above kAligned.
    return host::dimensionKindOf(record) > host::kAligned;
}

const wchar_t* subclassOf(int kind)
{
    switch (kind) {
    case host::kAngular:
        return L"AcDb2LineAngularDimension";
    case host::kDiameter:
        return L"AcDbDiametricDimension";
    case host::kRadius:
        return L"AcDbRadialDimension";
    case host::kAngularByPoints:
        return L"AcDb3PointAngularDimension";
    // Every kind without a case of its own is filed as an ordinate dimension.
    default:
        return L"AcDbOrdinateDimension";
    }
}

} // namespace

class AcDbOtherDimension : public AcDbDimension {
    HOST_CLASS(AcDbOtherDimension)

    AcDbOtherDimension() : AcDbDimension(host::kRadius) {}

    Acad::ErrorStatus measurement(double& value) const override
    {
        // A length computed from the points wins over the recorded one, which serves the kinds
        // that length() cannot measure. With neither, the value is 0 and the status
        // eNotApplicable.
        const std::optional<double> known = length() ? length() : recordedMeasurement_;
        value = known.value_or(0);
        return known ? Acad::eOk : Acad::eNotApplicable;
    }

    void describe(host::GroupFiler& filer) override
    {
        AcDbDimension::describe(filer);
        filer.subclass(subclassOf(type()));
        // Only codes that were present enter the map, so a point that was absent is not written as
        // a zero point later.
        for (const int code : {13, 14, kOnCircle, 16}) {
            if (const host::Group* group = filer.take(code))
                points_[code] = group->point();
        }
        for (const auto& [code, point] : points_)
            filer.put(code, point);
    }

protected:
    Acad::ErrorStatus applyTransform(const AcGeMatrix3d& matrix) override
    {
        for (auto& [code, point] : points_)
            point.transformBy(matrix);
        return AcDbDimension::applyTransform(matrix);
    }

    void settlePoints() override
    {
        // For the other kinds the recorded measurement is the only one there is, so it must not be
        // overwritten with nothing.
        if (length())
            recordedMeasurement_ = length();
    }

    Parts redrawnParts() const override
    {
        Parts parts = drawnParts();
        // The first multiline text is taken as the dimension's text and updated. All other parts
        // keep their drawn form.
        for (const auto& part : parts) {
            if (AcDbMText* text = AcDbMText::cast(part.get())) {
                update(*text);
                break;
            }
        }
        return parts;
    }

private:
    static constexpr int kOnCircle = 15;

    // Nothing for the kinds that measure no distance between two of their points.
    std::optional<double> length() const
    {
        // Asking for the point first also keeps at() below from throwing when the file gave none.
        if ((type() != host::kRadius && type() != host::kDiameter) || !points_.contains(kOnCircle))
            return std::nullopt;
        // Points 5 apart with a length factor of 2 measure 10.
        return definitionPoint_.distanceTo(points_.at(kOnCircle)) * lengthFactor();
    }

    void update(AcDbMText& text) const
    {
        // The stored position is the middle of the text, so the attachment has to change together
        // with the location.
        if (!isUsingDefaultTextPosition()) {
            text.setAttachment(AcDbMText::kMiddleCenter);
            text.setLocation(textPosition_);
        }
        if (const std::optional<double> measured = length()) {
            // "%%c" is the code for the diameter sign. The sign is added only when there is no own
            // text, which is expected to bring its own wording.
            const wchar_t* sign = type() == host::kRadius ? L"R" : L"%%c";
            // An empty own text with a radius whose text is 12.5 shows "R12.5".
            text.setContents(((text_.empty() ? sign : L"") + textFor(*measured)).c_str());
        } else if (!text_.empty() && text_.find(L"<>") == std::wstring::npos) {
            // Without a length there is nothing to put in place of "<>", so such a text, like an
            // empty one, leaves the drawn contents alone.
            text.setContents(text_.c_str());
        }
    }

    std::map<int, AcGePoint3d> points_; // by group code
};

HOST_DEFINE_CLASS(AcDbOtherDimension, AcDbDimension, L"DIMENSION", isOfAnotherKind);
