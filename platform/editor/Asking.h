// Putting a question to the user until it has an answer that fits.
#pragma once

#include "editor/Question.h"

namespace host {

/// Takes text that was posted before it asks the frontend. Throws CommandAbandoned when it is called again and again
/// after the input has ended.
Reply ask(const Question& question);
/// Tells whoever gave the last answer that it fits nothing.
void rejectAnswer(std::wstring_view reason);

bool hasInputEnded();
/// For a frontend that takes over from one whose input has ended.
void resumeInput();

/// Keeps text for releasePostedText(), which turns it into the next answers.
void postText(std::wstring_view text);
void releasePostedText();

/// What "@" is relative to.
AcGePoint3d& lastPoint();

} // namespace host
