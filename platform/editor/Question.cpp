#include "editor/Question.h"

#include "editor/Asking.h"
#include "editor/Keywords.h"
#include "editor/Picking.h"
#include "editor/Screen.h"
#include "editor/SelectionSets.h"
#include "editor/Values.h"
#include "geometry/Angles.h"
#include "system/Text.h"

#include <limits>

namespace host {

Question::Question(PromptKind kind, std::wstring text)
{
    prompt.kind = kind;
    prompt.text = std::move(text);
}

Question& Question::from(const AcGePoint3d& base, RubberBand band)
{
    prompt.base = base;
    prompt.band = band;
    return *this;
}

Question& Question::orKeywords(std::wstring list)
{
    keywords = std::move(list);
    return *this;
}

Question& Question::withFlags(int more)
{
    flags |= more;
    return *this;
}

Question& Question::takingSpaces()
{
    prompt.takesSpaces = true;
    return *this;
}

Question& Question::tracking(std::function<void(const AcGePoint3d&)> follow)
{
    track = std::move(follow);
    return *this;
}

namespace {

Reply misfit(std::wstring reason)
{
    return Reply(Reply::Kind::Misfit, std::move(reason));
}

std::wstring whatIsWanted(const Question& question)
{
    switch (question.prompt.kind) {
    case PromptKind::Point:
        return L"点を指定してください";
    case PromptKind::Distance:
        return L"距離を指定してください";
    case PromptKind::Angle:
        return L"角度を指定してください";
    case PromptKind::Integer:
        return L"整数を入力してください";
    case PromptKind::Real:
        return L"数値を入力してください";
    case PromptKind::Keyword:
        return L"キーワードを入力してください";
    case PromptKind::Entity:
    case PromptKind::Selection:
        return L"図形を選択してください";
    case PromptKind::Command:
    case PromptKind::Text:
        break;
    }
    return L"文字を入力してください";
}

/// "x,y", "x,y,z" or "length<degrees".
std::optional<AcGeVector3d> parseCoordinates(std::wstring_view text)
{
    const bool polar = text.find(L'<') != text.npos;
    const auto pieces = split(text, polar ? L'<' : L',');
    if (pieces.size() < 2 || pieces.size() > (polar ? 2 : 3))
        return std::nullopt;

    AcGeVector3d values;
    for (std::size_t axis = 0; axis < pieces.size(); ++axis) {
        const auto value = parseTypedNumber(pieces[axis]);
        if (!value)
            return std::nullopt;
        values[static_cast<int>(axis)] = *value;
    }
    if (!polar)
        return values;
    const AcGeVector2d offset = directionAt(toRadians(values.y)) * values.x;
    return AcGeVector3d(offset.x, offset.y, 0);
}

std::optional<AcGePoint3d> parsePoint(std::wstring_view text)
{
    if (text == L"@")
        return lastPoint();
    const bool relative = text.starts_with(L'@');
    const auto offset = parseCoordinates(text.substr(relative ? 1 : 0));
    if (!offset)
        return std::nullopt;
    return (relative ? lastPoint() : AcGePoint3d::kOrigin) + *offset;
}

Reply fromNumber(const Question& question, double number)
{
    if ((question.flags & RSG_NOZERO) && number == 0)
        return misfit(L"0 以外の値を入力してください");
    if ((question.flags & RSG_NONEG) && number < 0)
        return misfit(L"負でない値を入力してください");
    Reply reply(Reply::Kind::Number);
    reply.number = number;
    return reply;
}

Reply meaningOfPoint(const Question& question, const AcGePoint3d& point)
{
    const PromptKind kind = question.prompt.kind;
    if (kind == PromptKind::Point || kind == PromptKind::Selection)
        return Reply(Reply::Kind::Point);
    if (kind == PromptKind::Distance && question.hasBase())
        return fromNumber(question, point.distanceTo(question.prompt.base));
    if (kind == PromptKind::Angle && question.hasBase())
        return fromNumber(question, (point - question.prompt.base).convert2d().angle());
    if (kind != PromptKind::Entity)
        return misfit(whatIsWanted(question));

    Reply reply(Reply::Kind::Entities);
    if (const auto picked = entityAt(point))
        reply.entities.push_back(*picked);
    return reply;
}

Reply fromPoint(const Question& question, const AcGePoint3d& point)
{
    Reply reply = meaningOfPoint(question, point);
    reply.point = point;
    reply.hasPoint = true;
    return reply;
}

std::optional<Reply> towardsCursor(const Question& question, double distance)
{
    const AcGePoint3d from = question.hasBase() ? question.prompt.base : lastPoint();
    const AcGeVector3d direction = cursor() - from;
    if (direction.isZeroLength())
        return std::nullopt;
    return fromPoint(question, from + direction.normal() * distance);
}

std::optional<Reply> readNumber(const Question& question, std::wstring_view text)
{
    const auto number = parseTypedNumber(text);
    if (!number)
        return std::nullopt;
    switch (question.prompt.kind) {
    case PromptKind::Integer:
        if (!parseInteger(text) || std::abs(*number) > std::numeric_limits<int>::max())
            return std::nullopt;
        [[fallthrough]];
    case PromptKind::Real:
    case PromptKind::Distance:
        return fromNumber(question, *number);
    case PromptKind::Angle:
        return fromNumber(question, toRadians(*number));
    case PromptKind::Point:
        return question.flags & RSG_OTHER ? std::nullopt : towardsCursor(question, *number);
    default:
        return std::nullopt;
    }
}

std::wstring upToSpace(std::wstring_view text)
{
    return std::wstring(text.substr(0, text.find(L' ')));
}

Reply fromEnter(const Question& question)
{
    if ((question.flags & RSG_NONULL) && !(question.flags & RSG_OTHER))
        return misfit(whatIsWanted(question));
    return Reply(Reply::Kind::Enter);
}

Reply fromText(const Question& question, std::wstring text)
{
    return text.empty() ? fromEnter(question) : Reply(Reply::Kind::Text, std::move(text));
}

Reply fromTyped(const Question& question, std::wstring_view typed)
{
    if (question.prompt.kind == PromptKind::Text)
        return fromText(question, question.prompt.takesSpaces ? std::wstring(typed) : upToSpace(typed));
    const std::wstring_view text = trimmed(typed);
    if (text.empty() || question.prompt.kind == PromptKind::Command)
        return fromText(question, std::wstring(text));

    if (auto keyword = matchKeyword(question.keywords, text)) {
        Reply reply(Reply::Kind::Keyword, std::move(keyword->name));
        reply.keywordIndex = keyword->index;
        return reply;
    }
    if (auto number = readNumber(question, text))
        return *number;
    if (const auto point = parsePoint(text)) {
        if (Reply reply = fromPoint(question, *point); reply.kind != Reply::Kind::Misfit)
            return reply;
    }
    if (question.flags & RSG_OTHER)
        return Reply(Reply::Kind::Text, upToSpace(text));
    return misfit(format(L"%s: %s", whatIsWanted(question), text));
}

Reply fromEntities(const Question& question, std::vector<AcDbObjectId> entities)
{
    if (question.prompt.kind != PromptKind::Entity && question.prompt.kind != PromptKind::Selection)
        return misfit(whatIsWanted(question));
    Reply reply(Reply::Kind::Entities);
    reply.entities = std::move(entities);
    return reply;
}

} // namespace

Reply interpret(const Question& question, const Answer& answer)
{
    if (answer.kind == Answer::Kind::Typed)
        return fromTyped(question, answer.text);
    if (answer.kind != Answer::Kind::Click)
        return Reply(Reply::Kind::Cancelled);
    Reply reply = fromPoint(question, answer.point);
    reply.clicked = true;
    return reply;
}

Reply interpret(const Question& question, const resbuf& value)
{
    if (const auto number = numberIn(value))
        return fromTyped(question, format(L"%.17g", *number));
    if (const auto point = pointIn(value))
        return fromPoint(question, *point);
    if (const auto text = textIn(value)) // a passed text is whole, spaces and all
        return question.prompt.kind == PromptKind::Text ? fromText(question, *text) : fromTyped(question, *text);
    if (value.restype == RTENAME)
        return fromEntities(question, {idOf(value.resval.rlname)});
    if (const SelectionSet* set = value.restype == RTPICKS ? findSelectionSet(value.resval.rlname) : nullptr)
        return fromEntities(question, set->ids());
    return misfit(whatIsWanted(question));
}

} // namespace host
