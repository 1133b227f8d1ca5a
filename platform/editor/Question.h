// A prompt with the answers that it takes, and an answer once it has been understood.
#pragma once

#include "system/Frontend.h"

#include <host/Input.h>
#include <host/ObjectId.h>

#include <functional>

namespace host {

/// Built in one expression: `Question(PromptKind::Point, text).from(base).orKeywords(L"Exit").required()`.
struct Question {
    Question(PromptKind kind, std::wstring text);

    /// The point that bands, distances and angles start from.
    Question& from(const AcGePoint3d& base, RubberBand band = RubberBand::Line);
    /// As acedInitGet takes them.
    Question& orKeywords(std::wstring list);
    /// Adds RSG_ flags.
    Question& withFlags(int more);
    Question& required() { return withFlags(RSG_NONULL); }
    Question& takingSpaces();
    /// Called for each move of the cursor, to set overlay().preview.
    Question& tracking(std::function<void(const AcGePoint3d&)> follow);

    bool hasBase() const { return prompt.band != RubberBand::None; }

    Prompt prompt;
    int flags = 0;
    std::wstring keywords;
    std::function<void(const AcGePoint3d&)> track;
};

struct Reply {
    enum class Kind {
        Point,
        Number,   ///< also a distance, or an angle in radians, however it was given
        Keyword,  ///< text is its spelling in the list
        Text,     ///< at a text prompt, or other text under RSG_OTHER
        Entities, ///< at an entity prompt the one picked, or none for a miss; or what a module passed
        Enter,
        Cancelled,
        Misfit, ///< text is the reason. Only interpret() answers this
    };

    explicit Reply(Kind what = Kind::Cancelled, std::wstring words = {}) : kind(what), text(std::move(words)) {}

    bool isEnter() const { return kind == Kind::Enter; }
    bool is(std::wstring_view keyword) const { return kind == Kind::Keyword && text == keyword; }
    double numberOr(double usual) const { return kind == Kind::Number ? number : usual; }

    Kind kind;
    std::wstring text;
    int keywordIndex = 0;
    double number = 0;
    AcGePoint3d point;
    bool hasPoint = false; ///< a point was given, whatever was made of it
    bool clicked = false;
    std::vector<AcDbObjectId> entities;
};

/// What an answer means to the question: the one place where points, numbers and keywords are read.
Reply interpret(const Question& question, const Answer& answer);
/// The same for a value that a module passes to a command.
Reply interpret(const Question& question, const resbuf& value);

} // namespace host
